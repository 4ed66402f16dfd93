/*
 * Lists the draws of the module's period and selection as fixed-pitch lines, filtered by a jackpot
 * option, and lets the user narrow them to marked lines and reorder them by a sort option. Two
 * parallel containers back the list: ziehungen_ holds the draw records and zeilenZiehung_ holds
 * their record numbers behind a leading 0, so list row i belongs to ziehungen_[i] and
 * zeilenZiehung_[i + 1]. zeigen fills both, ziehungenOrdnen reorders both together, and
 * listeFuellen redraws the list from ziehungen_. Changing a filter or the period calls leeren,
 * which empties everything and enables OK again.
 */
#include "draws/form3.h"

#include "core/module1.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "draws/spielbilder.h"
#include "platform/flaggen.h"
#include "draws/uebersicht.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

namespace draws {

namespace {

// Upper bound on the marked lines sortierenKlick takes; marked lines after the hundredth are left
// out.
constexpr int kHoechstensSortiert = 100;

} // namespace

Form3::Form3()
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto& m = core::modul();
    // The game type is fixed when the window is built; zeigen and ziehungKlick pass it to
    // spielUnveraendert and do nothing when that returns false.
    spielArt_ = m.spielArt;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Statistik]")));
    const QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    auto* aussen = new QVBoxLayout(this);
    auto* haupt = new QHBoxLayout;
    aussen->addLayout(haupt, 1);
    auto* frame1 = platform::neuerRahmen(this, QStringLiteral("Frame1"), QStringLiteral("SPIELRUNDEN - Übersicht"));
    haupt->addWidget(frame1, 1);
    auto* f1 = new QVBoxLayout(frame1);

    auto* kopf = new QHBoxLayout;
    f1->addLayout(kopf);
    label2_ = platform::neuesLabel(frame1, QStringLiteral("Label2"));
    label12_ = platform::neuesLabel(frame1, QStringLiteral("Label12"));
    label1_1_ = platform::neuesLabel(frame1, QStringLiteral("Label1_1"));
    label5_ = platform::neuesLabel(frame1, QStringLiteral("Label5"));
    auto* zeitraum = platform::neuerKnopf(frame1, QStringLiteral("Zeitraum"), QStringLiteral("Zeitraum"));
    ziehung_ = platform::neuerKnopf(frame1, QStringLiteral("ziehung"), QStringLiteral("daraus Spiel erstellen"),
                                    QStringLiteral("Spiel in Datei 'gezogen' speichern"));
    ziehung_->setEnabled(false);
    const bool europa = core::istEuro(spielArt_);
    auto* bild = platform::neuesLabel(frame1, europa ? QStringLiteral("Picture1_2") : QStringLiteral("Picture1_1"));
    bild->setPixmap(platform::flaggeBild(europa, QSize(40, 24)));
    kopf->addWidget(bild);
    kopf->addWidget(label2_);
    kopf->addSpacing(12);
    kopf->addWidget(label12_);
    kopf->addSpacing(12);
    kopf->addWidget(label1_1_);
    kopf->addStretch();
    // Room for the longest position, so that nothing beside it moves when it is filled.
    label5_->setMinimumWidth(label5_->fontMetrics().horizontalAdvance(uebersichtPosition(32767, 0)) + 4);
    label5_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    kopf->addWidget(label5_);
    kopf->addWidget(zeitraum);
    kopf->addWidget(ziehung_);

    list1_ = platform::neueListe(frame1, QStringLiteral("List1"));
    list1_->setFont(fest);
    // The header is built only after the list gets its fixed font, because kopfzeileAnlegen
    // measures the column positions with the list's font.
    f1->addWidget(kopfzeileAnlegen(frame1));
    list1_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list1_->setMinimumSize(640, 360);
    list1_->installEventFilter(this);
    f1->addWidget(list1_, 1);

    frame2_ = platform::neuerRahmen(frame1, QStringLiteral("Frame2"), QStringLiteral("Sortierung:"));
    auto* f2 = new QHBoxLayout(frame2_);
    f2->addWidget(platform::neuesLabel(frame2_, QStringLiteral("Label8"), QStringLiteral("nach")));
    label7_ = platform::neuesLabel(frame2_, QStringLiteral("Label7"), sortName(1));
    label7_->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    f2->addWidget(label7_);
    f2->addSpacing(12);
    // Each button keeps its option index in its lambda; that index goes to sortName and
    // sortOrdnung.
    for (int o : {1, 2, 3, 4, 5, 6, 7, 0}) {
        option1_[o] = platform::neueWahl(frame2_, platform::indexName("Option1", o), sortName(o));
        f2->addWidget(option1_[o]);
        connect(option1_[o], &QRadioButton::clicked, this, [this, o] { sortOptionGewaehlt(o); });
    }
    option1_[1]->setChecked(true);
    f2->addStretch();
    // The sort options stay hidden until sortierenKlick has narrowed the list; leeren hides them
    // again.
    frame2_->hide();
    f1->addWidget(frame2_);
    // Lotto Plus has no extra number.
    if (core::ohneExtra(spielArt_))
        option1_[7]->hide();
    if (!core::mitJoker(spielArt_))
        option1_[0]->hide();

    auto* frame3 = platform::neuerRahmen(this, QStringLiteral("Frame3"));
    haupt->addWidget(frame3);
    auto* f3 = new QVBoxLayout(frame3);
    const char16_t* const filter[] = {u"alle Runden", u"Jackpot-Runden", u"doppel-Jackpot", u"dreifach-Jackpot",
                                      u"vierfach-Jackpot", u"fünffach-Jackpot", u"sechsfach-Jackpot",
                                      u"siebenfach-Jackpot", u"achtfach-Jackpot"};
    // Any filter change empties the list, so OK has to be pressed again before the new filter
    // shows.
    for (int k = 0; k <= 8; ++k) {
        option2_[k] = platform::neueWahl(frame3, platform::indexName("Option2", k), QString::fromUtf16(filter[k]));
        f3->addWidget(option2_[k]);
        connect(option2_[k], &QRadioButton::clicked, this, [this] { leeren(); });
    }
    option2_[0]->setChecked(true);
    f3->addSpacing(12);
    ok_ = platform::neuerKnopf(frame3, QStringLiteral("ok"), QStringLiteral("OK"));
    sortieren_ = platform::neuerKnopf(frame3, QStringLiteral("sortieren"), QStringLiteral("sortieren"));
    sortieren_->setEnabled(false);
    auto* beenden = platform::neuerKnopf(frame3, QStringLiteral("beenden"), QStringLiteral("zurück"));
    auto* anl = platform::neuerKnopf(frame3, QStringLiteral("Anl"), QStringLiteral("?"), QStringLiteral("Hilfe"));
    for (QPushButton* b : {ok_, sortieren_, beenden, anl})
        f3->addWidget(b);
    f3->addStretch();
    auto* label100 = platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText());
    label100->setStyleSheet(QStringLiteral("QLabel { font-size: 8pt; }"));
    aussen->addWidget(label100);

    connect(ok_, &QPushButton::clicked, this, [this] { zeigen(); });
    connect(sortieren_, &QPushButton::clicked, this, [this] { sortierenKlick(); });
    connect(ziehung_, &QPushButton::clicked, this, [this] { ziehungKlick(); });
    connect(beenden, &QPushButton::clicked, this, &QDialog::reject);
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form3); });
    // The list is emptied first because it no longer matches once Form4 changes the period; the
    // header is reread after the modal window closes.
    connect(zeitraum, &QPushButton::clicked, this, [this] {
        leeren();
        platform::fensterModal(QStringLiteral("Form4"));
        kopfFuellen();
    });
    connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { waehlen(); });
    connect(list1_, &QListWidget::currentRowChanged, this, [this] { label5_->setText(gesamt()); });
    connect(list1_, &QListWidget::itemSelectionChanged, this, [this] { label5_->setText(gesamt()); });

    kopfFuellen();
}

