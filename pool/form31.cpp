/*
 * Runs the pool test window. The constructor reads the game type and the highest number from the
 * module, builds the widgets, lists the saved games and loads the stored pool. pool_ holds the
 * state the methods share: it comes from the stored pool (option 1) or from the game picked in
 * List2 (option 2), is drawn in the number grid, and is tested by wieoft against the period's
 * draws. Each tested draw is kept in zeilen_, row for row with List1. The clearing helpers reset
 * the results in layers and re-enable OK, which a test disables again. Closing may save a pool
 * that can be played.
 */
#include "pool/form31.h"

#include "core/module1.h"
#include "core/routines.h"
#include "core/spieldatei.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/zellenreihe.h"

#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace pool {

namespace {

// The %1 is filled with the ball's background colour through arg(). A radius of 15 on the fixed
// 30×30 ball labels makes them round.
const QString kKugel = QStringLiteral("QLabel { border: 1px solid #606060; border-radius: 15px; background: %1; "
                                      "font-weight: bold; }");
// A radius of 12 on the fixed 24×24 grid cells makes each cell a circle.
const QString kZelle = QStringLiteral("QLabel { border: 1px solid #808080; border-radius: 12px; background: white; }");

// The small flags of the games: Austria, or the European Union.
QPixmap flagge(bool europa)
{
    // Both flags are 36×24 pixels. The European one puts its dots on a circle around the centre
    // (18, 12). The other one has three 8-pixel bands.
    QPixmap bild(36, 24);
    QPainter maler(&bild);
    if (europa) {
        bild.fill(QColor(0, 51, 153));
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(255, 204, 0));
        for (int i = 0; i < 12; ++i) {
            const double w = i * M_PI / 6;
            // The steps are 30°. For example, i = 3 gives an angle of π/2 and the point (18, 20),
            // and i = 0 gives (26, 12).
            maler.drawEllipse(QPointF(18 + 8 * std::cos(w), 12 + 8 * std::sin(w)), 1.3, 1.3);
        }
    } else {
        bild.fill(Qt::white);
        // The top and bottom bands are painted red, and the middle band stays white from the fill
        // above.
        maler.fillRect(0, 0, 36, 8, QColor(200, 16, 46));
        maler.fillRect(0, 16, 36, 8, QColor(200, 16, 46));
    }
    return bild;
}

} // namespace

Form31::Form31(QWidget* parent) : platform::Dialog(parent)
{
    const core::Module1& m = core::modul();
    spielArt_ = m.spielArt;
    // The clamp keeps max_ inside the cells that exist, so the visibility test in aufbauen never
    // shows more than kGroessteZahl cells. aufbauen reads spielArt_ and max_, so both must be set
    // first.
    max_ = std::clamp(m.hoechsteZahl(), 0, core::kGroessteZahl);
    aufbauen();

    // Load.
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Spielzahlen]")));
    // The list is filled before any loading. It stays disabled until option 2 is chosen.
    list2_->addItems(gespeicherteSpiele(m.programmOrdner, m.spielPraefix()));
    laden();
    zeitraumZeigen();
}

