/*
 * Window for entering a new draw of the window's game or correcting a stored one: date boxes,
 * number and star buttons, Joker digits or a bonus number, and a table showing either payout
 * quotas or winner counts. The constructor fixes the game and the draw count it was opened with,
 * builds the widgets and shows the game's parts. When opened with a draw number, it loads that
 * draw for change. Enter in the year box runs datumNehmen, which files the date either as a change
 * of an existing draw or as a new one. speichernKlick and treffKlick check the input through
 * eingabePruefen and write through satzspeichern; every step that reads or writes the files first
 * passes gebunden (same game, files open, draw count unchanged).
 */
#include "draws/form2.h"

#include "core/ansi.h"
#include "core/datum.h"
#include "core/format.h"
#include "core/module1.h"
#include "core/prizes.h"
#include "core/routines.h"
#include "draws/ziehungenloeschen.h"
#include "draws/ziehungsdatum.h"
#include "draws/ziehungsspeichern.h"
#include "platform/flaggen.h"
#include "platform/steuerelemente.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/tasten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace draws {

namespace {

const QString kAnlegen = QStringLiteral(" anlegen ");
const QString kAendern = QStringLiteral(" ändern ");
const QString kFehlerhafteEingabe = QStringLiteral("fehlerhafte Eingabe ");
// Shown when the draw count or the stored record no longer matches what this window took from the
// files.
const QString kDateiGeaendert =
    QStringLiteral("Die Ziehungen dieses Spiels wurden inzwischen geändert (Download oder Löschen).\r\n"
                   "Bitte öffnen Sie das Fenster neu. Es wurde nichts gespeichert. ");
const QString kNichtGespeichert = QStringLiteral("Die Daten konnten nicht gespeichert werden.");
const QString kNichtBearbeitbar = QStringLiteral("Die Ziehung kann nicht angelegt oder geändert werden.");
const QString kNichtGeloescht = QStringLiteral("Die Ziehungen konnten nicht gelöscht werden.");
// The deletion went through; only opening the shortened files afterwards failed.
const QString kGeloeschtNichtGeoeffnet =
    QStringLiteral("Die Ziehungen sind gelöscht, die übrigen gespeichert, lassen sich aber nicht öffnen.");

// %1 is the background and %2 the text colour; a radius of 15 on the 30-pixel labels makes them
// round.
const QString kBallStil = QStringLiteral(
    "QLabel { border: 1px solid #808080; border-radius: 15px; background: %1; color: %2; font-weight: bold; }");
const QString kBallWeiss = QStringLiteral("white");

// Focus that comes or goes with the whole window (another application was
// activated, a popup opened) is no move between the boxes.
bool fensterwechsel(const QEvent* e)
{
    // Only called for FocusIn and FocusOut events, so the cast to QFocusEvent holds.
    const Qt::FocusReason grund = static_cast<const QFocusEvent*>(e)->reason();
    return grund == Qt::ActiveWindowFocusReason || grund == Qt::PopupFocusReason;
}

} // namespace

Form2::Form2(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose); // every opening starts afresh
    core::Module1& m = core::modul();
    // The game is fixed here; gebunden later compares it with the current game to catch a switch.
    spiel_ = m.spielArt;
    // anzahl_ must be taken first, because gebunden compares the file's draw count against it
    // before every write.
    dateiStandUebernehmen();
    zahlen_ = ZahlenEingabe(spiel_);

    aufbauen();
    spielLayout();
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Ziehungen]")));
    letzteEingabeZeigen();

    // An anzeigeZiehung of 0, or any number outside the stored draws, opens an empty window with
    // entry off and the cursor in the day box.
    const int n = m.anzeigeZiehung;
    if (n < 1 || n > anzahl_) {
        sicht(2);
        tage_->setFocus();
        loeschenFreigeben();
        return;
    }
    // Opened by the draw browser: the draw is ready for correction.
    const core::DrawRecord& r = m.ziehungLesen(n);
    // datum_ keeps the stored date text; satzspeichern saves only while the record still carries
    // it.
    datum_ = core::ansiZuText(r.drawDate);
    const QDate d = r.datum();
    label9_->setText(core::wochentagText(d));
    tage_->setText(datum_.mid(0, 2));
    monat_->setText(datum_.mid(3, 2));
    // The year box takes four digits, so the year comes from the parsed date rather than from
    // datum_.
    jahr_->setText(d.isValid() ? QString::number(d.year()) : QString());
    speichern_->setEnabled(true);
    leer_->setEnabled(true);
    // The date of an existing draw cannot be changed here, only its numbers and table.
    datumsboxenAktiv(false);
    sicht(1);
    label15_->setText(kAendern);
    modus_ = Modus::Aendern;
    anzeigen(n);
    loeschenFreigeben();
}

// ---------------------------------------------------------------------------
// building the window

void Form2::aufbauen()
{
    // Three columns side by side (date, numbers, prize table) sit above a footer.
    const auto [haupt, oben] = platform::spaltenFenster(this);
    ziehungsRahmenBauen(platform::neueSpalte(oben));
    gewinnZahlenBauen(platform::neueSpalte(oben));
    quotenBauen(oben);
    auto* fuss = platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText());
    haupt->addWidget(fuss);

    // designZustand hides and disables everything game-specific; spielLayout, called next by the
    // constructor, shows what the game uses.
    designZustand();
}

