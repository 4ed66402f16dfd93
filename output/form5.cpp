/*
 * Drives the export window. The user picks games or draws, and a text file or a tag file. A game
 * is fixed by double-clicking it, and draws by their period; OK then writes one file under the
 * program's Export folder. The radio buttons reset the target and enable the widgets of the chosen
 * path. zielOrdner_ and zielName_, set by zielSetzen, are what okKlick writes to, while
 * exportOrdner_ tells which folder list2_ shows. The direct-transfer boxes feed both the tag file
 * and the price label. The two prescribed values are offered for saving in the parameter file when
 * the window closes.
 */
#include "output/form5.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"
#include "core/zufall.h"
#include "output/exporttext.h"
#include "output/uebertragung.h"
#include "platform/fenster.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "pool/zahlenpool.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace output {

namespace {

const QString kErfolg = QStringLiteral("Datei wurde erfolgreich kopiert ");
const QString kVorhanden = QStringLiteral("Dieses Spiel ist bereits vorhanden. ");
const QString kWerteGeaendert =
    QStringLiteral("Vers.Nr. oder wsArt wurde geändert. Wollen Sie diese Werte speichern");
const QString kSpiele = QStringLiteral("Spiele");
const QString kZiehungen = QStringLiteral("Ziehungen");
const QString kNichtExportiert = QStringLiteral("Die Ziehungen konnten nicht exportiert werden.");

} // namespace

Form5::Form5()
{
    // The window is deleted when it closes, so each opening starts from the constructor's state.
    setAttribute(Qt::WA_DeleteOnClose);
    auto& m = core::modul();
    spielArt_ = m.spielArt;
    titel_ = m.spielTitel;
    praefix_ = m.spielPraefix();
    const core::GameProfile* profil = m.profil();
    // preisSatz_ is the parameter record that holds the prices and the prescribed values. It falls
    // back to record 1 when the game has no profile.
    preisSatz_ = profil ? profil->priceRecord : 1;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Datentransfer - Export]")));
    const core::GameKind art = core::artVon(spielArt_);

    const auto [haupt, oben] = platform::spaltenFenster(this);
    auswahlBauen(oben, haupt);
    zeitraumRahmenBauen(haupt);
    direktRahmenBauen(haupt);
    knopfLeisteBauen(haupt);

    // The state of a fresh window: games, tag file, no target.
    option1_1_->setChecked(true);
    option3_3_->setChecked(true);
    // The period frame stays hidden until text format is chosen.
    frame3_->hide();
    ok_->setEnabled(false);
    zeitraum_->setEnabled(false);
    label8_->hide();
    label11_->hide();
    label13_->hide();
    zeitraumZeigen();

    // A toggle also reaches the button being switched off, with false; only the one switched on
    // acts.
    connect(option1_1_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            spieleGewaehlt();
    });
    connect(option1_2_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            ziehungenGewaehlt();
    });
    connect(option3_2_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            formatGewaehlt(false);
    });
    connect(option3_3_, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            formatGewaehlt(true);
    });
    platform::beiListenKlick(list1_, this, [this](int zeile) { list1Klick(zeile); });
    connect(list1_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* e) { list1Doppelklick(list1_->row(e)); });
    // Each box passes its own index, so boxGeaendert can tell whether a price-relevant box
    // changed.
    for (int i = 0; i < 5; ++i)
        connect(text1_[i], &QLineEdit::textChanged, this, [this, i] { boxGeaendert(i); });
    connect(check1_, &QCheckBox::toggled, this, [this] { preisZeigen(); });
    connect(zeitraum_, &QPushButton::clicked, this, [this] { zeitraumKlick(); });
    connect(ok_, &QPushButton::clicked, this, [this] { okKlick(); });

    if (art == core::GameKind::EuroMillionen) {
        check1_->hide();
        label2_3_->hide();
    } else if (art == core::GameKind::LottoPlus) {
        // These run after the connections above. Ticking the Lotto Plus box here runs preisZeigen,
        // and disabling it keeps the surcharge on for Lotto Plus.
        check1_->setChecked(true);
        check1_->setEnabled(false);
    } else if (art == core::GameKind::EuroDreams) {
        // No tag file for EuroDreams: text only.
        frame3_->show();
        // Because the toggle is already connected, this runs formatGewaehlt(false). That hides the
        // settings frame and shows the period frame.
        option3_2_->setChecked(true);
        option3_3_->setEnabled(false);
        label3_2_->setEnabled(false);
        label8_->show();
        label11_->show();
        label13_->show();
    }
    list1_->addItems(pool::gespeicherteSpiele(m.programmOrdner, praefix_));
    // The export list starts on the games folder, matching the games choice checked above.
    list2Fuellen(kSpiele);
}

