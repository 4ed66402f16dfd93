/*
 * Runs the pool editor, where the count box, the proposal buttons, the number buttons and the
 * display circles together decide the numbers and extra numbers of the game's pool. wahl_ holds
 * the numbers in order of choice, zahGezeigt_ marks which circles show a number, and sterne_ holds
 * the stars. schreib draws wahl_ into the tables, and poolAufSchirm reads the tables back for
 * saving. sicht sets the choosing state, where a count or proposal is picked, and unsicht sets the
 * shown-pool state. Each change of the count box passes through anzahlGeaendert, so setAnzahl and
 * clear can switch states themselves.
 */
#include "pool/form30.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/zufall.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "pool/vorschlaege.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace pool {

namespace {

// fehler, text2Geaendert and benutzerKlick show this for a count of numbers that is missing or out
// of range.
const QString kFehlerText = QStringLiteral("Anzahl der Spielzahlen vorher eingeben ");
const QString kKeineZiehungen = QStringLiteral("Im gewählten Zeitraum gibt es keine Ziehungen. ");

// Builds one display circle: a 26 by 26 label whose border radius of 13 is half its side, so the
// border draws round. The number table and the star row both use it.
QLabel* anzeigeFeld(const QString& name, QWidget* eltern)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFixedSize(26, 26);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #808080; border-radius: 13px; background: white; "
                                    "font-weight: bold; }"));
    return l;
}

} // namespace

// The game settings are read once from the module. max_ is clamped to 0..kGroessteZahl because the
// number loops index zahl_, zah_ and zahGezeigt_ with values up to max_.
Form30::Form30(QWidget* parent) : platform::Dialog(parent)
{
    const core::Module1& m = core::modul();
    spielArt_ = m.spielArt;
    max_ = std::clamp(m.hoechsteZahl(), 0, core::kGroessteZahl);
    k_ = m.zahlenJeTipp();
    sternMax_ = core::hoechsteTippExtra(spielArt_);
    // wahl_ is 1-based: wahl_[1] is the first chosen number, and the first 0 after it ends the
    // list for schreib.
    wahl_.assign(core::kZahlPlaetze, 0);
    // The widgets must exist before zeitraumZeigen and laden write into them.
    aufbauen();

    // Opening.
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Spielzahlen]")));
    zeitraumZeigen();
    laden();
    // Only a saved pool with at least one number is drawn, and ? stays open only while fewer than
    // max_ numbers are chosen. For an empty pool, laden's setAnzahl(0) has already gone through
    // anzahlGeaendert to sicht.
    if (wahl_[1] > 0) {
        schreib();
        zufa_->setEnabled(anzahl() < max_);
    }
}