// Left: date and "letzte Eingabe".
void Form2::ziehungsRahmenBauen(QBoxLayout* links)
{
    ziehung_ = new QGroupBox(this);
    ziehung_->setObjectName(QStringLiteral("Ziehung"));
    auto* zg = new QGridLayout(ziehung_);
    zg->addWidget(platform::neuesLabel(ziehung_, QStringLiteral("Label13"), QStringLiteral("TT      MM      JJJJ")), 0, 1, 1, 3);
    zg->addWidget(platform::neuesLabel(ziehung_, QStringLiteral("Label3"), QStringLiteral("Datum:")), 1, 0);
    // Each date box takes only digits, up to its length, and sends its keys and focus changes
    // through eventFilter to datumsTaste.
    auto datumsbox = [&](const char16_t* name, int laenge, int spalte) {
        auto* b = new QLineEdit(ziehung_);
        b->setObjectName(QString::fromUtf16(name));
        b->setMaxLength(laenge);
        b->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), b));
        b->setFixedWidth(laenge == 4 ? 52 : 32);
        b->installEventFilter(this);
        zg->addWidget(b, 1, spalte);
        return b;
    };
    tage_ = datumsbox(u"tage", 2, 1);
    monat_ = datumsbox(u"monat", 2, 2);
    jahr_ = datumsbox(u"jahr", 4, 3);
    // textChanged clears a day, month or year that is out of range as soon as it is typed.
    connect(tage_, &QLineEdit::textChanged, this, &Form2::tageGeaendert);
    connect(monat_, &QLineEdit::textChanged, this, &Form2::monatGeaendert);
    connect(jahr_, &QLineEdit::textChanged, this, &Form2::jahrGeaendert);
    label9_ = platform::neuesLabel(ziehung_, QStringLiteral("Label9"), QString());
    zg->addWidget(label9_, 2, 1, 1, 3);
    zg->addWidget(platform::neuesLabel(ziehung_, QStringLiteral("Label8"), QStringLiteral("Woche:")), 3, 0);
    label5_ = platform::neuesLabel(ziehung_, QStringLiteral("Label5"), QString());
    zg->addWidget(label5_, 3, 1);
    label15_ = platform::neuesLabel(ziehung_, QStringLiteral("Label15"), QString());
    label15_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    zg->addWidget(label15_, 3, 2, 1, 2);
    check2_ = new QCheckBox(ziehung_);
    check2_->setObjectName(QStringLiteral("Check2"));
    zg->addWidget(check2_, 4, 0, Qt::AlignRight);
    label20_ = platform::neuesLabel(ziehung_, QStringLiteral("Label20"), QStringLiteral("Bonus Runde"));
    zg->addWidget(label20_, 4, 1, 1, 2);
    flagge_ = platform::neuesLabel(ziehung_, QStringLiteral("Picture1"), QString());
    flagge_->setFrameShape(QFrame::Box);
    zg->addWidget(flagge_, 0, 4, 2, 1);
    auto* anl = platform::neuerKnopf(ziehung_, QStringLiteral("Anl"), QStringLiteral("?"));
    anl->setFixedWidth(28);
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form2); });
    zg->addWidget(anl, 4, 4);
    links->addWidget(ziehung_);

    auto* letzte = new QGroupBox(QStringLiteral("letzte Eingabe"), this);
    letzte->setObjectName(QStringLiteral("Frame2"));
    auto* lg = new QGridLayout(letzte);
    label6_ = platform::neuesLabel(letzte, QStringLiteral("Label6"), QString());
    lg->addWidget(label6_, 0, 0, 1, 3);
    loeschen_ = platform::neuerKnopf(letzte, QStringLiteral("löschen"), QStringLiteral("lösche die letzten"));
    connect(loeschen_, &QPushButton::clicked, this, &Form2::loeschenKlick);
    lg->addWidget(loeschen_, 1, 0);
    // Filled by letzteEingabeZeigen with the counts of draws that can be deleted; each item
    // carries its count as data.
    combo1_ = new QComboBox(letzte);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(false); // only the offered counts
    lg->addWidget(combo1_, 1, 1);
    lg->addWidget(platform::neuesLabel(letzte, QStringLiteral("Label16"), QStringLiteral("Runden")), 1, 2);
    links->addWidget(letzte);
    links->addStretch();
}

// Middle: numbers and Joker.
void Form2::gewinnZahlenBauen(QBoxLayout* mitte)
{
    auto* gewinn = new QGroupBox(QStringLiteral("Gewinn-Zahlen"), this);
    gewinn->setObjectName(QStringLiteral("Frame1"));
    auto* gg = new QVBoxLayout(gewinn);
    // zahlenRaster fills zahl_ with one button per number and sternReihe fills stZahl_; both
    // report clicks by number.
    gg->addLayout(platform::zahlenRaster(gewinn, zahl_, [this](int n) { zahlKlick(n); }));
    auto* sterne = platform::sternReihe(gewinn, stZahl_, 26, 24, [this](int n) { sternKlick(n); });
    sterne->addStretch();
    gg->addLayout(sterne);
    auto* plaetze = new QHBoxLayout;
    // Seven places show the entered numbers. Place 7 has black text for the extra number, and
    // spielLayout recolours places for stars or a dream number.
    for (int i = 1; i <= 7; ++i) {
        zah_[i] = platform::neuesLabel(gewinn, platform::indexName("Zah", i), QString());
        zah_[i]->setFixedSize(30, 30);
        zah_[i]->setAlignment(Qt::AlignCenter);
        zah_[i]->setStyleSheet(kBallStil.arg(kBallWeiss, i == 7 ? QStringLiteral("black") : QStringLiteral("#0000c0")));
        plaetze->addWidget(zah_[i]);
    }
    zahlleeren_ = platform::neuerKnopf(gewinn, QStringLiteral("zahlleeren"), QStringLiteral("L"));
    zahlleeren_->setToolTip(QStringLiteral("löscht die letzte Zahl"));
    zahlleeren_->setFixedWidth(28);
    connect(zahlleeren_, &QPushButton::clicked, this, [this] {
        // Removes the most recently entered number, and only while entry is on.
        if (!eingabeAktiv_)
            return;
        zahlen_.letzteEntfernen();
        zahlenAktualisieren();
    });
    plaetze->addWidget(zahlleeren_);
    leer_ = platform::neuerKnopf(gewinn, QStringLiteral("leer"), QStringLiteral("leeren"));
    leer_->setToolTip(QStringLiteral("leert das gesamte Bild"));
    connect(leer_, &QPushButton::clicked, this, &Form2::formLeeren);
    plaetze->addWidget(leer_);
    plaetze->addStretch();
    gg->addLayout(plaetze);
    mitte->addWidget(gewinn);

    // Page 0 holds the Joker digits and page 1 the game picture with the bonus box; spielLayout
    // picks one page per game.
    jokerStapel_ = new QStackedWidget(this);
    auto* jokerFrame = new QGroupBox(QStringLiteral("Joker-Zahlen"), jokerStapel_);
    jokerFrame->setObjectName(QStringLiteral("Frame3"));
    auto* jg = new QGridLayout(jokerFrame);
    for (int d = 0; d <= 9; ++d) {
        jokerTasten_[d] = platform::neuerKnopf(jokerFrame, platform::indexName("Joker", d), QString::number(d));
        jokerTasten_[d]->setFixedSize(28, 24);
        connect(jokerTasten_[d], &QPushButton::clicked, this, [this, d] { jokerKlick(d); });
        jg->addWidget(jokerTasten_[d], 0, d);
    }
    for (int i = 1; i <= 6; ++i) {
        // Six places show the Joker digits in order.
        jok_[i] = platform::neuesLabel(jokerFrame, platform::indexName("Jok", i), QString());
        jok_[i]->setFixedSize(28, 26);
        jok_[i]->setAlignment(Qt::AlignCenter);
        jok_[i]->setFrameShape(QFrame::Box);
        jg->addWidget(jok_[i], 1, i - 1);
    }
    jokerleeren_ = platform::neuerKnopf(jokerFrame, QStringLiteral("jokerleeren"), QStringLiteral("L"));
    jokerleeren_->setToolTip(QStringLiteral("löscht den Joker"));
    jokerleeren_->setFixedWidth(28);
    connect(jokerleeren_, &QPushButton::clicked, this, [this] {
        joker_.leeren();
        zahlenAktualisieren();
    });
    jg->addWidget(jokerleeren_, 1, 7);
    jg->setColumnStretch(10, 1);
    jokerStapel_->addWidget(jokerFrame);

    frame8_ = new QFrame(jokerStapel_);
    frame8_->setObjectName(QStringLiteral("Frame8"));
    frame8_->setFrameShape(QFrame::StyledPanel);
    auto* f8 = new QVBoxLayout(frame8_);
    frame8Bild_ = platform::neuesLabel(frame8_, QStringLiteral("Image3"), QString());
    frame8Bild_->setAlignment(Qt::AlignCenter);
    f8->addWidget(frame8Bild_);
    frame6_ = new QFrame(frame8_);
    frame6_->setObjectName(QStringLiteral("Frame6"));
    auto* f6 = new QHBoxLayout(frame6_);
    f6->addWidget(platform::neuesLabel(frame6_, QStringLiteral("Label4"), QStringLiteral("Österr. Bonus")));
    bonusBox_ = new QLineEdit(frame6_);
    bonusBox_->setObjectName(QStringLiteral("Bonus"));
    bonusBox_->setMaxLength(12); // ten digits; twelve while the masked number stands in it
    // Spaces are allowed because the formatted bonus number can stand in the box; bonusTaste
    // strips them again on Enter.
    bonusBox_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), bonusBox_));
    bonusBox_->installEventFilter(this);
    f6->addWidget(bonusBox_);
    f8->addWidget(frame6_);
    jokerStapel_->addWidget(frame8_);
    mitte->addWidget(jokerStapel_);
    mitte->addStretch();
}