// What to export and in which format; the games, the exports and the target folder.
void Form5::auswahlBauen(QBoxLayout* oben, QBoxLayout* haupt)
{
    auto* auswahl = new QGridLayout;
    oben->addLayout(auswahl);
    option1_1_ = platform::neueWahl(this, platform::indexName("Option1", 1));
    option1_2_ = platform::neueWahl(this, platform::indexName("Option1", 2));
    option3_2_ = platform::neueWahl(this, platform::indexName("Option3", 2));
    option3_3_ = platform::neueWahl(this, platform::indexName("Option3", 3));
    // Two groups, so the what choice and the format choice each exclude only within their own
    // pair.
    auto* gruppe1 = new QButtonGroup(this);
    gruppe1->addButton(option1_1_);
    gruppe1->addButton(option1_2_);
    auto* gruppe3 = new QButtonGroup(this);
    gruppe3->addButton(option3_2_);
    gruppe3->addButton(option3_3_);
    label3_2_ = platform::neuesLabel(this, platform::indexName("Label3", 2),
                                     QStringLiteral("USB-Stick oder Direktüberspielung  (pcs)"));
    label11_ = platform::neuesLabel(this, QStringLiteral("Label11"), QStringLiteral("*"));
    auswahl->addWidget(option1_1_, 0, 0);
    auswahl->addWidget(platform::neuesLabel(this, platform::indexName("Label2", 0), kSpiele), 0, 1);
    auswahl->addWidget(option1_2_, 1, 0);
    auswahl->addWidget(platform::neuesLabel(this, platform::indexName("Label2", 1), kZiehungen), 1, 1);
    auswahl->addWidget(option3_2_, 2, 0);
    auswahl->addWidget(
        platform::neuesLabel(this, platform::indexName("Label3", 1), QStringLiteral("txt-Format (z.B. für Word, Excel)")), 2, 1);
    auswahl->addWidget(option3_3_, 3, 0);
    auswahl->addWidget(label3_2_, 3, 1);
    auswahl->addWidget(label11_, 3, 2);
    auswahl->setRowStretch(4, 1);

    auto* frame5 = platform::neuerRahmen(this, QStringLiteral("Frame5"), QStringLiteral("gespeicherte Spiele"));
    auto* f5 = new QVBoxLayout(frame5);
    list1_ = platform::neueListe(frame5, QStringLiteral("List1"));
    label5_ = platform::neuesLabel(frame5, QStringLiteral("Label5"));
    f5->addWidget(list1_);
    f5->addWidget(label5_);
    oben->addWidget(frame5);

    frame6_ = platform::neuerRahmen(this, QStringLiteral("Frame6"), QStringLiteral("Export - Spiele"));
    auto* f6 = new QVBoxLayout(frame6_);
    list2_ = platform::neueListe(frame6_, QStringLiteral("List2"));
    // The filter catches F2 on this list to delete the selected export.
    list2_->installEventFilter(this);
    f6->addWidget(list2_);
    f6->addWidget(platform::neuesLabel(frame6_, QStringLiteral("Label7"), QStringLiteral("löschen mit F2")));
    oben->addWidget(frame6_);

    auto* ort = new QHBoxLayout;
    haupt->addLayout(ort);
    label9_ = platform::neuesLabel(this, QStringLiteral("Label9"));
    ort->addWidget(platform::neuesLabel(this, platform::indexName("Label2", 2), QStringLiteral("Speicherort:")));
    ort->addWidget(label9_, 1);
}