void Form30::aufbauen()
{
    setObjectName(QStringLiteral("Form30"));
    auto* haupt = new QVBoxLayout(this);

    // Count box and full-system sizes.
    auto* oben = new QHBoxLayout;
    auto* spielzahlen = new QGroupBox(QStringLiteral("Spielzahlen"), this);
    auto* sz = new QHBoxLayout(spielzahlen);
    text1_ = new QLineEdit(spielzahlen);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Wahlzahlen"));
    text1_->setMaximumWidth(50);
    // Only digits pass. The event filter installed next also sends every key through zifferFilter.
    text1_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), text1_));
    text1_->installEventFilter(this);
    auto* label8 = new QLabel(QStringLiteral("sortiert"), spielzahlen);
    label8->setObjectName(QStringLiteral("Label8"));
    label3_ = new QLabel(spielzahlen);
    label3_->setObjectName(QStringLiteral("Label3"));
    label3_->setToolTip(QStringLiteral("Sternzahlen"));
    label3_->setMinimumWidth(24);
    sz->addWidget(text1_);
    sz->addWidget(label8);
    sz->addWidget(label3_);
    oben->addWidget(spielzahlen);
    label1_5_ = new QLabel(QStringLiteral("Tipps im Vollsystem:"), this);
    label1_5_->setObjectName(QStringLiteral("Label1_5"));
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->addItem(QStringLiteral("Zahlen = Tipps"));
    // Entry 0 plays the numbers as they are. Each entry after it pairs a system size, from 6 up,
    // with its tip count from systemGroesse, and shows 0 when that gives none.
    for (int n = 6; n <= core::kGroesstesVollsystem; ++n) // every size systemGroesse counts
        combo1_->addItem(core::formatMaske(n, QStringLiteral("0# = "))
                         + core::formatMaske(core::systemGroesse(n).value_or(0), QStringLiteral("##,###,###")));
    combo1_->setCurrentIndex(0);
    oben->addWidget(label1_5_);
    oben->addWidget(combo1_);
    oben->addStretch();
    haupt->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    // Proposal and mode buttons with their markers.
    auto* vorschlag = new QGroupBox(QStringLiteral("  Zahlenvorschlag"), this);
    auto* vg = new QGridLayout(vorschlag);
    static const char16_t* const kVorschlaege[] = {u"letzte Ziehungen", u"Zufalls-Zahlen", u"Häufigkeit",
                                                   u"zuletzt gezogen", u"Durchschnitt", u"Zahlenbewertung",
                                                   u"Systemvorschlag", u"Benutzerdefiniert", u"Zahlen laden",
                                                   u"Zahlen-Eingabe"};
    // Index i of a proposal button is the i that vorschlagKlick switches on, and label12_[i] is
    // the dot that markieren colours for it. This order must stay in step with that switch.
    for (int i = 0; i < 10; ++i) {
        label12_[i] = new QLabel(QStringLiteral("."), vorschlag);
        label12_[i]->setObjectName(platform::indexName("Label12", i));
        command1_[i] = platform::neuerKnopf(vorschlag, platform::indexName("Command1", i), QString::fromUtf16(kVorschlaege[i]));
        // i is captured by value, so each button reports its own index.
        connect(command1_[i], &QPushButton::clicked, this, [this, i] { vorschlagKlick(i); });
        vg->addWidget(label12_[i], i, 0);
        vg->addWidget(command1_[i], i, 1);
    }
    mitte->addWidget(vorschlag);

    // Number buttons, extra-number buttons, "A" and "?".
    auto* wahl = new QVBoxLayout;
    // The number buttons land in zahl_ and their clicks reach zahlKlick. The star row fills
    // stZahl_ and reaches stZahlKlick the same way.
    wahl->addLayout(platform::zahlenRaster(this, zahl_, [this](int k) { zahlKlick(k); }));
    auto* sg = platform::sternReihe(this, stZahl_, 30, 26, [this](int k) { stZahlKlick(k); });
    // All kGroessteZahl buttons are built for every game, so indexes stay valid. Those above max_,
    // and stars above sternMax_, are hidden, not left out.
    for (int k = 1; k <= core::kGroessteZahl; ++k)
        zahl_[k]->setVisible(k <= max_);
    for (int k = 1; k <= 12; ++k)
        stZahl_[k]->setVisible(k <= sternMax_);
    sg->addStretch();
    wahl->addLayout(sg);
    auto* az = new QHBoxLayout;
    alle_ = platform::neuerKnopf(this, QStringLiteral("alle"), QStringLiteral("A"));
    alle_->setToolTip(QStringLiteral("alle Zahlen"));
    zufa_ = platform::neuerKnopf(this, QStringLiteral("Zufa"), QStringLiteral("?"));
    zufa_->setToolTip(QStringLiteral("eine Zufallszahl"));
    connect(alle_, &QPushButton::clicked, this, &Form30::alleKlick);
    connect(zufa_, &QPushButton::clicked, this, &Form30::zufaKlick);
    az->addWidget(alle_);
    az->addWidget(zufa_);
    az->addStretch();
    wahl->addLayout(az);
    wahl->addStretch();
    mitte->addLayout(wahl);

    // The display table of the chosen numbers.
    auto* anzeige = new QVBoxLayout;
    // Numbers and stars at one fixed gap, so that no circles touch.
    constexpr int kKreisAbstand = 6;
    auto* ag = new QGridLayout;
    ag->setSpacing(kKreisAbstand);
    for (int k = 1; k <= core::kGroessteZahl; ++k) {
        zah_[k] = anzeigeFeld(platform::indexName("Zah", k), this);
        // The filter catches double clicks on a circle, which remove that number.
        zah_[k]->installEventFilter(this);
        // There are ten circles to a row: k = 1..10 fill row 0, and k = 23 sits in row 2, column
        // 2.
        ag->addWidget(zah_[k], (k - 1) / 10, (k - 1) % 10);
        zah_[k]->setVisible(k <= max_);
    }
    // The stretch after the tenth column keeps the circles packed to the left.
    ag->setColumnStretch(10, 1);
    anzeige->addLayout(ag);
    auto* sa = new QHBoxLayout;
    sa->setSpacing(kKreisAbstand);
    for (int k = 1; k <= 12; ++k) {
        stZah_[k] = anzeigeFeld(platform::indexName("StZah", k), this);
        stZah_[k]->installEventFilter(this);
        sa->addWidget(stZah_[k]);
        stZah_[k]->setVisible(k <= sternMax_);
    }
    sa->addStretch();
    anzeige->addLayout(sa);
    auto* label4 = new QLabel(QStringLiteral("Zahl löschen mit Doppelklick"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    anzeige->addWidget(label4);
    anzeige->addStretch();
    mitte->addLayout(anzeige);

    // The user mix.
    frame6_ = new QGroupBox(QStringLiteral("Benutzerdefiniert"), this);
    frame6_->setObjectName(QStringLiteral("Frame6"));
    auto* fg = new QGridLayout(frame6_);
    fg->addWidget(new QLabel(QStringLiteral("Anzahl"), frame6_), 0, 1);
    static const char16_t* const kMix[] = {u"häufig gezogene Zahlen", u"selten gezogene Zahlen",
                                           u"zuletzt gezogene Zahlen", u"fällige Zahlen laut Statistik",
                                           u"Zahlenbewertung"};
    // Boxes 1 to 5 follow the order of kMix, and benutzerKlick passes them in that same order to
    // benutzerMix.
    for (int i = 1; i <= 5; ++i) {
        text2_[i] = new QLineEdit(frame6_);
        text2_[i]->setObjectName(platform::indexName("Text2", i));
        text2_[i]->setMaximumWidth(40);
        text2_[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), text2_[i]));
        text2_[i]->installEventFilter(this);
        connect(text2_[i], &QLineEdit::textChanged, this, [this, i] { text2Geaendert(i); });
        fg->addWidget(new QLabel(QString::fromUtf16(kMix[i - 1]), frame6_), i, 0);
        fg->addWidget(text2_[i], i, 1);
    }
    benutzer_ = platform::neuerKnopf(frame6_, QStringLiteral("benutzer"), QStringLiteral("OK"));
    abbrechen_ = platform::neuerKnopf(frame6_, QStringLiteral("abbrechen"), QStringLiteral("abbrechen"));
    connect(benutzer_, &QPushButton::clicked, this, &Form30::benutzerKlick);
    connect(abbrechen_, &QPushButton::clicked, this, &Form30::abbrechenKlick);
    fg->addWidget(benutzer_, 6, 0);
    fg->addWidget(abbrechen_, 6, 1);
    // The frame stays hidden until proposal 7 opens it. benutzerKlick, abbrechenKlick and
    // leerenKlick hide it again.
    frame6_->hide();
    mitte->addWidget(frame6_);
    haupt->addLayout(mitte);

    // Period and the window's buttons.
    auto* unten = new QHBoxLayout;
    label2_ = new QLabel(this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label10_ = new QLabel(this);
    label10_->setObjectName(QStringLiteral("Label10"));
    label10_->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    auto* zeitraum = platform::neuerKnopf(this, QStringLiteral("Zeitraum"), QStringLiteral("Zeitraum"));
    leeren_ = platform::neuerKnopf(this, QStringLiteral("leeren"), QStringLiteral("leeren"));
    pruef_ = platform::neuerKnopf(this, QStringLiteral("prüf"), QStringLiteral("Zahlen testen"));
    beenden_ = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("zurück"));
    auto* anl = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"));
    anl->setToolTip(QStringLiteral("Hilfe"));
    connect(zeitraum, &QPushButton::clicked, this, &Form30::zeitraumKlick);
    connect(leeren_, &QPushButton::clicked, this, &Form30::leerenKlick);
    connect(pruef_, &QPushButton::clicked, this, &Form30::pruefKlick);
    connect(beenden_, &QPushButton::clicked, this, &Form30::beendenKlick);
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form30); });
    unten->addWidget(label2_);
    unten->addWidget(label10_);
    unten->addStretch();
    for (QPushButton* b : {zeitraum, leeren_, pruef_, beenden_, anl})
        unten->addWidget(b);
    haupt->addLayout(unten);
    auto* fuss = new QLabel(core::fussText(), this);
    fuss->setObjectName(QStringLiteral("Label100"));
    haupt->addWidget(fuss);

    // 6 aus 45 and Lotto Plus have no extra numbers; the others no full-system list.
    label3_->setVisible(hatSterne());
    label1_5_->setVisible(!hatSterne());
    combo1_->setVisible(!hatSterne());

    // The count box reacts to every change, also to the ones made here.
    connect(text1_, &QLineEdit::textChanged, this, &Form30::anzahlGeaendert);
}