// Right: the prize table.
void Form2::quotenBauen(QBoxLayout* oben)
{
    frame4_ = new QGroupBox(this);
    frame4_->setObjectName(QStringLiteral("Frame4"));
    oben->addWidget(frame4_);
    auto* fg = new QGridLayout(frame4_);
    check1_ = new QCheckBox(frame4_);
    check1_->setObjectName(QStringLiteral("Check1"));
    // Toggling the jackpot box switches the jackpot picture at once.
    connect(check1_, &QCheckBox::toggled, this, &Form2::jackpotBild);
    auto* jackpotZeile = new QHBoxLayout;
    jackpotZeile->addWidget(check1_);
    jackpotZeile->addWidget(platform::neuesLabel(frame4_, platform::indexName("Label1", 3), QStringLiteral("Jackpot")));
    jackpotZeile->addWidget(platform::neuesLabel(frame4_, platform::indexName("Label18", 0), QStringLiteral("(Rang 1)")));
    jackpotBild_ = platform::neuesLabel(frame4_, QStringLiteral("Image1"), QStringLiteral("JACKPOT"));
    jackpotBild_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    jackpotBild_->hide();
    jackpotZeile->addWidget(jackpotBild_);
    jackpotZeile->addStretch();
    fg->addLayout(jackpotZeile, 0, 0, 1, 4);
    fg->addWidget(platform::neuesLabel(frame4_, platform::indexName("Label1", 0), QStringLiteral("Rang")), 1, 0);
    kopfLinks_ = platform::neuesLabel(frame4_, platform::indexName("Label1", 1), ansichtName());
    fg->addWidget(kopfLinks_, 1, 1);
    rangRechts_ = platform::neuesLabel(frame4_, platform::indexName("Label1", 2), QStringLiteral("Rang"));
    fg->addWidget(rangRechts_, 1, 2);
    kopfRechts_ = platform::neuesLabel(frame4_, platform::indexName("Label2", 1), ansichtName());
    fg->addWidget(kopfRechts_, 1, 3);
    // The prize boxes are only created here; spielLayout puts the game's boxes into the grid rows.
    for (int b = 1; b <= kBoxen; ++b) {
        label18_[b] = platform::neuesLabel(frame4_, platform::indexName("Label18", b), QString());
        boxen_[b] = new QLineEdit(frame4_);
        boxen_[b]->setObjectName(boxName(b));
        boxen_[b]->setAlignment(Qt::AlignRight);
        boxen_[b]->setFixedWidth(120);
        boxen_[b]->setMaxLength(20);
        // Only digits, separators and spaces can be typed; boxLesen decides later whether the text
        // is a value.
        boxen_[b]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9., ]*")), boxen_[b]));
        boxen_[b]->installEventFilter(this);
    }
    frame5_ = new QFrame(frame4_);
    frame5_->setObjectName(QStringLiteral("Frame5"));
    frame5_->setFrameShape(QFrame::StyledPanel);
    auto* f5 = new QVBoxLayout(frame5_);
    spielName_ = platform::neuesLabel(frame5_, platform::indexName("Label2", 0), QString());
    spielName_->setAlignment(Qt::AlignCenter);
    spielName_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14pt;"));
    f5->addWidget(spielName_);
    // Shown by spielLayout only for games without an extra number or with a dream number, under
    // their right-hand rows.
    frame5_->hide();
    auto* knoepfe = new QHBoxLayout;
    treff_ = platform::neuerKnopf(frame4_, QStringLiteral("treff"), QStringLiteral("Treffer"));
    connect(treff_, &QPushButton::clicked, this, &Form2::treffKlick);
    speichern_ = platform::neuerKnopf(frame4_, QStringLiteral("speichern"), QStringLiteral("speichern"));
    connect(speichern_, &QPushButton::clicked, this, &Form2::speichernKlick);
    auto* enden = platform::neuerKnopf(frame4_, QStringLiteral("enden"), QStringLiteral("Startmenü"));
    // Closing also deletes the window, through WA_DeleteOnClose.
    connect(enden, &QPushButton::clicked, this, &QWidget::close);
    knoepfe->addWidget(treff_);
    knoepfe->addWidget(speichern_);
    knoepfe->addWidget(enden);
    fg->setRowStretch(10, 1);
    fg->addLayout(knoepfe, 11, 0, 1, 4);
}

void Form2::designZustand()
{
    speichern_->setEnabled(false);
    treff_->setEnabled(false);
    bonusBox_->setEnabled(false);
    check1_->setEnabled(false);
    // Star buttons start hidden and disabled, and number buttons above 45 start hidden;
    // spielLayout then shows the ones the game has.
    for (int n = 1; n <= 12; ++n) {
        stZahl_[n]->setEnabled(false);
        stZahl_[n]->hide();
    }
    for (int n = 46; n <= core::kGroessteZahl; ++n)
        zahl_[n]->hide();
    frame6_->hide();
    ansichtBeschriften();
}