QWidget* Form3::kopfzeileAnlegen(QWidget* eltern)
{
    // Each heading over its column of the list's fixed-width lines.
    const std::vector<UebersichtSpalte> spalten = uebersichtSpalten(spielArt_);
    auto* kopfzeile = new QWidget(eltern);
    kopfzeile->setObjectName(QStringLiteral("Kopfzeile"));
    // Where the list's text begins: its frame and the item's text margin.
    list1_->ensurePolished();
    const int links = list1_->frameWidth() + list1_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list1_) + 1;
    const QFontMetricsF fest(list1_->font());
    // A column number counts characters of the fixed-pitch line, so its x is the width of that
    // many zeros: column 10 lies at links plus the width of ten zeros.
    const auto spaltenX = [&](int spalte) { return links + qRound(fest.horizontalAdvance(QString(spalte, u'0'))); };
    int hoehe = 0;
    int frei = 0; // where the previous heading ends, with a gap
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        const UebersichtSpalte& s = spalten[i];
        QLabel* l = platform::neuesLabel(kopfzeile, platform::indexName("Kopf", static_cast<int>(i) + 1), s.titel);
        l->adjustSize();
        const int x = spaltenX(s.von);
        // The width runs to the start of the column after bis, so a column from 4 to 6 spans three
        // characters.
        const int breite = spaltenX(s.bis + 1) - x;
        // A heading wider than its column moves right rather than onto the one before.
        l->move(std::max(s.mitte ? x + (breite - l->width()) / 2 : x, frei), 0);
        frei = l->x() + l->width() + 8;
        hoehe = std::max(hoehe, l->height());
    }
    kopfzeile->setFixedHeight(hoehe);
    return kopfzeile;
}