// The period frame.
void Form5::zeitraumRahmenBauen(QBoxLayout* haupt)
{
    frame3_ = platform::neuerRahmen(this, QStringLiteral("Frame3"), kZiehungen);
    auto* f3 = new QGridLayout(frame3_);
    zeitraum_ = new QPushButton(QStringLiteral("Zeitraum"), frame3_);
    zeitraum_->setObjectName(QStringLiteral("Zeitraum"));
    label2_6_ = platform::neuesLabel(frame3_, platform::indexName("Label2", 6));
    label12_ = platform::neuesLabel(frame3_, QStringLiteral("Label12"));
    label10_ = platform::neuesLabel(frame3_, QStringLiteral("Label10"));
    f3->addWidget(zeitraum_, 0, 0, 3, 1);
    f3->addWidget(label2_6_, 0, 1);
    f3->addWidget(label12_, 1, 1);
    f3->addWidget(label10_, 2, 1);
    haupt->addWidget(frame3_);
}

// The direct-transfer frame.
void Form5::direktRahmenBauen(QBoxLayout* haupt)
{
    core::Module1& m = core::modul();
    frame9_ = platform::neuerRahmen(this, QStringLiteral("Frame9"),
                                    QStringLiteral("Schnittstelle für die Direktüberspielung"));
    auto* f9 = new QGridLayout(frame9_);
    // Per box: label, tooltip, maximum length and starting text. Array position i becomes
    // text1_[i] and is named Text1 with i + 2.
    const struct {
        const char16_t* label;
        const char16_t* tipp;
        int laenge;
        const char16_t* anfang;
    } boxen[5] = {
        {u"Kunden Nr.", u"Kundennummer in Ihrer Annahmestelle", 8, u"1"},
        {u"Spiel Nr.", u"Ihre Spielnummer", 8, u"1"},
        {u"Dauer", u"Teilnahmedauer", 2, u"1"},
        {u"Anzahl Jok.", u"Anzahl der Joker pro Schein (1-3)", 1, u""},
        {u"max. Joker", u"Gesamtanzahl der Joker im Spiel (max. 3000).", 4, u""},
    };
    for (int i = 0; i < 5; ++i) {
        auto* box = platform::neuesFeld(frame9_, platform::indexName("Text1", i + 2),
                                        QString::fromUtf16(boxen[i].anfang));
        box->setAlignment(Qt::AlignCenter);
        box->setMaxLength(boxen[i].laenge);
        box->setToolTip(QString::fromUtf16(boxen[i].tipp));
        // The filter limits what can be typed into these boxes.
        box->installEventFilter(this);
        text1_[i] = box;
        f9->addWidget(new QLabel(QString::fromUtf16(boxen[i].label), frame9_), 0, i);
        f9->addWidget(box, 1, i);
    }
    // The prescribed values as stored for this game.
    const core::ParameterRecord& satz = m.parameterLesen(preisSatz_);
    // Read once when the window is built. einstellungenSichern compares the boxes against the
    // stored record again at close.
    const QString versionsNr = core::feldLesen(satz.textC).trimmed();
    const QString wsArt = core::feldLesen(satz.textB).trimmed();
    text3_1_ = platform::neuesFeld(frame9_, platform::indexName("Text3", 1));
    text3_1_->setToolTip(QStringLiteral("Versionsnummer der Schnittstelle"));
    text3_2_ = platform::neuesFeld(frame9_, platform::indexName("Text3", 2));
    text3_2_->setToolTip(QStringLiteral("Wettscheinart"));
    for (auto [box, wert] : {std::pair{text3_1_, versionsNr}, std::pair{text3_2_, wsArt}}) {
        box->setMaxLength(std::max<int>(4, wert.size())); // a longer stored value is shown whole
        box->setText(wert);
        // Grey background for the two prescribed-value boxes.
        box->setStyleSheet(QStringLiteral("QLineEdit { background-color: #d3d3d3; }"));
    }
    f9->addWidget(new QLabel(QStringLiteral("*  Vers.Nr."), frame9_), 2, 0);
    f9->addWidget(text3_1_, 3, 0);
    f9->addWidget(new QLabel(QStringLiteral("*  wsArt"), frame9_), 2, 1);
    f9->addWidget(text3_2_, 3, 1);
    check1_ = platform::neuesKaestchen(frame9_, QStringLiteral("Check1"));
    label2_3_ = platform::neuesLabel(frame9_, platform::indexName("Label2", 3), QStringLiteral("Lotto Plus"));
    f9->addWidget(check1_, 3, 2, Qt::AlignRight);
    f9->addWidget(label2_3_, 3, 3);
    label4_ = platform::neuesLabel(frame9_, QStringLiteral("Label4"));
    f9->addWidget(platform::neuesLabel(frame9_, QStringLiteral("Label1"), QStringLiteral("Ges. Preis")), 2, 4);
    f9->addWidget(label4_, 3, 4);
    f9->addWidget(platform::neuesLabel(frame9_, QStringLiteral("Label6"),
                                       QStringLiteral("*  wird von der Lottogesellschaft vorgegeben")),
                  4, 0, 1, 5);
    haupt->addWidget(frame9_);
}