void Form2::spielLayout()
{
    // The highest number comes from the current game, which at construction is spiel_.
    const int hoechste = core::modul().hoechsteZahl();
    for (int n = 1; n <= core::kGroessteZahl; ++n)
        zahl_[n]->setVisible(n <= hoechste);
    const int sterne = core::hoechsteTippExtra(spiel_);
    for (int n = 1; n <= sterne; ++n)
        stZahl_[n]->show();
    // Place 7 is hidden in games without an extra number.
    zah_[7]->setVisible(!core::ohneExtra(spiel_));
    if (core::hatSterne(spiel_)) {
        zah_[6]->setStyleSheet(kBallStil.arg(platform::kSternGelb, QStringLiteral("black")));
        zah_[7]->setStyleSheet(kBallStil.arg(platform::kSternGelb, QStringLiteral("black")));
    } else if (core::hatTraumzahl(spiel_)) {
        zah_[7]->setStyleSheet(kBallStil.arg(platform::kSternGelb, QStringLiteral("black")));
    }
    const bool bonusRunde = core::mitBonusZiehungen(spiel_);
    check2_->setVisible(bonusRunde);
    label20_->setVisible(bonusRunde);
    // Games with a Joker show its digits; all others show the picture page, whose bonus box row
    // appears only for star games.
    jokerStapel_->setCurrentIndex(core::mitJoker(spiel_) ? 0 : 1);
    frame6_->setVisible(core::hatSterne(spiel_));
    frame8Bild_->setText(core::hatSterne(spiel_) ? QStringLiteral("EuroMillionen") : core::ohneExtra(spiel_) ? QStringLiteral("Lotto Plus")
                                                                                      : QStringLiteral("EuroDreams"));
    flagge_->setPixmap(platform::flaggeBild(core::istEuro(spiel_), QSize(36, 24)));

    // prize rows: the game's rows in their columns, the others hidden
    auto* fg = static_cast<QGridLayout*>(frame4_->layout());
    // Rows 0 and 1 hold the jackpot line and the column heads, so prize rows start at row 2.
    int zeileLinks = 2;
    int zeileRechts = 2;
    for (int b = 1; b <= kBoxen; ++b) {
        label18_[b]->setText(zeilenText(spiel_, b));
        const bool sichtbar = boxSichtbar(spiel_, b);
        label18_[b]->setVisible(sichtbar);
        boxen_[b]->setVisible(sichtbar);
        if (!sichtbar)
            continue;
        const bool links = linkeSpalte(spiel_, b);
        // Each visible box takes the next free row of its own column, so the two columns fill
        // independently.
        int& zeile = links ? zeileLinks : zeileRechts;
        fg->addWidget(label18_[b], zeile, links ? 0 : 2);
        fg->addWidget(boxen_[b], zeile, links ? 1 : 3);
        ++zeile;
    }
    if (core::ohneExtra(spiel_) || core::hatTraumzahl(spiel_)) {
        spielName_->setText(core::ohneExtra(spiel_) ? QStringLiteral("LOTTO PLUS ") : QStringLiteral("EuroDreams"));
        // The game name goes under the last right-hand row, spanning three rows and both right
        // columns.
        fg->addWidget(frame5_, zeileRechts, 2, 3, 2);
        frame5_->show();
    }
    // Games without an extra number hide the right column heads.
    rangRechts_->setVisible(!core::ohneExtra(spiel_));
    kopfRechts_->setVisible(!core::ohneExtra(spiel_));
}

// ---------------------------------------------------------------------------
// events

namespace {
// Backspace empties the whole box (date and prize boxes).
bool rueckTasteLeert(QLineEdit* box, QEvent* e)
{
    // Backspace clears the box and is swallowed, so a box is never shortened by one character.
    if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Backspace)
        return false;
    box->clear();
    return true;
}
} // namespace

bool Form2::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // For date boxes, Backspace is handled first, then datumsTaste; a true result swallows the
    // event.
    if (objekt == tage_ || objekt == monat_ || objekt == jahr_)
        return rueckTasteLeert(static_cast<QLineEdit*>(objekt), ereignis)
            || datumsTaste(static_cast<QLineEdit*>(objekt), ereignis);
    if (objekt == bonusBox_)
        return bonusTaste(ereignis);
    for (int b = 1; b <= kBoxen; ++b)
        if (objekt == boxen_[b])
            return rueckTasteLeert(boxen_[b], ereignis) || boxTaste(b, ereignis);
    // Events of any other object take the usual path.
    return QWidget::eventFilter(objekt, ereignis);
}

bool Form2::event(QEvent* e)
{
    // On activation, the window takes over any change of the draw count made while it was
    // inactive.
    if (e->type() == QEvent::WindowActivate)
        dateiAenderungUebernehmen();
    return QWidget::event(e);
}

bool Form2::datumsTaste(QLineEdit* box, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter moves on only when the current box holds a value above 0; Enter in the year box
        // takes the date. Enter is always swallowed.
        if (platform::istEnter(k->key())) {
            if (box == tage_ && core::wertVon(tage_->text()) > 0)
                monat_->setFocus(Qt::TabFocusReason);
            else if (box == monat_ && core::wertVon(monat_->text()) > 0)
                jahr_->setFocus(Qt::TabFocusReason);
            else if (box == jahr_)
                datumNehmen();
            return true;
        }
        return platform::fremdeTaste(*k);
    }
    case QEvent::KeyRelease:
        // Arrow Up, on release, moves back one box; in the day box it is swallowed and does
        // nothing.
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Up) {
            if (box == jahr_)
                monat_->setFocus(Qt::TabFocusReason);
            else if (box == monat_)
                tage_->setFocus(Qt::TabFocusReason);
            return true;
        }
        return false;
    case QEvent::FocusIn:
        if (fensterwechsel(e))
            return false;
        // The month box cannot be entered before a day; focus is sent back instead. On entry, the
        // month box is filled with the current month and the year box with the current year, ready
        // to keep or overwrite.
        if (box == monat_) {
            if (core::wertVon(tage_->text()) < 1) {
                tage_->setFocus(Qt::OtherFocusReason);
                return true;
            }
            monat_->setText(core::formatMaske(QDate::currentDate().month(), QStringLiteral("0#")));
        } else if (box == jahr_) {
            if (core::wertVon(monat_->text()) < 1) {
                monat_->setFocus(Qt::OtherFocusReason);
                return true;
            }
            jahr_->setText(QString::number(QDate::currentDate().year()));
        }
        return false;
    case QEvent::FocusOut:
        if (fensterwechsel(e))
            return false;
        if (box == jahr_) {
            // On leaving, a year shorter than four digits is cleared, and a day or month is
            // rewritten through the mask "0#".
            if (jahr_->text().size() < 4)
                jahr_->clear();
        } else if (!box->text().isEmpty()) {
            box->setText(core::formatMaske(static_cast<int>(core::wertVon(box->text())), QStringLiteral("0#")));
        }
        return false;
    default:
        return false;
    }
}