// Shows the module's period text, selection text and number of selected draws; runs at
// construction and after Form4 closes.
void Form3::kopfFuellen()
{
    const auto& m = core::modul();
    label2_->setText(m.zeitraumText);
    label12_->setText(m.auswahlText);
    label1_1_->setText(QString::number(m.anzahlAusgewaehlt()));
}

bool Form3::eventFilter(QObject* ziel, QEvent* e)
{
    // Enter on the list is consumed here and picks the current line, like a double click.
    if (ziel == list1_ && platform::enterGedrueckt(e)) {
        waehlen();
        return true;
    }
    return QDialog::eventFilter(ziel, e);
}

void Form3::leeren()
{
    label5_->clear();
    list1_->clear();
    // The leading 0 keeps row i at index i + 1 of zeilenZiehung_, which waehlen and
    // ziehungenOrdnen rely on.
    zeilenZiehung_.assign(1, 0);
    ziehungen_.clear();
    sortieren_->setEnabled(false);
    ziehung_->setEnabled(false);
    frame2_->hide();
    ok_->setEnabled(true);
}

QString Form3::gesamt() const
{
    // An empty list shows no position; with rows but no current row (-1), the position is given
    // for row 0.
    const int n = list1_->count();
    if (n == 0)
        return {};
    return uebersichtPosition(n, std::max(0, list1_->currentRow()));
}

void Form3::listeFuellen()
{
    QStringList zeilen;
    for (const core::DrawRecord& z : ziehungen_)
        zeilen.append(uebersichtZeile(spielArt_, z));
    // Signals are blocked during the rebuild so the row and selection handlers do not run for each
    // step; the position text is set once at the end instead.
    const QSignalBlocker sperre(list1_);
    list1_->clear();
    list1_->addItems(zeilen);
    if (!zeilen.isEmpty()) {
        // The first line becomes current and the only selected one.
        list1_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        list1_->setFocus();
    }
    label5_->setText(gesamt());
}

void Form3::zeigen()
{
    // Nothing is listed unless spielUnveraendert agrees for the game type taken at construction.
    if (!platform::spielUnveraendert(spielArt_))
        return;
    auto& m = core::modul();
    platform::sanduhr(1);
    int option = 0;
    for (int k = 0; k <= 8; ++k)
        if (option2_[k]->isChecked())
            option = k;
    const int anzahl = m.anzahlZiehungen();
    // Gives the jackpot character of record n, or '0' for a number outside 1 to anzahl, so
    // jackpotFilterPasst can ask for any number without reading outside the stored records.
    auto jackpotFeld = [&m, anzahl](int n) -> char {
        return n >= 1 && n <= anzahl ? m.ziehungen.lesen(n)[core::ziehungsFeld::jackpot.ab] : '0';
    };
    const int auswahl = m.ziehungsAuswahl;
    const int n = m.anzahlAusgewaehlt(auswahl);
    zeilenZiehung_.assign(1, 0);
    ziehungen_.clear();
    // The selection list is walked from its last entry back to the first, skipping entries that
    // are no record number or fail the filter: entries 10, 11, 12 are listed as 12, 11, 10, with
    // zeilenZiehung_ {0, 12, 11, 10}.
    for (int i = n; i >= 1; --i) {
        const int r = m.ziehungsListen(i, auswahl);
        if (r < 1 || r > anzahl || !jackpotFilterPasst(r, option, jackpotFeld))
            continue;
        ziehungen_.push_back(m.ziehungLesen(r));
        zeilenZiehung_.push_back(static_cast<std::int16_t>(r));
    }
    listeFuellen();
    ok_->setEnabled(false);
    const bool da = !ziehungen_.empty();
    sortieren_->setEnabled(da);
    ziehung_->setEnabled(da);
    platform::sanduhr(2);
    if (!da)
        platform::meldung(platform::Information, QStringLiteral("Ist noch nicht vorgekommen "));
}