void Form31::aufbauen()
{
    setObjectName(QStringLiteral("Form31"));
    // When the game has no extra tip numbers, the star or dream-number count row is hidden, and
    // poolZeigen never writes its count.
    const bool sterne = core::hoechsteTippExtra(spielArt_) > 0;
    auto* haupt = new QVBoxLayout(this);
    auto* rahmen = new QGroupBox(QStringLiteral("SPIELZAHLEN-AUSWERTUNG"), this);
    auto* inhalt = new QHBoxLayout(rahmen);
    haupt->addWidget(rahmen);

    // Left: the pool table, its count and the source of the pool.
    auto* links = new QVBoxLayout;
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Trefferquote  mit"), rahmen));
    label1_ = new QLabel(rahmen);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setMinimumWidth(24);
    label1_->setAlignment(Qt::AlignCenter);
    kopf->addWidget(label1_);
    kopf->addWidget(new QLabel(QStringLiteral("Spielzahlen"), rahmen));
    kopf->addStretch();
    auto* flaggeAt = new QLabel(rahmen);
    flaggeAt->setObjectName(QStringLiteral("Picture2_1"));
    flaggeAt->setPixmap(flagge(false));
    auto* flaggeEu = new QLabel(rahmen);
    flaggeEu->setObjectName(QStringLiteral("Picture2_2"));
    flaggeEu->setPixmap(flagge(true));
    kopf->addWidget(flaggeAt);
    kopf->addWidget(flaggeEu);
    const core::GameProfile* profil = core::profil(spielArt_);
    // A missing profile shows the first flag.
    const bool europa = profil && profil->europaFlagge;
    flaggeAt->setVisible(!europa);
    flaggeEu->setVisible(europa);
    links->addLayout(kopf);

    auto* tabelle = new QGridLayout;
    tabelle->setSpacing(2);
    // Every cell up to kGroessteZahl is created, including those above max_, so poolZeigen can
    // index any pool number. There are six per row: k = 1 goes to (0, 0), k = 7 to (1, 0), and k =
    // 45 to (7, 2).
    for (int k = 1; k <= core::kGroessteZahl; ++k) {
        zah_[k] = new QLabel(rahmen);
        zah_[k]->setObjectName(platform::indexName("Zah", k));
        zah_[k]->setFixedSize(24, 24);
        zah_[k]->setAlignment(Qt::AlignCenter);
        zah_[k]->setStyleSheet(kZelle);
        tabelle->addWidget(zah_[k], (k - 1) / 6, (k - 1) % 6);
        zah_[k]->setVisible(k <= max_);
    }
    links->addLayout(tabelle);
    auto* sternZeile = new QHBoxLayout;
    label6_7_ = new QLabel(core::hatTraumzahl(spielArt_) ? QStringLiteral("Traumzahlen") : QStringLiteral("Sternzahlen"), rahmen);
    label6_7_->setObjectName(QStringLiteral("Label6_7"));
    label4_ = new QLabel(rahmen);
    label4_->setObjectName(QStringLiteral("Label4"));
    sternZeile->addWidget(label6_7_);
    sternZeile->addWidget(label4_);
    sternZeile->addStretch();
    label6_7_->setVisible(sterne);
    label4_->setVisible(sterne);
    links->addLayout(sternZeile);

    auto* quelle = new QButtonGroup(this);
    // Only indices 1 and 2 are used. i is captured by value, so each button reports its own
    // source.
    for (int i = 1; i <= 2; ++i) {
        option3_[i] = new QRadioButton(i == 1 ? QStringLiteral("gespeicherte Spielzahlen")
                                              : QStringLiteral("Spielzahlen der gespeicherten Spiele"),
                                       rahmen);
        option3_[i]->setObjectName(platform::indexName("Option3", i));
        quelle->addButton(option3_[i]);
        connect(option3_[i], &QRadioButton::clicked, this, [this, i] { option3Klick(i); });
        links->addWidget(option3_[i]);
    }
    // This matches the constructor, which loads the stored pool with List2 disabled.
    option3_[1]->setChecked(true);
    auto* spiele = new QGroupBox(QStringLiteral("gespeicherte Spiele"), rahmen);
    auto* sl = new QVBoxLayout(spiele);
    list2_ = new QListWidget(spiele);
    list2_->setObjectName(QStringLiteral("List2"));
    list2_->setEnabled(false);
    // Changing the row clears everything and loads the chosen game's numbers. option3Klick blocks
    // this signal while it resets the row.
    connect(list2_, &QListWidget::currentRowChanged, this, [this] { list2Klick(); });
    sl->addWidget(list2_);
    links->addWidget(spiele);
    inhalt->addLayout(links);

    // Middle: the hit classes and the result list.
    auto* klassen = new QGroupBox(QStringLiteral("Spielzahlen richtig"), rahmen);
    auto* kl = new QGridLayout(klassen);
    static const char16_t* const kKlassen[] = {u"nur ZZ    richtig", u"1 Zahl    richtig", u"2 Zahlen richtig",
                                               u"3 Zahlen richtig",  u"4 Zahlen richtig",  u"5 Zahlen richtig",
                                               u"6 Zahlen richtig",  u"gesamt"};
    auto* wahl = new QButtonGroup(this);
    // Classes 0 to 6 count the right numbers, and 7 is the total. Every button starts disabled
    // until a test finds draws in it. Clicking one clears the results and re-enables OK, so the
    // chosen class takes effect only on the next test.
    for (int k = 0; k <= 7; ++k) {
        option1_[k] = new QRadioButton(QString::fromUtf16(kKlassen[k]), klassen);
        option1_[k]->setObjectName(platform::indexName("Option1", k));
        option1_[k]->setEnabled(false);
        wahl->addButton(option1_[k]);
        connect(option1_[k], &QRadioButton::clicked, this, &Form31::leeren);
        label9_[k] = new QLabel(klassen);
        label9_[k]->setObjectName(platform::indexName("Label9", k));
        label9_[k]->setMinimumWidth(48);
        kl->addWidget(option1_[k], k, 0);
        kl->addWidget(label9_[k], k, 1);
    }
    // The total is the default, so gewaehlteKlasse returns 7 until another class is picked.
    option1_[7]->setChecked(true);
    // Class 0 (only the Zusatzzahl) is a row of 6 aus 45 alone; EuroMillionen has no class 6.
    for (const int k : {0, 6}) {
        const bool sichtbar = k == 0 ? core::hatZusatzzahl(spielArt_) : !core::hatSterne(spielArt_);
        option1_[k]->setVisible(sichtbar);
        label9_[k]->setVisible(sichtbar);
    }
    list1_ = new QListWidget(klassen);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setFont(QFont(QStringLiteral("Monospace")));
    list1_->setMinimumWidth(200);
    // The filter lets Return and Enter open the draw browser, like a double-click.
    list1_->installEventFilter(this);
    connect(list1_, &QListWidget::currentRowChanged, this, &Form31::list1Klick);
    connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { gesamt(); });
    // The list spans all nine rows of column 2, next to the eight class rows.
    kl->addWidget(list1_, 0, 2, 9, 1);
    // The rows start at the top in every game; the space left goes below them.
    kl->setRowStretch(8, 1);
    inhalt->addWidget(klassen);

    // Right: the balls of the picked draw and the extra-number counts.
    auto* rechts = new QVBoxLayout;
    // Each ball with its hit mark above it in one column; the columns in the row
    // of every draw's cells, the extra number set apart.
    QList<QWidget*> spalten;
    // The balls use indices 1 to 7, and index 0 is left empty. The hit mark and the ball of one
    // position share a column widget, so hiding the column hides both.
    for (int b = 1; b <= 7; ++b) {
        auto* spalte = new QWidget(rahmen);
        auto* untereinander = new QVBoxLayout(spalte);
        untereinander->setContentsMargins(0, 0, 0, 0);
        picture1_[b] = new QLabel(QStringLiteral("▼"), spalte);
        picture1_[b]->setObjectName(platform::indexName("Picture1", b));
        picture1_[b]->setAlignment(Qt::AlignCenter);
        picture1_[b]->setStyleSheet(QStringLiteral("QLabel { color: gray; }"));
        // The mark keeps its room while hidden, so the balls do not move when it shows.
        QSizePolicy politik = picture1_[b]->sizePolicy();
        politik.setRetainSizeWhenHidden(true);
        picture1_[b]->setSizePolicy(politik);
        picture1_[b]->hide();
        label8_[b] = new QLabel(spalte);
        label8_[b]->setObjectName(platform::indexName("Label8", b));
        label8_[b]->setFixedSize(30, 30);
        label8_[b]->setAlignment(Qt::AlignCenter);
        const bool extra = core::istExtraStelle(spielArt_, b);
        // Extra-number positions are painted yellow, and the others white.
        label8_[b]->setStyleSheet(kKugel.arg(extra ? platform::kSternGelb : QStringLiteral("white")));
        untereinander->addWidget(picture1_[b]);
        untereinander->addWidget(label8_[b]);
        spalten << spalte;
    }
    if (core::ohneExtra(spielArt_)) // Lotto Plus draws no seventh number
        spalten.back()->hide();
    auto* kugeln = new QHBoxLayout;
    platform::zellenReiheBauen(kugeln, spalten);
    platform::zellenLueckeSetzen(kugeln, spielArt_);
    rechts->addLayout(kugeln);
    label5_ = new QLabel(rahmen);
    label5_->setObjectName(QStringLiteral("Label5"));
    label7_ = new QLabel(rahmen);
    label7_->setObjectName(QStringLiteral("Label7"));
    rechts->addWidget(label5_);
    rechts->addWidget(label7_);
    rechts->addStretch();
    label2_ = new QLabel(rahmen);
    label2_->setObjectName(QStringLiteral("Label2"));
    label12_ = new QLabel(rahmen);
    label12_->setObjectName(QStringLiteral("Label12"));
    label10_ = new QLabel(rahmen);
    label10_->setObjectName(QStringLiteral("Label10"));
    label10_->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    rechts->addWidget(label2_);
    rechts->addWidget(label12_);
    rechts->addWidget(label10_);
    inhalt->addLayout(rechts);

    auto* knoepfe = new QHBoxLayout;
    ok_ = platform::neuerKnopf(this, QStringLiteral("ok"), QStringLiteral("OK"));
    auto* zeitraum = platform::neuerKnopf(this, QStringLiteral("Zeitraum"), QStringLiteral("Zeitraum"));
    auto* beenden = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("zurück"));
    auto* anl = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"));
    anl->setToolTip(QStringLiteral("Hilfe"));
    // OK runs the test.
    connect(ok_, &QPushButton::clicked, this, &Form31::wieoft);
    connect(zeitraum, &QPushButton::clicked, this, &Form31::zeitraumKlick);
    connect(beenden, &QPushButton::clicked, this, &Form31::beendenKlick);
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form31); });
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(zeitraum);
    knoepfe->addStretch();
    knoepfe->addWidget(beenden);
    knoepfe->addWidget(anl);
    haupt->addLayout(knoepfe);
    auto* fuss = new QLabel(core::fussText(), this);
    fuss->setObjectName(QStringLiteral("Label100"));
    haupt->addWidget(fuss);
}