// Buttons, the note on direct transfer and the footer.
void Form5::knopfLeisteBauen(QBoxLayout* haupt)
{
    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    auto* anl = new QPushButton(QStringLiteral("?"), this);
    anl->setObjectName(QStringLiteral("Anl"));
    auto* ende = new QPushButton(QStringLiteral("Startseite"), this);
    ende->setObjectName(QStringLiteral("ende"));
    // None of these buttons is an auto-default button.
    for (QPushButton* k : {ok_, zeitraum_, anl, ende})
        k->setAutoDefault(false);
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(anl);
    knoepfe->addStretch();
    knoepfe->addWidget(ende);

    auto* hinweis = new QHBoxLayout;
    haupt->addLayout(hinweis);
    label13_ = platform::neuesLabel(this, QStringLiteral("Label13"), QStringLiteral("*"));
    label8_ = platform::neuesLabel(
        this, QStringLiteral("Label8"),
        QStringLiteral("Eine Direktüberspielung wird derzeit von der Lottogesellschaft nicht angeboten"));
    hinweis->addWidget(label13_);
    hinweis->addWidget(label8_, 1);
    haupt->addWidget(platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText()));
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form5); });
    connect(ende, &QPushButton::clicked, this, &QWidget::close);
}

QString Form5::exportPfad(const QString& ordner, const QString& name) const
{
    // Every export path is "/Export/" plus folder, "/" and name, resolved by the module.
    return core::modul().pfad(QStringLiteral("/Export/") + ordner + QLatin1Char('/') + name);
}

void Form5::list2Fuellen(const QString& ordner)
{
    list2_->clear();
    const QDir dir(core::modul().pfad(QStringLiteral("/Export/") + ordner));
    // Only the names an export writes (".txt", and ".pcs" for the tag file): not
    // the A4 list's PDFs beside them, nor a temporary file a broken write left.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        if (name.startsWith(praefix_, Qt::CaseSensitive)
            && (name.endsWith(QLatin1String(".txt"), Qt::CaseSensitive)
                || (ordner == kSpiele && name.endsWith(QLatin1String(".pcs"), Qt::CaseSensitive))))
            list2_->addItem(name);
}

void Form5::zielSetzen(const QString& ordner, const QString& name)
{
    zielOrdner_ = ordner;
    zielName_ = name;
    // An empty name clears the location label instead of showing the bare folder.
    label9_->setText(name.isEmpty() ? QString() : exportPfad(ordner, name));
}