void Form2::tageGeaendert()
{
    const QString t = tage_->text();
    // A value over 31, or the text "00", clears the box. A single "0" stays so that "05" can be
    // typed, while a typed "35" is cleared at its second digit.
    if (core::wertVon(t) > 31 || t == QLatin1String("00"))
        tage_->clear();
    // The delete button depends on the day box, so its state is renewed with each change.
    loeschenFreigeben();
}

void Form2::monatGeaendert()
{
    const QString t = monat_->text();
    // Months follow the same rule: a value above 12, or "00", clears the box.
    if (core::wertVon(t) > 12 || t == QLatin1String("00"))
        monat_->clear();
}

void Form2::jahrGeaendert()
{
    // A short prefix such as "20" passes because its value is small; only a value above
    // hoechstesJahr_, which the file and today's date set, clears the box.
    if (core::wertVon(jahr_->text()) > hoechstesJahr_)
        jahr_->clear();
}

void Form2::datumsboxenAktiv(bool an)
{
    tage_->setEnabled(an);
    monat_->setEnabled(an);
    jahr_->setEnabled(an);
}

void Form2::datumNehmen()
{
    const GetipptesDatum d = datumPruefen(tage_->text(), monat_->text(), jahr_->text());
    // An incomplete year clears only the year box, with no message, so the user types it again.
    if (d.fehler == DatumFehler::JahrUnvollstaendig) {
        jahr_->clear();
        return;
    }
    if (d.fehler != DatumFehler::Keiner) {
        // An impossible date or a year the files cannot hold is refused, never taken.
        platform::meldung(platform::Error, datumsFehlerText(d.lang));
        formLeeren();
        return;
    }
    // With a file closed the typed date stays: nothing can be entered until a restart.
    if (!gebunden(kNichtBearbeitbar))
        return;
    core::Module1& m = core::modul();
    // A FileError while filing the date ends the program through fehlerBeenden.
    try {
        datum_ = d.kurz;
        const QString wochentag = core::wochentagName(core::wochentag(d.datum));
        label9_->setText(wochentag);
        speichern_->setEnabled(true);
        leer_->setEnabled(true);
        datumsboxenAktiv(false);
        // Entry is switched on before the date is filed; each refused case below resets it through
        // formLeeren.
        sicht(1);
        // datumEinordnen files the date against the stored draws and the bonus-round box; its satz
        // is either the existing record or the number a new draw will get.
        const DatumsEinordnung o = datumEinordnen(m.ziehungen, spiel_, d, check2_->isChecked());
        switch (o.art) {
        // An existing draw is loaded for change and the bonus-round box is locked.
        case Datumsart::Vorhanden:
            label15_->setText(kAendern);
            modus_ = Modus::Aendern;
            check2_->setEnabled(false);
            zahlen_.sterneFreigeben();
            anzeigen(o.satz);
            break;
        case Datumsart::FalscherWochentag:
            platform::meldung(platform::Error, datumsFehlerText(wochentag));
            formLeeren();
            return;
        case Datumsart::VorLetzterZiehung:
            check2_->setEnabled(false);
            platform::meldung(platform::Error,
                              QStringLiteral("Eine neue Ziehung kann nur nach der letzten Ziehung vom")
                                  + letzteEingabeText(m.ziehungLesen(anzahl_).datum())
                                  + QStringLiteral(" angelegt werden. "));
            formLeeren();
            return;
        // A new draw keeps the empty entry; satz_ becomes the record it will be written to, which
        // satzspeichern checks again.
        case Datumsart::Neu:
            check2_->setEnabled(false);
            label15_->setText(kAnlegen);
            modus_ = Modus::Anlegen;
            label5_->setText(QString::number(core::kalenderwoche(d.datum)));
            satz_ = o.satz;
            break;
        }
        // The window no longer stands for the draw it was opened with.
        m.anzeigeZiehung = 0;
    } catch (const core::FileError& f) {
        platform::fehlerBeenden(f);
    }
}

// ---------------------------------------------------------------------------
// numbers, extra numbers, Joker and bonus number

void Form2::sicht(int m)
{
    // A value of 1 switches entry on and any other value (2 is used) switches it off.
    // zahlenAktualisieren comes last because the number buttons depend on eingabeAktiv_.
    eingabeAktiv_ = m == 1;
    for (int d = 0; d <= 9; ++d)
        jokerTasten_[d]->setEnabled(eingabeAktiv_);
    for (int b = 1; b <= kBoxen; ++b)
        boxen_[b]->setEnabled(eingabeAktiv_);
    leer_->setEnabled(eingabeAktiv_);
    zahlleeren_->setEnabled(eingabeAktiv_);
    jokerleeren_->setEnabled(eingabeAktiv_);
    check1_->setEnabled(eingabeAktiv_);
    bonusBox_->setEnabled(eingabeAktiv_);
    zahlenAktualisieren();
}

void Form2::anzeigen(int n)
{
    core::Module1& m = core::modul();
    treff_->setEnabled(true);
    // gezeigt_ names the draw a view switch reloads, and satz_ the record a save writes.
    gezeigt_ = n;
    satz_ = n;
    core::Zahlen z;
    m.zahlenLesen(n, z);
    const core::DrawRecord r = m.ziehungSatz;
    const QDate d = r.datum();
    label5_->setText(core::wocheText(d));
    // The jackpot box is only set here, never cleared.
    if (r.jackpot == "1")
        check1_->setChecked(true);
    zahlen_.ziehungSetzen(r);
    if (core::hatSterne(spiel_)) {
        // Star games keep the bonus number in a quota slot scaled by kCurrencyFaktor; a value of 0
        // shows an empty box.
        const core::Currency nummer = r.quotas[core::kBonusNummerSlot] / core::kCurrencyFaktor;
        bonus_ = nummer > 0 ? QString::number(nummer) : QString();
        bonusZeigen();
    }
    joker_.setzen(r.joker);
    zahlenAktualisieren();
    // The boxes are filled with the stored quotas under the quota mask.
    boxenZeigen(r.quotas, Maske::quoteGezeigt);
}

void Form2::zahlfehler(int n)
{
    platform::meldung(platform::Error, core::StandardMessage::bereitsAusgewaehlt(n));
}