bool Form31::eventFilter(QObject* ziel, QEvent* e)
{
    // Return or Enter in List1 is consumed here, so the key opens the draw browser and goes no
    // further.
    if (ziel == list1_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            gesamt();
            return true;
        }
    }
    return QDialog::eventFilter(ziel, e);
}

int Form31::gewaehlteKlasse() const
{
    // The first checked class wins. kAlleKlassen is returned only when none of the eight is
    // checked.
    for (int k = 0; k <= 7; ++k)
        if (option1_[k]->isChecked())
            return k;
    return kAlleKlassen;
}

void Form31::zeitraumZeigen()
{
    // This is called when the window opens and again after the period window closes, so the period
    // text, the selection text and the draw count stay current.
    const core::Module1& m = core::modul();
    label2_->setText(m.zeitraumText);
    label12_->setText(m.auswahlText);
    label10_->setText(QString::number(m.anzahlAusgewaehlt()));
}

void Form31::poolZeigen()
{
    // All cells are cleared first, so numbers from an earlier pool do not remain. Every pool
    // number is used as a cell index and must lie between 1 and kGroessteZahl.
    for (int k = 1; k <= core::kGroessteZahl; ++k)
        zah_[k]->clear();
    for (const int z : pool_.zahlen)
        zah_[z]->setText(QString::number(z));
    label1_->setText(QString::number(pool_.zahlen.size()));
    if (core::hoechsteTippExtra(spielArt_) > 0)
        label4_->setText(QString::number(pool_.sterne.size()));
}