void Form5::spieleGewaehlt()
{
    const bool traum = core::hatTraumzahl(spielArt_);
    label5_->clear();
    tippAnzahl_ = 0;
    label4_->clear();
    // Clearing the target means OK cannot write until a game is double-clicked again.
    zielSetzen(QString(), QString());
    list2Fuellen(kSpiele);
    // The settings frame belongs to the tag file, which EuroDreams does not have.
    if (!traum)
        frame9_->show();
    spielName_.clear();
    list1_->setEnabled(true);
    ok_->setEnabled(false);
    if (!traum) {
        option3_3_->show();
        // Checking the tag-file option runs formatGewaehlt(true) if it was not already checked.
        option3_3_->setEnabled(true);
        option3_3_->setChecked(true);
        option3_2_->setEnabled(true);
        label3_2_->setEnabled(true);
    }
    zeitraum_->setEnabled(false);
    frame6_->setTitle(QStringLiteral("Export - Spiele"));
    exportOrdner_ = kSpiele;
}

void Form5::ziehungenGewaehlt()
{
    label5_->clear();
    tippAnzahl_ = 0;
    list1_->clearSelection();
    // Row -1 drops the current item, so no earlier game choice stays marked.
    list1_->setCurrentRow(-1);
    list2Fuellen(kZiehungen);
    list1_->setEnabled(false);
    frame9_->hide();
    option3_3_->setEnabled(false);
    // If this turns the text option on, formatGewaehlt(false) runs and clears the target.
    // ziehungsZielSetzen must therefore come after it, or the new target would be wiped.
    option3_2_->setChecked(true);
    label3_2_->setEnabled(false);
    frame6_->setTitle(QStringLiteral("Export - Ziehungen"));
    zeitraum_->setEnabled(true);
    exportOrdner_ = kZiehungen;
    ziehungsZielSetzen();
}

void Form5::formatGewaehlt(bool tagDatei)
{
    if (option1_2_->isChecked())
        list1_->setEnabled(false);
    zielSetzen(QString(), QString());
    ok_->setEnabled(false);
    // For games where core::ohneExtra is false, every format change clears the Lotto Plus box.
    if (!core::ohneExtra(spielArt_))
        check1_->setChecked(false);
    const bool euro = core::hatSterne(spielArt_);
    if (tagDatei) {
        frame3_->hide();
        frame9_->show();
        // A tag file holds games only, so the games choice is forced; if it changes,
        // spieleGewaehlt also runs.
        option1_1_->setChecked(true);
        check1_->setVisible(!euro);
        label2_3_->setVisible(!euro);
    } else {
        frame9_->hide();
        frame3_->show();
        option1_2_->setEnabled(true);
        check1_->hide();
        label2_3_->hide();
    }
}

void Form5::ziehungsZielSetzen()
{
    auto& m = core::modul();
    // zufallsWert() times 999, truncated, plus 1. A value of 0.5 gives 499 + 1 = 500. A number
    // outside 1..999 is moved to 1 by freierZiehungsDateiName.
    const int r = static_cast<int>(core::zufallsWert() * 999) + 1;
    // The number of draws in the period: von 10 and bis 12 give 3. A negative count is passed on
    // as 0.
    const int c = m.zeitraumBis - m.zeitraumVon + 1;
    // An earlier export is never replaced: the drawn number moves on to a free one.
    const QString name = freierZiehungsDateiName(praefix_, r, std::max(c, 0), [this](const QString& n) {
        return QFileInfo::exists(exportPfad(kZiehungen, n));
    });
    // An empty name means all 999 numbers are taken for this prefix and count.
    if (name.isEmpty()) {
        zielSetzen(QString(), QString());
        ok_->setEnabled(false);
        platform::meldung(platform::Error,
                          QStringLiteral("Es ist kein freier Dateiname für diesen Zeitraum mehr vorhanden. "
                                         "Bitte löschen Sie ältere Ziehungsexporte. "));
        return;
    }
    zielSetzen(kZiehungen, name);
    ok_->setEnabled(true);
}