// A double click on a number or star circle removes that choice. Key presses in the count box and
// the five mix boxes go through zifferFilter, where true drops the key. Every other event,
// including a circle's single clicks, goes on to QDialog.
bool Form30::eventFilter(QObject* ziel, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (int k = 1; k <= core::kGroessteZahl; ++k) {
            if (ziel == zah_[k]) {
                zahDoppelklick(k);
                return true;
            }
        }
        for (int k = 1; k <= 12; ++k) {
            if (ziel == stZah_[k]) {
                stZahDoppelklick(k);
                return true;
            }
        }
    } else if (e->type() == QEvent::KeyPress) {
        auto* taste = static_cast<QKeyEvent*>(e);
        if (ziel == text1_)
            return zifferFilter(text1_, taste);
        for (int i = 1; i <= 5; ++i) {
            if (ziel != text2_[i])
                continue;
            if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
                // Return or Enter moves to the next mix box and wraps: box 2 goes to 3, and box 5
                // goes back to 1.
                text2_[i % 5 + 1]->setFocus();
                return true;
            }
            return zifferFilter(text2_[i], taste);
        }
    }
    return QDialog::eventFilter(ziel, e);
}

bool Form30::zifferFilter(QLineEdit* box, QKeyEvent* taste)
{
    // Before the key is judged, a box whose text reads as below 1 is emptied, which also runs its
    // textChanged handler. Backspace is always dropped, and any other key is left to
    // platform::fremdeTaste.
    if (!box->text().isEmpty() && core::wertVon(box->text()) < 1)
        box->clear();
    if (taste->key() == Qt::Key_Backspace)
        return true;
    return platform::fremdeTaste(*taste);
}