void Form2::zahlKlick(int n)
{
    // A click outside entry, or on a number already placed, does nothing. Any other refusal comes
    // back from zahlen_.zahlKlick as the number to report.
    if (!eingabeAktiv_ || zahlen_.zahlBelegt(n))
        return;
    if (const int fehler = zahlen_.zahlKlick(n)) {
        zahlfehler(fehler);
        return;
    }
    zahlenAktualisieren();
    // Lotto Plus has no extra number and no Joker: its entry goes on with the quotas.
    if (core::ohneExtra(spiel_) && zahlen_.anzahl() == 6)
        boxFokus(1);
}

void Form2::sternKlick(int n)
{
    // There is no entry check here, because star buttons are enabled only where zahlen_.sternAktiv
    // allows. A refused star is reported, and the display renews either way.
    const int fehler = zahlen_.sternKlick(n);
    if (fehler > 0)
        zahlfehler(fehler);
    zahlenAktualisieren();
}

void Form2::jokerKlick(int d)
{
    if (!eingabeAktiv_)
        return;
    // A digit that joker_ refuses is reported through zahlfehler.
    if (!joker_.ziffer(d)) {
        zahlfehler(6);
        return;
    }
    zahlenAktualisieren();
}

void Form2::zahlenAktualisieren()
{
    // A place holding 0 shows empty.
    for (int i = 1; i <= 7; ++i)
        zah_[i]->setText(zahlen_.platz(i) > 0 ? QString::number(zahlen_.platz(i)) : QString());
    // The window's own game, not the current one: a game switch must not change its buttons.
    const core::GameProfile* p = core::profil(spiel_);
    const int hoechste = p ? p->highestNumber : 0;
    // A number button works only during entry, inside the game's range and while the number is
    // unused.
    for (int n = 1; n <= core::kGroessteZahl; ++n)
        zahl_[n]->setEnabled(eingabeAktiv_ && n <= hoechste && !zahlen_.zahlBelegt(n));
    for (int n = 1; n <= 12; ++n)
        stZahl_[n]->setEnabled(zahlen_.sternAktiv(n));
    // Joker places show the digits 0 to 9; a negative value marks an empty place.
    for (int i = 1; i <= 6; ++i)
        jok_[i]->setText(joker_.platz(i) >= 0 ? QString::number(joker_.platz(i)) : QString());
}

bool Form2::bonusTaste(QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        // Entering the box empties it, so the number is typed afresh.
        if (!fensterwechsel(e))
            bonusBox_->clear();
        return false;
    case QEvent::FocusOut:
        if (!fensterwechsel(e))
            bonusZeigen(); // a number typed without Enter is not taken
        return false;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (platform::istEnter(k->key())) {
            // Spaces are stripped, and exactly ten digits are taken; anything else empties bonus_.
            // For example, "12345 67890" is kept and "12345" dropped. Focus then goes to the first
            // prize box.
            QString t = bonusBox_->text();
            t.remove(u' ');
            bonus_ = t.size() == 10 ? t : QString();
            bonusZeigen();
            boxFokus(1);
            return true;
        }
        // Backspace is swallowed, so a correction means typing the whole number again after
        // re-entering the box.
        if (k->key() == Qt::Key_Backspace)
            return true;
        if (platform::fremdeTaste(*k))
            return true;
        // A digit beyond the tenth is swallowed unless it replaces selected text.
        if (!k->text().isEmpty() && k->text()[0].isDigit() && !bonusBox_->hasSelectedText()
            && bonusBox_->text().size() >= 10)
            return true;
        return false;
    }
    default:
        return false;
    }
}

void Form2::bonusZeigen()
{
    // An empty bonus_ shows an empty box; any other value is shown through Maske::bonus.
    bonusBox_->setText(bonus_.isEmpty() ? QString() : core::formatMaske(core::wertVon(bonus_), Maske::bonus));
}

// ---------------------------------------------------------------------------
// prize table

bool Form2::boxTaste(int b, QEvent* e)
{
    QLineEdit* box = boxen_[b];
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (platform::istEnter(k->key())) {
            // Enter and Up move along boxNachEnter and boxNachOben, both given whether rank 1 is
            // locked.
            boxFokus(boxNachEnter(spiel_, b, rangEinsGesperrt()));
            return true;
        }
        return platform::fremdeTaste(*k, u",");
    }
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Up) {
            boxFokus(boxNachOben(spiel_, b, rangEinsGesperrt()));
            return true;
        }
        return false;
    case QEvent::FocusOut:
        if (!box->text().isEmpty()) {
            // A refused text stays as typed, so that the save can name what is wrong.
            const BoxEingabe eingabe = boxLesen(box->text(), trefferAnsicht_);
            // A valid value is rewritten in the leaving mask of the current view.
            if (eingabe.fehler == BoxFehler::Keiner)
                box->setText(core::formatMaske(core::currencyZuWert(eingabe.wert),
                                               trefferAnsicht_ ? Maske::trefferVerlassen : Maske::quoteVerlassen));
        }
        return false;
    default:
        return false;
    }
}

void Form2::boxFokus(int b)
{
    // A number outside 1..kBoxen, or a disabled box, leaves the focus where it is.
    if (b >= 1 && b <= kBoxen && boxen_[b]->isEnabled())
        boxen_[b]->setFocus(Qt::TabFocusReason);
}

void Form2::boxenZeigen(const std::array<core::Currency, core::kQuotaSlots + 1>& werte, const QString& maske)
{
    // Hidden rows are filled too; a save only takes the rows the game shows.
    for (int b = 1; b <= kBoxen; ++b) {
        // boxSlot picks box b's slot in the record's array of kQuotaSlots + 1 values.
        boxen_[b]->setText(boxText(werte[boxSlot(spiel_, b)], maske));
        gezeigteWerte_[b] = boxLesen(boxen_[b]->text(), trefferAnsicht_).wert; // as shown, rounded by the mask
    }
}

bool Form2::ungespeicherteWerte() const
{
    // Only visible boxes count. A text that does not read as a value, or whose value differs from
    // the one loaded, is unsaved input.
    for (int b = 1; b <= kBoxen; ++b) {
        if (!boxSichtbar(spiel_, b))
            continue;
        const BoxEingabe eingabe = boxLesen(boxen_[b]->text(), trefferAnsicht_);
        if (eingabe.fehler != BoxFehler::Keiner || eingabe.wert != gezeigteWerte_[b])
            return true;
    }
    return false;
}

bool Form2::rangEinsGesperrt() const
{
    // Rank 1 is locked only in the winners view with the jackpot box checked.
    return trefferAnsicht_ && check1_->isChecked();
}