// --- the window's operations -------------------------------------------------

void Form31::laden()
{
    pool_ = poolLaden();
    poolZeigen();
}

void Form31::spZahlLaden()
{
    // Without a current item or with an empty name, nothing is loaded, and the pool that leeren1
    // emptied stays empty.
    const QListWidgetItem* eintrag = list2_->currentItem();
    if (!eintrag || eintrag->text().isEmpty())
        return;
    // A game that cannot be read says so and leaves no pool to test or to save:
    // an empty table alone would pass for a game without tips.
    core::SpielDatei spiel;
    QString fehler;
    std::optional<Zahlenpool> zahlen;
    // The error text comes from opening the file or, if that works, from reading the game's
    // numbers.
    if (spiel.oeffnen(core::spielDateiPfad(eintrag->text()), &fehler)) {
        zahlen = spielZahlen(spiel, spielArt_);
        if (!zahlen)
            fehler = spiel.leseFehler();
    }
    if (!zahlen) {
        // Disabling OK keeps a pool that failed to load from being tested.
        ok_->setEnabled(false);
        platform::meldung(platform::Error, fehler);
        return;
    }
    pool_ = *zahlen;
    poolZeigen();
}

void Form31::wieoft()
{
    list1_->clear();
    // The test uses the selected period, the current pool and the chosen class. zeilen_ must stay
    // parallel to the rows of List1, because list1Klick and gesamt index it by row.
    const TestErgebnis e = poolTesten(periodeLesen(), pool_, spielArt_, gewaehlteKlasse());
    zeilen_ = e.zeilen;
    {
        // The signal is blocked so list1Klick does not run for each added row. The first row is
        // shown below.
        const QSignalBlocker sperre(list1_);
        for (const TestZeile& z : zeilen_)
            list1_->addItem(z.text);
    }
    // A class with no draws is disabled and its label is left blank. The total always shows its
    // count, even 0.
    for (int k = 0; k <= 6; ++k) {
        const bool belegt = e.klassen[k] > 0;
        option1_[k]->setEnabled(belegt);
        label9_[k]->setText(belegt ? QStringLiteral(" ") + QString::number(e.klassen[k]) + QStringLiteral(" ") : QString());
    }
    option1_[7]->setEnabled(e.gesamt > 0);
    label9_[7]->setText(QStringLiteral(" ") + QString::number(e.gesamt) + QStringLiteral(" "));
    const auto [text5, text7] = zusatzTexte(e, spielArt_);
    label5_->setText(text5);
    label7_->setText(text7);
    // OK stays off until a class click, a source change or a period change clears the results.
    ok_->setEnabled(false);
    list1_->setFocus();
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        list1Klick(0);
    }
}