// --- the window's operations -------------------------------------------------

int Form30::anzahl() const
{
    // The box text is read by core::wertVon and cast to int. schreib, zahlKlick and the proposals
    // all work from this count.
    return static_cast<int>(core::wertVon(text1_->text()));
}

void Form30::setAnzahl(int n)
{
    text1_->setText(QString::number(n));
}

// Loads the saved pool into wahl_ from place 1, at most kGroessteZahl numbers. It writes the pool
// size into the count box and marks proposal 8 as the source. It draws no numbers, so callers
// follow with schreib when wahl_[1] is set. Stars are taken over only for star games and drawn at
// once.
void Form30::laden()
{
    const Zahlenpool p = poolLaden();
    std::fill(wahl_.begin(), wahl_.end(), 0);
    for (std::size_t i = 0; i < p.zahlen.size() && i < static_cast<std::size_t>(core::kGroessteZahl); ++i)
        wahl_[i + 1] = p.zahlen[i];
    setAnzahl(static_cast<int>(p.zahlen.size()));
    markieren(8);
    if (hatSterne()) {
        sterne_ = p.sterne;
        sterneZeigen(); // the stars on screen are always the ones counted
    }
}

// Draws wahl_ into the tables up to the count in the box. A zero in wahl_ ends the list early and
// lowers the count: a count of 8 with six entries sets the box to 6. Entries outside 1..max_ are
// skipped. Afterwards the proposals and the count box are locked, and test and clear open once the
// count reaches k_.
void Form30::schreib()
{
    // Every label is drawn afresh, so nothing of an earlier pool stays on screen.
    for (int k = 1; k <= max_; ++k) {
        zahl_[k]->setEnabled(true);
        zah_[k]->clear();
        zahGezeigt_[k] = false;
    }
    const int n = anzahl();
    for (int i = 1; i <= n && i <= core::kGroessteZahl; ++i) {
        if (wahl_[i] == 0) {
            setAnzahl(i - 1);
            break;
        }
        const int v = wahl_[i];
        if (v >= 1 && v <= max_) {
            zahl_[v]->setEnabled(false);
            zah_[v]->setText(QString::number(v));
            zahGezeigt_[v] = true;
        }
    }
    sterneZeigen();
    unsicht();
    if (anzahl() >= k_)
        sperren(true);
}