QString Form2::ansichtName() const
{
    return trefferAnsicht_ ? QStringLiteral("Treffer") : QStringLiteral("Quoten");
}

void Form2::ansichtBeschriften()
{
    const QString kopf = ansichtName();
    // The Treffer button always names the other view.
    treff_->setText(trefferAnsicht_ ? QStringLiteral("Quoten") : QStringLiteral("Treffer"));
    kopfLinks_->setText(kopf);
    kopfRechts_->setText(kopf);
    frame4_->setTitle(trefferAnsicht_ ? QStringLiteral("Anzahl der Treffer ") : QStringLiteral("Auszahlungsquoten in Euro"));
}

void Form2::treffKlick()
{
    // A switch needs a loaded draw and bound files.
    if (gezeigt_ < 1 || !gebunden(kNichtBearbeitbar))
        return;
    if (ungespeicherteWerte()) {
        // The switch reloads the boxes from the file: typed values would be gone.
        const int antwort = platform::meldung(
            platform::QuestionCancel, QStringLiteral("Die eingegebenen ") + ansichtName()
                                          + QStringLiteral(" sind noch nicht gespeichert.\r\n"
                                                           "Wollen Sie sie vor dem Wechsel speichern "));
        // Cancel keeps the view; Yes saves first and stays if the check or the save fails; No
        // drops the typed values.
        if (antwort == platform::Cancel)
            return;
        if (antwort == platform::Yes) {
            BoxWerte werte{};
            if (!eingabePruefen(werte) || !satzspeichern(werte))
                return;
        }
    }
    core::Module1& m = core::modul();
    // The new view reloads the shown draw from the file, either its winners or its quotas.
    trefferAnsicht_ = !trefferAnsicht_;
    ansichtBeschriften();
    if (trefferAnsicht_) {
        // The jackpot box can only change in the quota view.
        check1_->setEnabled(false);
        boxenZeigen(m.trefferLesen(gezeigt_).winners, Maske::trefferAnsicht);
    } else {
        check1_->setEnabled(eingabeAktiv_);
        boxenZeigen(m.ziehungLesen(gezeigt_).quotas, Maske::quoteAnsicht);
    }
    // With rank 1 locked, its box shows 0 and counts as a loaded 0, so it is no unsaved change;
    // focus goes to the first open box.
    if (rangEinsGesperrt()) {
        boxen_[1]->setText(QStringLiteral("0"));
        gezeigteWerte_[1] = 0;
        boxen_[1]->setEnabled(false);
        boxFokus(ersteBox(spiel_, true));
    } else {
        // Otherwise, rank 1 follows the entry state.
        boxen_[1]->setEnabled(eingabeAktiv_);
        boxFokus(1);
    }
}

void Form2::jackpotBild()
{
    const bool an = check1_->isChecked();
    // Star games show the jackpot in the picture on the bonus page; other games show it in the red
    // label beside the box.
    if (core::hatSterne(spiel_)) {
        frame8Bild_->setText(an ? QStringLiteral("JACKPOT") : QStringLiteral("EuroMillionen"));
        frame8Bild_->setStyleSheet(an ? QStringLiteral("color: red; font-weight: bold;") : QString());
    } else {
        jackpotBild_->setVisible(an);
    }
}

bool Form2::eingabePruefen(BoxWerte& werte)
{
    // First: no input can mend a closed file or a changed one.
    if (!gebunden(kNichtGespeichert))
        return false;
    // Fewer numbers than the game requires are refused.
    if (zahlen_.anzahl() < zahlen_.mindestens()) {
        platform::meldung(platform::Error, kFehlerhafteEingabe);
        return false;
    }
    const int jokerZiffern = static_cast<int>(joker_.text().size());
    // A Joker is optional, but once begun it needs all six digits, so one to five digits are
    // refused.
    if (core::mitJoker(spiel_) && jokerZiffern > 0 && jokerZiffern < 6) {
        platform::meldung(platform::Error, QStringLiteral("Die Joker-Zahl muss sechs Ziffern haben. "));
        return false;
    }
    // The first visible box that does not read as a value is named by the first word of its row
    // text and gets the focus. Hidden boxes keep the zero of the caller's BoxWerte{}.
    for (int b = 1; b <= kBoxen; ++b) {
        if (!boxSichtbar(spiel_, b))
            continue;
        const BoxEingabe eingabe = boxLesen(boxen_[b]->text(), trefferAnsicht_);
        if (eingabe.fehler != BoxFehler::Keiner) {
            platform::meldung(platform::Error,
                              boxFehlerText(eingabe.fehler, zeilenText(spiel_, b).section(u' ', 0, 0), trefferAnsicht_));
            boxFokus(b);
            return false;
        }
        werte[b] = eingabe.wert;
    }
    return true;
}

void Form2::speichernKlick()
{
    BoxWerte werte{};
    if (!eingabePruefen(werte))
        return;
    // The question names the view being saved and the kind of save.
    const QString frage = QStringLiteral("Wollen Sie diese Daten (Zahlen + ") + ansichtName()
        + QStringLiteral(") wirklich") + (modus_ == Modus::Anlegen ? kAnlegen : modus_ == Modus::Aendern ? kAendern : QString());
    if (platform::meldung(platform::Question, frage) != platform::Yes)
        return;
    if (!satzspeichern(werte))
        return;
    // After a new draw, the file holds one more record. anzahl_ is taken again so that the next
    // gebunden passes, and the form empties for the next draw; a change closes the window instead.
    if (modus_ == Modus::Anlegen) {
        dateiStandUebernehmen();
        letzteEingabeZeigen();
        core::modul().nachDateiAenderung();
        formLeeren();
    } else {
        close();
    }
}