void Form31::list1Klick(int zeile)
{
    // A row of -1, which comes from a cleared list, or a row past zeilen_ shows nothing.
    if (zeile < 0 || zeile >= static_cast<int>(zeilen_.size()))
        return;
    // Read afresh: the draw browser opened from this list may have led to a corrected draw.
    core::Zahlen d = zeilen_[zeile].ziehung.zahlen;
    core::Module1& m = core::modul();
    // Only a record number within the module's draws is reread. Otherwise the numbers stored with
    // the row are shown.
    if (const int satz = zeilen_[zeile].ziehung.satz; satz >= 1 && satz <= m.anzahlZiehungen())
        m.zahlenLesen(satz, d);
    // kugelMarken decides, for positions 1 to 7, which ball gets its hit mark. A position holding
    // 0 keeps an empty ball.
    const std::array<bool, 8> marken = kugelMarken(d, pool_, spielArt_);
    for (int b = 1; b <= 7; ++b) {
        picture1_[b]->hide();
        label8_[b]->clear();
        if (d[b] > 0)
            label8_[b]->setText(QString::number(d[b]));
        if (marken[b])
            picture1_[b]->show();
    }
}

void Form31::gesamt()
{
    const int zeile = list1_->currentRow();
    // Enter or a double-click on an empty list, or without a current row, opens nothing.
    if (list1_->count() == 0 || zeile < 0 || zeile >= static_cast<int>(zeilen_.size()))
        return;
    // The browser opens at the draw's record number. Focus then returns to List1 so Enter works
    // again.
    platform::ziehungZeigen(zeilen_[zeile].ziehung.satz);
    list1_->setFocus();
}