// Each entry of sterne_ must lie in 1..sternMax_, since it indexes the star buttons and circles
// directly.
void Form30::sterneZeigen()
{
    if (!hatSterne())
        return;
    for (int k = 1; k <= sternMax_; ++k) {
        stZahl_[k]->setEnabled(true);
        stZah_[k]->clear();
    }
    for (const int s : sterne_) {
        stZahl_[s]->setEnabled(false);
        stZah_[s]->setText(QString::number(s));
    }
    label3_->setText(QString::number(sterne_.size()));
}

// Sets the choosing state: proposal buttons open, markers off, number buttons shut, count box
// empty and editable, A and ? shut. If the box still held text such as "0", clearing it runs
// anzahlGeaendert once more, which comes back here with an empty box.
void Form30::sicht()
{
    for (int i = 0; i < 10; ++i)
        command1_[i]->setEnabled(true);
    markieren(-1);
    for (int k = 1; k <= core::kGroessteZahl; ++k)
        zahl_[k]->setEnabled(false);
    text1_->setEnabled(true);
    text1_->clear();
    alle_->setEnabled(false);
    zufa_->setEnabled(false);
}

// Sets the shown-pool state: the proposals and the count box are locked, so from here on only the
// number buttons and the circles change the count. The caller sets ? from the count.
void Form30::unsicht()
{
    for (QPushButton* b : command1_)
        b->setEnabled(false);
    text1_->setEnabled(false);
    alle_->setEnabled(false);
}

void Form30::sperren(bool an)
{
    // Test and clear switch together. Callers open them when the count reaches k_ and close them
    // below it.
    pruef_->setEnabled(an);
    leeren_->setEnabled(an);
}

void Form30::fehler()
{
    platform::meldung(platform::Error, kFehlerText);
    if (text1_->isEnabled())
        text1_->setFocus();
}

void Form30::keineZiehungen()
{
    platform::meldung(platform::Information, kKeineZiehungen);
    if (text1_->isEnabled())
        text1_->setFocus();
}

void Form30::markieren(int i)
{
    // Marker i turns red and all others black, so i = -1 turns every marker black.
    for (int j = 0; j < 10; ++j)
        label12_[j]->setStyleSheet(j == i ? QStringLiteral("QLabel { color: red; font-weight: bold; }")
                                          : QStringLiteral("QLabel { color: black; font-weight: bold; }"));
}

void Form30::zeitraumZeigen()
{
    const core::Module1& m = core::modul();
    label2_->setText(m.zeitraumText);
    label10_->setText(QString::number(m.anzahlAusgewaehlt()));
}

// Reads the pool back from zahGezeigt_, so the numbers come out ascending whatever the order of
// choice: choosing 12, 3, 7 saves 3, 7, 12. The stars keep their order of choice.
Zahlenpool Form30::poolAufSchirm() const
{
    Zahlenpool p;
    for (int k = 1; k <= max_; ++k)
        if (zahGezeigt_[k])
            p.zahlen.push_back(k);
    if (hatSterne())
        p.sterne = sterne_;
    return p;
}

bool Form30::zurueck()
{
    // Returns true, and nothing is written, when the user declines to save or when
    // platform::spielUnveraendert reports false. false comes only from a failed poolSpeichern,
    // after its reason is shown.
    if (platform::meldung(platform::Question, core::StandardMessage::spielzahlenSpeichern) != platform::Yes)
        return true;
    if (!platform::spielUnveraendert(spielArt_))
        return true;
    QString grund;
    if (!poolSpeichern(poolAufSchirm(), &grund)) {
        platform::meldung(platform::Error,
                          QStringLiteral("Die Spielzahlen konnten nicht gespeichert werden. \r\n") + grund + QLatin1Char(' '));
        return false;
    }
    return true;
}

void Form30::wahlSetzen(const std::vector<int>& zahlen)
{
    // Places past the list stay 0, which schreib reads as the end, and a list longer than
    // kGroessteZahl is cut.
    std::fill(wahl_.begin(), wahl_.end(), 0);
    for (std::size_t i = 0; i < zahlen.size() && i < static_cast<std::size_t>(core::kGroessteZahl); ++i)
        wahl_[i + 1] = zahlen[i];
}

// --- proposals -----------------------------------------------------------------