void Form5::zeitraumZeigen()
{
    auto& m = core::modul();
    label2_6_->setText(m.zeitraumText);
    label12_->setText(m.auswahlText);
    label10_->setText(QString::number(m.anzahlAusgewaehlt()));
}

void Form5::list1Klick(int zeile)
{
    if (zeile < 0 || zeile >= list1_->count())
        return;
    const QString name = list1_->item(zeile)->text();
    // The tip count comes from the file size divided by the record length, without opening the
    // file. With 14-byte records, a 70-byte file shows 5 Tipps.
    tippAnzahl_ = QFileInfo(core::spielDateiPfad(name)).size() / core::kGameRecordLaenge;
    label5_->setText(core::strZahl(static_cast<std::int64_t>(tippAnzahl_)) + QStringLiteral(" Tipps"));
    // The price follows the new tip count.
    preisZeigen();
}

void Form5::list1Doppelklick(int zeile)
{
    // The disabled list also ignores double-clicks, both while draws are chosen and after a game
    // is fixed.
    if (zeile < 0 || zeile >= list1_->count() || !list1_->isEnabled())
        return;
    const QString name = list1_->item(zeile)->text();
    // The extension follows the format: ".txt" for text, ".pcs" for the tag file.
    const QString datei = name + (option3_2_->isChecked() ? QStringLiteral(".txt") : QStringLiteral(".pcs"));
    if (!exportNameSicher(datei)) {
        platform::meldung(platform::Error, QStringLiteral("Ungültiger Dateiname: ") + name + QLatin1Char(' '));
        return;
    }
    spielName_ = name;
    // The game and its settings are fixed from here on.
    option3_2_->setEnabled(false);
    option3_3_->setEnabled(false);
    for (QLineEdit* box : text1_)
        box->setEnabled(false);
    check1_->setEnabled(false);
    list1_->setEnabled(false);
    zielSetzen(kSpiele, datei);
    ok_->setEnabled(true);
}

void Form5::zeitraumKlick()
{
    if (!platform::spielUnveraendert(spielArt_))
        return;
    // After the modal period window, the new period is shown. For draws a new target is drawn,
    // since the count c in its name may have changed.
    platform::fensterModal(QStringLiteral("Form4"));
    zeitraumZeigen();
    if (option1_2_->isChecked())
        ziehungsZielSetzen();
}

bool Form5::schreiben(const QByteArray& inhalt, QString& meldung)
{
    QString grund;
    // Writes through core::dateiSicherSchreiben. On failure, the message names the file and gives
    // the reason reported.
    if (!core::dateiSicherSchreiben(exportPfad(zielOrdner_, zielName_), inhalt, &grund)) {
        meldung = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2 ").arg(zielName_, grund);
        return false;
    }
    meldung = kErfolg;
    return true;
}

bool Form5::Format2(QString& meldung)
{
    auto& m = core::modul();
    QByteArray inhalt;
    if (option1_2_->isChecked()) {
        // lesen fetches draw i from the module. ziehungenText reads the draws from bis down to
        // von.
        inhalt = ziehungenText(spielArt_, m.zeitraumVon, m.zeitraumBis, [&m](int i) { return m.ziehungLesen(i); });
    } else {
        core::SpielDatei spiel;
        // On an open failure, meldung already holds the reason and nothing is written.
        if (!spiel.oeffnen(core::spielDateiPfad(spielName_), &meldung))
            return false;
        const std::optional<QByteArray> text = spielText(spielArt_, titel_, spielName_, spiel);
        if (!text) {
            // The read error replaces the message, so the user sees why the game could not be read
            // to its end.
            meldung = spiel.leseFehler();
            return false;
        }
        inhalt = *text;
    }
    return schreiben(inhalt, meldung);
}