void Form3::sortierenKlick()
{
    std::vector<int> markiert;
    for (int i = 0; i < list1_->count() && static_cast<int>(markiert.size()) < kHoechstensSortiert; ++i)
        if (list1_->item(i)->isSelected())
            markiert.push_back(i);
    // With fewer than two marked lines there is nothing to sort, and the list stays as it is.
    if (markiert.size() < 2) {
        platform::meldung(platform::Error, QStringLiteral("Es müssen mind. 2 Ziehungsrunden markiert sein "));
        return;
    }
    frame2_->show();
    // For games with stars, options 0, 6 and 7 are hidden and sorting stays disabled after this
    // first narrowing.
    if (core::hatSterne(spielArt_)) {
        for (int o : {0, 6, 7})
            option1_[o]->hide();
        sortieren_->setEnabled(false);
    }
    // The list is first narrowed to the marked rows and then reordered by the current option: with
    // rows 2, 5 and 7 marked, only those three draws remain, and zeilenZiehung_ is {0, r2, r5, r7}
    // before the sort.
    ziehungenOrdnen(markiert);
    ziehungenOrdnen(sortOrdnung(spielArt_, ziehungen_, sortOption_));
    listeFuellen();
    ziehung_->setEnabled(true);
}

void Form3::sortOptionGewaehlt(int option)
{
    // A later option reorders the draws already listed, not the full list from zeigen.
    sortOption_ = option;
    label7_->setText(sortName(option));
    ziehungenOrdnen(sortOrdnung(spielArt_, ziehungen_, option));
    listeFuellen();
}

// Builds new containers instead of reordering in place, because ordnung may drop rows and name
// them in any order. Index i reads zeilenZiehung_[i + 1], past the leading 0: with ordnung {2, 0},
// the result holds the old third and first draws, and saetze is {0, old[3], old[1]}.
void Form3::ziehungenOrdnen(const std::vector<int>& ordnung)
{
    std::vector<core::DrawRecord> ziehungen;
    std::vector<std::int16_t> saetze{0};
    for (int i : ordnung) {
        ziehungen.push_back(ziehungen_[static_cast<std::size_t>(i)]);
        saetze.push_back(zeilenZiehung_[static_cast<std::size_t>(i) + 1]);
    }
    ziehungen_ = std::move(ziehungen);
    zeilenZiehung_ = std::move(saetze);
}

void Form3::ziehungKlick()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    auto& m = core::modul();
    const QString pfad = m.pfad(QStringLiteral("/Spiele/") + m.spielPraefix() + QStringLiteral("gezogen.dat"));
    // The listed draws were read before the file closed: they may be gone from it.
    QString fehler = m.dateienNichtOffen();
    platform::sanduhr(1);
    // Writing is only tried when dateienNichtOffen returned no text; either that text or the write
    // error ends up in fehler for the message.
    const bool gut = fehler.isEmpty() && core::dateiSicherSchreiben(pfad, gezogenSpiel(spielArt_, ziehungen_), &fehler);
    platform::sanduhr(2);
    if (!gut) {
        platform::meldung(platform::Error,
                          QStringLiteral("Das Spiel 'gezogen' konnte nicht gespeichert werden: ") + fehler + QLatin1Char(' '));
        return;
    }
    ziehung_->setEnabled(false);
    platform::meldung(platform::Information, QStringLiteral("Spiel erstellt "));
}

void Form3::waehlen()
{
    const int zeile = list1_->currentRow();
    auto& m = core::modul();
    // Row r maps to zeilenZiehung_[r + 1]; with no current row or a row past the table, 0 is
    // handed over.
    m.anzeigeZiehung = zeile >= 0 && zeile + 1 < static_cast<int>(zeilenZiehung_.size()) ? zeilenZiehung_[zeile + 1] : 0;
    accept();
}

} // namespace draws