void Form30::vorschlagKlick(int i)
{
    // Proposals 0 to 6 compute numbers and first need a count of at least k_. 7 opens the user
    // mix, 8 reloads the saved pool and 9 switches to entry by hand. 7 and 9 return before drawing
    // because their numbers come later, and a failed computation also returns.
    if (i <= 6 && anzahl() < k_) {
        fehler();
        return;
    }
    markieren(i);
    switch (i) {
    case 7:
        // Clearing a count box that held text runs anzahlGeaendert and so sicht, before unsicht
        // locks the proposals while the frame is open.
        text1_->clear();
        frame6_->show();
        unsicht();
        text2_[1]->setFocus();
        return;
    case 8:
        laden();
        break;
    case 9:
        zahlenEingabe();
        return;
    default:
        if (!vorschlagRechnen(i))
            return;
        break;
    }
    if (wahl_[1] > 0) {
        schreib();
        zufa_->setEnabled(anzahl() < max_);
    }
}

// Fills wahl_ from proposal i and may correct the count. letzte can find fewer numbers than asked:
// a count of 10 with 7 found sets the box to 7. durchschnitt brings its own count. haeufig,
// zuletzt and bewertung get no count, so schreib shows only their first n entries. Returns false,
// with wahl_ untouched, when the period has no draws or i has no proposal.
bool Form30::vorschlagRechnen(int i)
{
    const int n = anzahl();
    const Spielmasse s{max_, k_};
    Periode periode;
    // All but the random proposals work on the draws of the period.
    if (i != 1 && i != 6) {
        periode = periodeLesen();
        if (periode.empty()) {
            keineZiehungen();
            return false;
        }
    }
    int neueAnzahl = n;
    std::vector<int> ergebnis;
    Zufallsgenerator& zg = core::zufall();
    switch (i) {
    case 0:
        ergebnis = letzte(periode, n, s);
        neueAnzahl = std::min(n, static_cast<int>(ergebnis.size()));
        break;
    case 1: ergebnis = zufall(n, max_, zg); break;
    case 2: ergebnis = haeufig(periode, s); break;
    case 3: ergebnis = zuletzt(periode, s); break;
    case 4: {
        const Durchschnitt d = durchschnitt(periode, n, s);
        ergebnis = d.zahlen;
        neueAnzahl = d.anzahl;
        break;
    }
    case 5: ergebnis = bewertung(periode, s); break;
    case 6: ergebnis = sysvorschlag(n, sysGruppen(spielArt_), zg); break;
    default: return false;
    }
    wahlSetzen(ergebnis);
    if (neueAnzahl != n)
        setAnzahl(neueAnzahl);
    return true;
}

void Form30::zahlenEingabe()
{
    // The box is cleared first. If it held a count, the change runs sicht, which shuts the number
    // buttons, A and ? and opens the count box. The lines after it then set everything up for
    // entry by hand.
    text1_->clear();
    text1_->setEnabled(false);
    alle_->setEnabled(true);
    zufa_->setEnabled(true);
    for (QPushButton* b : command1_)
        b->setEnabled(false);
    for (int k = 1; k <= max_; ++k)
        zahl_[k]->setEnabled(true);
}

// --- number buttons and tables ---------------------------------------------------

void Form30::zahlKlick(int k)
{
    // Appends k as choice n and shuts its button, so a number cannot be chosen twice. setAnzahl(n)
    // passes anzahlGeaendert without effect, since 1 ≤ n ≤ max_. Reaching k_ opens test and clear,
    // and reaching max_ shuts ?.
    const int n = anzahl() + 1;
    if (n > max_ || n > core::kGroessteZahl)
        return;
    setAnzahl(n);
    zah_[k]->setText(QString::number(k));
    zahGezeigt_[k] = true;
    zahl_[k]->setEnabled(false);
    wahl_[n] = k;
    if (n >= k_)
        sperren(true);
    if (n >= max_)
        zufa_->setEnabled(false);
}