bool Form5::Format3(QString& meldung)
{
    TagAngaben a;
    a.versionsNr = text3_1_->text();
    a.kundenNr = text1_[KundenNr]->text();
    a.spielID = text1_[SpielNr]->text();
    a.wsArt = text3_2_->text();
    a.tnDauer = text1_[Dauer]->text();
    a.anzahlJoker = text1_[AnzahlJoker]->text();
    a.maxJoker = text1_[MaxJoker]->text();
    a.lottoPlus = check1_->isChecked();
    core::SpielDatei spiel;
    if (!spiel.oeffnen(core::spielDateiPfad(spielName_), &meldung))
        return false;
    QByteArray inhalt;
    // tagDatei fills inhalt and meldung. On its failure nothing is written.
    if (!tagDatei(spielArt_, a, spiel, &inhalt, &meldung))
        return false;
    return schreiben(inhalt, meldung);
}

void Form5::okKlick()
{
    if (!ok_->isEnabled() || zielName_.isEmpty() || !platform::spielUnveraendert(spielArt_))
        return;
    // A match only counts when the list shows the target's folder. An export that already exists
    // gives a message and closes the window instead of overwriting.
    for (int i = 0; i < list2_->count(); ++i)
        if (exportOrdner_ == zielOrdner_ && list2_->item(i)->text() == zielName_) {
            platform::meldung(platform::Information, kVorhanden);
            close();
            return;
        }
    // The name is checked again right before writing, which covers the draw-export name as well as
    // the game name.
    if (!exportNameSicher(zielName_)) {
        platform::meldung(platform::Error, QStringLiteral("Ungültiger Dateiname: ") + zielName_ + QLatin1Char(' '));
        return;
    }
    // A closed file reads as empty: the export would be a header over no draws.
    if (const QString zu = core::modul().dateienNichtOffen(); option1_2_->isChecked() && !zu.isEmpty()) {
        platform::nichtGespeichert(kNichtExportiert, zu);
        return;
    }
    QString meldung;
    platform::sanduhr(1);
    const bool gut = option3_2_->isChecked() ? Format2(meldung) : Format3(meldung);
    platform::sanduhr(2);
    if (!gut) {
        // Nothing was written: the window stays as it was, OK can be tried again.
        platform::meldung(platform::Error, meldung);
        return;
    }
    // The new file is added to the list only when the list shows the folder it went to.
    if (exportOrdner_ == zielOrdner_)
        list2_->addItem(zielName_);
    // After a success OK, both what-choices and the period button are disabled, so this window
    // makes only one export.
    ok_->setEnabled(false);
    option1_1_->setEnabled(false);
    option1_2_->setEnabled(false);
    zeitraum_->setEnabled(false);
    platform::meldung(platform::Information, meldung);
}

void Form5::loeschenF2()
{
    QListWidgetItem* eintrag = list2_->currentItem();
    // Works only on an item that is current and also selected.
    if (list2_->count() == 0 || !eintrag || !eintrag->isSelected())
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::spielLoeschen) != platform::Yes)
        return;
    const QString name = eintrag->text();
    if (!exportNameSicher(name)) {
        platform::meldung(platform::Error, QStringLiteral("Ungültiger Dateiname: ") + name + QLatin1Char(' '));
        return;
    }
    const QString pfad = exportPfad(exportOrdner_, name);
    // Success is judged by whether the file still exists, not by remove's result. A file that is
    // already gone counts as deleted.
    QFile::remove(pfad);
    if (QFileInfo::exists(pfad)) {
        platform::meldung(platform::Error,
                          QStringLiteral("Die Datei %1 konnte nicht gelöscht werden. ").arg(name));
        return;
    }
    delete eintrag;
    // The list is read again from disk after the item is removed, so it shows what the folder
    // really holds.
    list2Fuellen(exportOrdner_);
}

void Form5::boxGeaendert(int box)
{
    // setText below fires textChanged again. The flag stops that nested call from checking and
    // correcting a second time.
    if (pruefen_)
        return;
    Einstellungen e;
    for (int i = 0; i < 5; ++i)
        e[i] = text1_[i]->text();
    // The boxes flagged in korrigiert get their value from e written back.
    const auto korrigiert = einstellungenPruefen(e);
    pruefen_ = true;
    for (int i = 0; i < 5; ++i)
        if (korrigiert[i])
            text1_[i]->setText(e[i]);
    pruefen_ = false;
    // A change to a box at index Dauer or above, or a correction of Dauer, AnzahlJoker or
    // MaxJoker, refreshes the price.
    if (box >= Dauer || korrigiert[Dauer] || korrigiert[AnzahlJoker] || korrigiert[MaxJoker])
        preisZeigen();
}