void Form31::leeren()
{
    {
        // The signal is blocked so clearing does not call list1Klick, whose bounds check would
        // reject row -1 anyway.
        const QSignalBlocker sperre(list1_);
        list1_->clear();
    }
    zeilen_.clear();
    // The class counts are left as they were. klassenZuruecksetzen clears them.
    ok_->setEnabled(true);
    label7_->clear();
    label5_->clear();
    for (int b = 1; b <= 7; ++b) {
        label8_[b]->clear();
        picture1_[b]->hide();
    }
}

void Form31::klassenZuruecksetzen()
{
    // This sets the class back to the total and clears and disables all eight, as before any test.
    option1_[7]->setChecked(true);
    for (int k = 0; k <= 7; ++k) {
        label9_[k]->clear();
        option1_[k]->setEnabled(false);
    }
}

void Form31::leeren1()
{
    // This is the full reset used before switching source. It clears the results, the counts, the
    // classes, the pool and every number cell.
    leeren();
    label1_->clear();
    label4_->clear();
    klassenZuruecksetzen();
    // Every source brings its own extra numbers: none of the previous one may stay.
    pool_ = Zahlenpool{};
    for (int k = 1; k <= core::kGroessteZahl; ++k)
        zah_[k]->clear();
}

void Form31::list2Klick()
{
    // The old pool is cleared first, so a game that fails to load leaves an empty pool and not the
    // previous one.
    leeren1();
    spZahlLaden();
}

void Form31::option3Klick(int i)
{
    leeren1();
    if (i == 1) {
        {
            // The row is reset with the signal blocked, so list2Klick does not load a game while
            // the stored pool is being chosen.
            const QSignalBlocker sperre(list2_);
            list2_->setCurrentRow(-1);
            list2_->clearSelection();
        }
        list2_->setEnabled(false);
        laden();
        return;
    }
    list2_->setEnabled(true);
    if (list2_->count() > 0) {
        {
            // The row is set to -1 without a signal, so that setting row 0 is always a change and
            // fires list2Klick, even when row 0 was already current.
            const QSignalBlocker sperre(list2_);
            list2_->setCurrentRow(-1);
        }
        list2_->setCurrentRow(0); // takes that game's numbers
        list2_->setFocus();
    }
}

void Form31::zeitraumKlick()
{
    // The period window may change the draws, so the results and class counts are dropped first.
    // The period display is refreshed afterwards.
    leeren();
    klassenZuruecksetzen();
    platform::fensterModal(QStringLiteral("Form4"));
    zeitraumZeigen();
}

void Form31::beendenKlick()
{
    // Only a pool that tips can be built from is offered for saving.
    if (poolSpielbar(spielArt_, pool_)
        && platform::meldung(platform::Question, core::StandardMessage::spielzahlenSpeichern) == platform::Yes) {
        // A game switched since opening is reported, and the window closes unsaved.
        if (QString grund; !platform::spielGewechseltMelden(spielArt_) && !poolSpeichern(pool_, &grund)) {
            platform::meldung(platform::Error, QStringLiteral("Die Spielzahlen konnten nicht gespeichert werden. \r\n")
                                                   + grund + QLatin1Char(' '));
            return;
        }
    }
    accept();
}

} // namespace pool