// Removes k and keeps the order of the rest: 5, 9, 12 without 9 becomes 5, 12, 0. ? opens again
// when the pool had been full. Below k_, test and clear shut. A count that falls to 0 reaches
// anzahlGeaendert as "0" and so returns the window to the choosing state.
void Form30::zahDoppelklick(int k)
{
    const int n = anzahl();
    if (n <= 0 || !zahGezeigt_[k])
        return;
    auto ende = wahl_.begin() + 1 + std::min(n, core::kGroessteZahl);
    auto it = std::find(wahl_.begin() + 1, ende, k);
    if (it != ende) {
        std::move(it + 1, wahl_.end(), it);
        wahl_.back() = 0;
    }
    zah_[k]->clear();
    zahGezeigt_[k] = false;
    zahl_[k]->setEnabled(true);
    if (n == max_ && n > 1)
        zufa_->setEnabled(true); // a number is free again
    setAnzahl(n - 1);
    if (n - 1 < k_)
        sperren(false);
}

void Form30::stZahlKlick(int k)
{
    // A star already chosen is ignored. New stars are appended in order of choice, and label3_
    // shows the new count.
    if (std::find(sterne_.begin(), sterne_.end(), k) != sterne_.end())
        return;
    stZah_[k]->setText(QString::number(k));
    stZahl_[k]->setEnabled(false);
    sterne_.push_back(k);
    label3_->setText(QString::number(sterne_.size()));
}

void Form30::stZahDoppelklick(int k)
{
    if (std::find(sterne_.begin(), sterne_.end(), k) == sterne_.end())
        return;
    // Removes k from sterne_ and frees its button again.
    sterne_.erase(std::remove(sterne_.begin(), sterne_.end(), k), sterne_.end());
    stZahl_[k]->setEnabled(true);
    stZah_[k]->clear();
    label3_->setText(QString::number(sterne_.size()));
}

void Form30::alleKlick()
{
    // Chooses 1..max_ in order and sets the count to max_. Proposals and ? shut, and test and
    // clear open.
    std::fill(wahl_.begin(), wahl_.end(), 0);
    for (int i = 1; i <= max_; ++i) {
        wahl_[i] = i;
        zah_[i]->setText(QString::number(i));
        zahGezeigt_[i] = true;
        zahl_[i]->setEnabled(false);
    }
    setAnzahl(max_);
    unsicht();
    zufa_->setEnabled(false);
    sperren(true);
}

void Form30::zufaKlick()
{
    std::vector<bool> gewaehlt(max_ + 1, false);
    // A shut number button marks a chosen number here, because schreib and zahlenEingabe open
    // every free one.
    for (int k = 1; k <= max_; ++k)
        gewaehlt[k] = !zahl_[k]->isEnabled();
    Zufallsgenerator& zg = core::zufall();
    const int k = zufallsZahl(gewaehlt, max_, zg);
    // A result of 0 from zufallsZahl is taken as no free number left and shuts ?. Any other result
    // is added like a click on its button.
    if (k == 0) {
        zufa_->setEnabled(false);
        return;
    }
    const int n = anzahl() + 1;
    setAnzahl(n);
    zah_[k]->setText(QString::number(k));
    zahGezeigt_[k] = true;
    zahl_[k]->setEnabled(false);
    wahl_[n] = k;
    if (n >= max_)
        zufa_->setEnabled(false);
    if (n >= k_)
        sperren(true);
}

// --- the window's buttons ----------------------------------------------------------

void Form30::leerenKlick()
{
    // Empties the numbers, the stars, the mix and the count box, then sets the choosing state.
    // sicht is called directly because clearing a box that is already empty emits no textChanged.
    for (int k = 1; k <= max_; ++k) {
        zah_[k]->clear();
        zahGezeigt_[k] = false;
    }
    std::fill(wahl_.begin(), wahl_.end(), 0);
    if (hatSterne()) {
        for (int k = 1; k <= sternMax_; ++k) {
            stZah_[k]->clear();
            stZahl_[k]->setEnabled(true);
        }
        sterne_.clear();
        label3_->clear();
    }
    // The user mix is left as well: its frame belongs to a state "leeren" ends.
    for (int i = 1; i <= 5; ++i)
        text2_[i]->clear();
    frame6_->hide();
    text1_->clear();
    sicht();
    sperren(false);
    text1_->setFocus();
}

void Form30::zeitraumKlick()
{
    // The pool is emptied first, so no choice made under the old period stays. Form4 then sets the
    // period, and its label is refreshed.
    leerenKlick();
    platform::fensterModal(QStringLiteral("Form4"));
    zeitraumZeigen();
    text1_->setFocus();
}