bool Form2::satzspeichern(const BoxWerte& boxen)
{
    // Both files are open: every caller checked the input with eingabePruefen first.
    core::Module1& m = core::modul();
    const int n = satz_;
    // A record n within the stored draws is read afresh from the file.
    const bool vorhanden = n >= 1 && n <= m.anzahlZiehungen();
    // The save builds on the record as stored now, never on a shared buffer.
    core::DrawRecord gespeichert;
    if (vorhanden)
        gespeichert = core::DrawRecord::decode(m.ziehungen.lesen(n));
    // Anlegen must write right after the last record, so with 120 draws stored only satz_ 121
    // passes. Aendern needs the record still to exist and to carry the date text datum_.
    const bool passt = modus_ == Modus::Anlegen ? n == m.anzahlZiehungen() + 1
                                                : vorhanden && core::ansiZuText(gespeichert.drawDate) == datum_;
    if (!passt) {
        platform::meldung(platform::Error, kDateiGeaendert);
        return false;
    }
    try {
        // The winners view writes a winners record built from the stored one and the boxes; the
        // quota view writes the draw record.
        if (trefferAnsicht_) {
            const core::WinnersRecord neu = trefferBauen(spiel_, m.trefferLesen(n), boxen);
            if (core::hatTraumzahl(spiel_)) {
                // The rents of the draw record follow the winners: both records or neither.
                renteEintragen(spiel_, gespeichert, neu);
                m.ziehungMitTrefferSchreiben(n, gespeichert, neu);
            } else {
                m.trefferSchreiben(n, neu);
            }
        } else {
            // The draw record is built from the entered numbers, Joker, jackpot, quota boxes and
            // bonus number, on top of the stored record or, for a new draw, on none; the stored
            // winners record is passed along.
            ZiehungsEingabe e;
            e.datum = datum_;
            for (int i = 1; i <= 7; ++i)
                e.zah[i] = zahlen_.platz(i);
            e.joker = joker_.text();
            e.jackpot = check1_->isChecked();
            e.quoten = boxen;
            e.bonus = bonus_;
            const core::WinnersRecord treffer = m.trefferLesen(n);
            m.ziehungSchreiben(n, ziehungBauen(spiel_, vorhanden ? &gespeichert : nullptr, e, treffer));
        }
    } catch (const core::FileError& f) {
        // A failed write is reported and returns false, leaving the window's input as it was.
        platform::nichtGespeichert(kNichtGespeichert, QString::fromUtf8(f.what()));
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// "letzte Eingabe" and deleting the last draws

void Form2::letzteEingabeZeigen()
{
    core::Module1& m = core::modul();
    // After a game switch, this window shows no draws of the new game.
    const int anzahl = m.spielArt == spiel_ ? m.anzahlZiehungen() : 0;
    // A closed draws file shows no draw: not "none stored" while the draws are on disk.
    const bool zu = m.spielArt == spiel_ && !m.ziehungen.offen();
    label6_->setText(anzahl > 0 ? letzteEingabeText(m.ziehungLesen(anzahl).datum())
                     : zu       ? QStringLiteral(" Ziehungsdatei nicht geöffnet")
                                : QStringLiteral(" keine Ziehung gespeichert"));
    // The chosen count is kept, by its data, while it is still offered; otherwise the first item
    // is chosen.
    const QVariant gewaehlt = combo1_->currentData();
    combo1_->clear();
    for (const QString& n : loeschAnzahlen(anzahl))
        combo1_->addItem(n, n.toInt());
    const int i = gewaehlt.isValid() ? combo1_->findData(gewaehlt) : -1;
    combo1_->setCurrentIndex(i >= 0 ? i : 0);
    loeschenFreigeben();
}

void Form2::dateiAenderungUebernehmen()
{
    const core::Module1& m = core::modul();
    // Only a change in this game's draw count matters.
    if (m.spielArt != spiel_ || m.anzahlZiehungen() == anzahl_)
        return;
    if (modus_ == Modus::Keiner) // nothing entered yet that a save would write into the old file
        dateiStandUebernehmen();
    // The last-entry line and the delete counts follow the file in any case.
    letzteEingabeZeigen();
}

void Form2::dateiStandUebernehmen()
{
    const core::Module1& m = core::modul();
    anzahl_ = m.anzahlZiehungen();
    // hoechstesJahr_ sets the limit for the year box.
    hoechstesJahr_ = hoechstesJahr(m.ziehungen, QDate::currentDate());
}

void Form2::loeschenFreigeben()
{
    // Offered only while the day box is empty or 0, so a deletion never mixes with a draw being
    // entered.
    if (loeschen_ && combo1_)
        // A closed file shows no draws, but a click says why nothing can be deleted.
        loeschen_->setEnabled(core::wertVon(tage_->text()) == 0
                              && (combo1_->count() > 0 || !core::modul().dateienNichtOffen().isEmpty()));
}

void Form2::loeschenKlick()
{
    if (!gebunden(kNichtGeloescht) || combo1_->count() == 0)
        return;
    // The count comes from the item's data, not from its text.
    const int anzahl = combo1_->currentData().toInt();
    if (platform::meldung(platform::Question, QStringLiteral("Wollen Sie die letzte(n) ") + QString::number(anzahl)
                                                  + QStringLiteral(" Ziehung(en) wirklich löschen "))
        != platform::Yes)
        return;
    // The form is emptied first, so no draw stays shown in it.
    formLeeren();
    QString fehler;
    bool geloescht = false;
    platform::sanduhr(1);
    // letzteZiehungenLoeschen reports in geloescht whether the deletion itself went through, even
    // when it returns false.
    const bool gut = letzteZiehungenLoeschen(anzahl, &fehler, &geloescht);
    platform::sanduhr(2);
    // File state is taken again whatever the result, because the files may have changed before a
    // failure.
    dateiStandUebernehmen();
    letzteEingabeZeigen();
    if (!gut) {
        const QString was = geloescht ? kGeloeschtNichtGeoeffnet : kNichtGeloescht;
        platform::meldung(platform::Error, was + QStringLiteral("\r\n") + fehler + u' ');
    }
}

// ---------------------------------------------------------------------------

void Form2::formLeeren()
{
    speichern_->setEnabled(false);
    datumsboxenAktiv(true);
    tage_->clear();
    monat_->clear();
    jahr_->clear();
    sicht(2);
    check1_->setChecked(false);
    label9_->clear();
    label5_->clear();
    label15_->clear();
    // Back to the start state: no mode, quota view, no draw shown, cursor in the day box.
    modus_ = Modus::Keiner;
    trefferAnsicht_ = false;
    ansichtBeschriften();
    treff_->setEnabled(false);
    zahlen_.leeren();
    joker_.leeren();
    for (int b = 1; b <= kBoxen; ++b)
        boxen_[b]->clear();
    bonus_.clear();
    bonusBox_->clear();
    gezeigt_ = 0;
    zahlenAktualisieren();
    core::modul().anzeigeZiehung = 0;
    tage_->setFocus();
}

bool Form2::gebunden(const QString& was)
{
    const core::Module1& m = core::modul();
    // spielGewechseltMelden reports a game switch itself; the other checks report with `was` or
    // with kDateiGeaendert.
    if (platform::spielGewechseltMelden(spiel_))
        return false;
    // A closed file reads as empty: nothing may be built on it or written beside it.
    if (const QString zu = m.dateienNichtOffen(); !zu.isEmpty()) {
        platform::nichtGespeichert(was, zu);
        return false;
    }
    // A draw count that differs from anzahl_ means the files changed after the window took their
    // state.
    if (m.anzahlZiehungen() != anzahl_) {
        platform::meldung(platform::Error, kDateiGeaendert);
        return false;
    }
    return true;
}

} // namespace draws