QString Form5::preisBerechnen()
{
    auto& m = core::modul();
    // Without an open parameter file there are no prices, so the label is emptied.
    if (!m.parameterDatei.offen())
        return QString();
    PreisAngaben a;
    const core::ParameterRecord& satz = m.parameterLesen(preisSatz_);
    a.tippPreis = satz.value1;
    a.jokerPreis = satz.value2;
    a.tipps = tippAnzahl_;
    a.dauer = boxWert(text1_[Dauer]->text());
    a.maxJoker = boxWert(text1_[MaxJoker]->text());
    a.lottoPlus = check1_->isChecked();
    // The box adds Lotto Plus: its surcharge record, whether the game is Lotto Plus or plays it beside.
    const int plusSpiel = core::aufpreisSatz(spielArt_) != 0 ? spielArt_ : core::plusSpielVon(spielArt_);
    // The surcharge is read only when the box is ticked and the game found has a surcharge record
    // other than 0.
    if (const int aufpreis = core::aufpreisSatz(plusSpiel); a.lottoPlus && aufpreis != 0)
        a.plusZuschlag = m.parameterLesen(aufpreis).value1;
    return preisText(a);
}

void Form5::preisZeigen()
{
    label4_->setText(preisBerechnen());
}

bool Form5::einstellungenSichern()
{
    auto& m = core::modul();
    if (!m.parameterDatei.offen())
        return true;
    const core::ParameterRecord& satz = m.parameterLesen(preisSatz_);
    const QString versionsNr = text3_1_->text();
    const QString wsArt = text3_2_->text();
    // The comparison ignores outer blanks, so values that differ only in blanks ask nothing.
    if (wsArt.trimmed() == core::feldLesen(satz.textB).trimmed()
        && versionsNr.trimmed() == core::feldLesen(satz.textC).trimmed())
        return true;
    // Answering no still lets the window close. Only a failed save keeps it open.
    if (platform::meldung(platform::Question, kWerteGeaendert) != platform::Yes)
        return true;
    try {
        // Both values are written in one change of the record. A FileError from the write is
        // reported and ends the save.
        m.parameterAendern(preisSatz_, [&](core::ParameterRecord& r) {
            core::feldSetzen(r.textC, versionsNr);
            core::feldSetzen(r.textB, wsArt);
        });
    } catch (const core::FileError& f) {
        platform::nichtGespeichert(QStringLiteral("Die Werte konnten nicht gespeichert werden."),
                                   QString::fromStdString(f.what()));
        return false;
    }
    return true;
}

void Form5::closeEvent(QCloseEvent* e)
{
    // Changed prescribed values are offered for saving however the window closes,
    // but not when the program is ending after a fatal error. Values the disk did
    // not take keep the window open with them; closing again asks again.
    if (!platform::programmBeendet() && !einstellungenSichern()) {
        e->ignore();
        return;
    }
    e->accept();
}

void Form5::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape goes through close(), so closeEvent still offers to save changed values.
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool Form5::eventFilter(QObject* ziel, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // F2 deletes only when it is pressed on the export list; elsewhere it passes on.
        if (ziel == list2_ && k->key() == Qt::Key_F2) {
            loeschenF2();
            return true;
        }
        if (std::find(text1_.begin(), text1_.end(), ziel) != text1_.end()) {
            // Digits and "." only; Backspace is dropped too, Delete and the cursor keys work.
            if (k->key() == Qt::Key_Backspace)
                return true;
            if (platform::fremdeTaste(*k, u"."))
                return true;
        }
    }
    // Every other event goes on to the base class's handling.
    return QWidget::eventFilter(ziel, e);
}

} // namespace output