// A count box that is empty or still open means no pool is shown, so the window closes without
// saving. Otherwise it needs at least k_ numbers and, for star games, at least two stars. The
// window closes only when zurueck succeeds, so a failed save keeps it open.
void Form30::beendenKlick()
{
    // An empty count box, or one that still asks for a size, holds no pool.
    if (text1_->text().isEmpty() || text1_->isEnabled()) {
        reject();
        return;
    }
    const Zahlenpool p = poolAufSchirm();
    if (static_cast<int>(p.zahlen.size()) >= k_ && (!hatSterne() || p.sterne.size() > 1)) {
        if (zurueck())
            accept();
        return;
    }
    fehler();
}

// Needs the same minimum as closing, then saves through zurueck, so Form31 sees the pool on
// screen. If the user declines to save, Form31 still opens on the pool saved before. Afterwards
// the tables are cleared and reloaded from the saved pool.
void Form30::pruefKlick()
{
    const Zahlenpool p = poolAufSchirm();
    if (static_cast<int>(p.zahlen.size()) < k_ || (core::hatSterne(spielArt_) && p.sterne.size() < 2)) {
        fehler();
        return;
    }
    if (!zurueck())
        return;
    platform::fensterModal(QStringLiteral("Form31"));
    // The pool test may have saved another pool.
    for (int k = 1; k <= max_; ++k) {
        zah_[k]->clear();
        zahGezeigt_[k] = false;
    }
    std::fill(wahl_.begin(), wahl_.end(), 0);
    sterne_.clear();
    sterneZeigen();
    laden();
    if (wahl_[1] > 0) {
        schreib();
        zufa_->setEnabled(anzahl() < max_);
    }
}

void Form30::anzahlGeaendert()
{
    const auto v = core::wertVon(text1_->text());
    // A count above max_ is cleared, and the re-entry then handles the empty box. With max_ 45,
    // typing 46 ends in the choosing state, while a count in range changes nothing here.
    if (v > max_) {
        text1_->clear(); // runs this again with an empty box
        return;
    }
    if (v < 1) {
        sicht();
        text1_->setFocus();
    }
}

// --- the user mix -------------------------------------------------------------------

void Form30::text2Geaendert(int i)
{
    // A single box above max_ is emptied. The five boxes are summed in 64 bits, and a total above
    // max_ shows the count error with focus back on the box just changed. The values stay, and
    // benutzerKlick rejects that total again.
    if (core::wertVon(text2_[i]->text()) > max_) {
        text2_[i]->clear();
        return;
    }
    std::int64_t summe = 0;
    for (int j = 1; j <= 5; ++j)
        summe += core::wertVon(text2_[j]->text());
    if (summe > max_) {
        platform::meldung(platform::Error, kFehlerText);
        text2_[i]->setFocus();
    }
}

void Form30::benutzerKlick()
{
    std::array<int, 5> a{};
    int summe = 0;
    for (int i = 1; i <= 5; ++i) {
        a[i - 1] = static_cast<int>(core::wertVon(text2_[i]->text()));
        summe += a[i - 1];
    }
    // The five counts must add up to between k_ and max_. With k_ 6 and max_ 45, 3 + 2 + 1 + 0 + 0
    // passes, and 2 + 2 + 1 fails.
    if (summe > max_ || summe < k_) {
        platform::meldung(platform::Error, kFehlerText);
        text2_[1]->setFocus();
        return;
    }
    const Periode periode = periodeLesen();
    if (periode.empty()) {
        keineZiehungen();
        return;
    }
    // The OK button stays shut while benutzerMix runs. The boxes and the frame are then cleared
    // whatever the mix returns.
    benutzer_->setEnabled(false);
    const std::vector<int> mix = benutzerMix(periode, a, {max_, k_});
    for (int i = 1; i <= 5; ++i)
        text2_[i]->clear();
    frame6_->hide();
    benutzer_->setEnabled(true);
    wahlSetzen(mix);
    setAnzahl(static_cast<int>(mix.size())); // an empty mix returns to choosing the count
    if (!mix.empty()) {
        schreib();
        zufa_->setEnabled(anzahl() < max_);
    }
}

void Form30::abbrechenKlick()
{
    // Leaves the mix without a result and goes back to choosing a count or a proposal.
    for (int i = 1; i <= 5; ++i)
        text2_[i]->clear();
    frame6_->hide();
    sicht();
    text1_->setFocus();
}

} // namespace pool
