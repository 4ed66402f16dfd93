/*
 * The main window builds a header (game title, flags and colour bars), a notice frame, a clock
 * line and a menu bar from the tables in app/menue.cpp, then runs start-up and game switches
 * against core::modul(). starten must run before the window is used. Only after it sets laeuft_
 * does the scroll bar's valueChanged reach spielWechsel, so the values set in the constructor
 * switch nothing. Each successful switch recolours the header through ausseheSetzen and re-enables
 * menu items through menueAktualisieren. A file error either rolls the scroll bar back or ends the
 * program through dateiFehler.
 */
#include "app/form1.h"

#include "platform/flaggen.h"
#include "app/form44.h"
#include "app/menue.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/restdateien.h"
#include "core/routines.h"
#include "core/version.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tastenhalten.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace app {

namespace {

// The game's scroll bar. A refused switch shows its box while the mouse still
// holds an arrow or the thumb: the release then goes to the box, and the
// arrow's repeat would ask for the switch again and again under it.
class Spielleiste : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    // Clears the pending arrow repeat and the pressed state of the thumb. spielWechsel calls this
    // only while rolling back a refused switch, under a signal blocker, so that the message box it
    // shows next is not followed by further repeated switch requests.
    void loslassen()
    {
        setRepeatAction(SliderNoAction);
        setSliderDown(false);
    }
};

// Sets the background colour, and the text colour only when vorne is valid. Auto-fill is switched
// on because a QLabel does not paint its Window colour otherwise.
void farbe(QLabel* l, const QColor& hinten, const QColor& vorne = QColor())
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, hinten);
    if (vorne.isValid())
        pal.setColor(QPalette::WindowText, vorne);
    l->setAutoFillBackground(true);
    l->setPalette(pal);
}

// The look of one game: the colour of the two thin bars, the background and text colours of the
// big title, and the title and subtitle texts.
struct Aussehen {
    QColor balken, hinten, vorne;
    const char16_t* name;
    const char16_t* untertitel;
};

// spiel is a 1-based game number. clamp maps values out of range onto the first or last row: 0
// gives tabelle[0] and 7 gives tabelle[3]. The static_assert checks only that there is one row per
// game profile, not that the order matches.
const Aussehen& aussehen(int spiel)
{
    static const Aussehen tabelle[] = {
        {Qt::red, Qt::white, Qt::red, u"6 aus 45", u"Das Lotto - Programm für Österreich "},
        {Qt::blue, Qt::yellow, Qt::blue, u"Euro-Lotto", u"Das Lotto - Programm für EuroMillionen "},
        {Qt::red, Qt::green, Qt::black, u"Lotto Plus", u"Das Lotto - Programm für Österreich "},
        {Qt::blue, Qt::white, Qt::blue, u"EuroDream", u"Das Lotto - Programm für EuroDreams "},
    };
    static_assert(std::size(tabelle) == core::kSpielProfile.size(), "one look per game");
    return tabelle[std::clamp(spiel, 1, static_cast<int>(std::size(tabelle))) - 1];
}

} // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("ZIFFERON   Version %1      - die Lotto-Software").arg(QLatin1String(core::kVersion)));
    // Form44 is registered here rather than in fensterlisteRegistrieren, with the flag true. This
    // happens before starten runs menueAktualisieren, so the Programm-Info item is enabled.
    platform::fensterRegistrieren(QStringLiteral("Form44"), [] { return new Form44; }, true);

    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);

    label9_ = platform::neuesLabel(mitte, QStringLiteral("Label9"), QStringLiteral("  6 aus 45  "));
    QFont gross = label9_->font();
    gross.setPointSize(gross.pointSize() * 2);
    gross.setBold(true);
    label9_->setFont(gross);
    label9_->setAlignment(Qt::AlignCenter);
    label4_ = platform::neuesLabel(mitte, QStringLiteral("Label4"), QStringLiteral("Das Lotto - Programm für Österreich"));
    label3_ = platform::neuesLabel(mitte, QStringLiteral("Label3"), QStringLiteral("Die Lotto-Software zur Optimierung der Gewinnchancen"));
    // Two thin bars above and below the header, red at first and recoloured by ausseheSetzen for
    // each game.
    for (int i = 0; i < 2; ++i) {
        label15_[i] = platform::neuesLabel(mitte, i == 0 ? QStringLiteral("Label15_0") : QStringLiteral("Label15_1"));
        label15_[i]->setFixedHeight(12);
        farbe(label15_[i], Qt::red);
    }
    // Index 1 holds the non-European flag and index 2 the European one, on both sides of the
    // title; slot 0 stays unused. All four stay hidden until ausseheSetzen shows the pair for the
    // current game.
    for (int i = 1; i <= 2; ++i) {
        const QPixmap bild = platform::flaggeBild(i == 2);
        picture1_[i] = platform::neuesLabel(mitte, i == 1 ? QStringLiteral("Picture1_1") : QStringLiteral("Picture1_2"));
        picture2_[i] = platform::neuesLabel(mitte, i == 1 ? QStringLiteral("Picture2_1") : QStringLiteral("Picture2_2"));
        picture1_[i]->setPixmap(bild);
        picture2_[i]->setPixmap(bild);
        picture1_[i]->hide();
        picture2_[i]->hide();
    }
    picture1_[0] = picture2_[0] = nullptr;

    vscroll1_ = new Spielleiste(Qt::Vertical, mitte);
    vscroll1_->setObjectName(QStringLiteral("VScroll1"));
    // The range runs from 1 to the number of game profiles, one step per game, so every value is a
    // game number as spielWechsel expects.
    vscroll1_->setRange(1, static_cast<int>(core::kSpielProfile.size()));
    vscroll1_->setSingleStep(1);
    vscroll1_->setPageStep(1);
    vscroll1_->setValue(1);
    vscroll1_->setToolTip(QStringLiteral("Spiel wechseln"));
    vscroll1_->setMinimumHeight(90);
    connect(vscroll1_, &QScrollBar::valueChanged, this, &Form1::spielWechsel);
    // Releasing a dragged thumb switches once more to the final position; a click
    // on the thumb that moved nothing switches nothing (it would reset the period).
    connect(vscroll1_, &QScrollBar::sliderPressed, this, [this] { wertBeimDruck_ = vscroll1_->value(); });
    connect(vscroll1_, &QScrollBar::sliderReleased, this, [this] {
        if (vscroll1_->value() != wertBeimDruck_)
            spielWechsel(vscroll1_->value());
    });

    label16_ = platform::neuesLabel(mitte, QStringLiteral("Label16"));
    label14_ = platform::neuesLabel(mitte, QStringLiteral("Label14"));

    // The notice frame. starten hides it when field textE of parameter record 4 reads "1", which
    // hinweisGeklickt writes when the box is ticked.
    frame1_ = platform::neuerRahmen(mitte, QStringLiteral("Frame1"));
    auto* notiz = platform::neuesLabel(frame1_, QStringLiteral("Label12_1"),
                        QStringLiteral("ZIFFERON ist urheberrechtlich geschützt. Die Weitergabe, Vervielfältigung "
                                       "oder Veränderung des Programms ist ohne Zustimmung des Herstellers nicht "
                                       "gestattet. Alle Angaben ohne Gewähr; Gewinne werden nicht garantiert."));
    notiz->setWordWrap(true);
    check1_ = platform::neuesKaestchen(frame1_, QStringLiteral("Check1"));
    auto* label13 = platform::neuesLabel(frame1_, QStringLiteral("Label13"), QStringLiteral("OK, nehme ich zur Kenntnis. Diese Info nicht mehr anzeigen"));
    label13->setBuddy(check1_);
    // clicked fires only on user input, so the programmatic setChecked in hinweisGeklickt's
    // rollback does not call the slot again.
    connect(check1_, &QCheckBox::clicked, this, &Form1::hinweisGeklickt);
    auto* hinweisZeile = new QHBoxLayout;
    hinweisZeile->addWidget(check1_);
    hinweisZeile->addWidget(label13, 1);
    auto* frameLayout = new QVBoxLayout(frame1_);
    frameLayout->addWidget(notiz);
    frameLayout->addLayout(hinweisZeile);

    auto* flaggenLinks = new QHBoxLayout;
    flaggenLinks->addWidget(picture1_[1]);
    flaggenLinks->addWidget(picture1_[2]);
    auto* flaggenRechts = new QHBoxLayout;
    flaggenRechts->addWidget(picture2_[1]);
    flaggenRechts->addWidget(picture2_[2]);
    // Header row: left flags, the title taking the spare width, right flags, then the game scroll
    // bar.
    auto* kopf = new QHBoxLayout;
    kopf->addLayout(flaggenLinks);
    kopf->addWidget(label9_, 1);
    kopf->addLayout(flaggenRechts);
    kopf->addWidget(vscroll1_);

    auto* uhrZeile = new QHBoxLayout;
    uhrZeile->addWidget(label14_);
    uhrZeile->addStretch(1);
    uhrZeile->addWidget(label16_);

    auto* layout = new QVBoxLayout(mitte);
    layout->addWidget(label15_[0]);
    layout->addLayout(kopf);
    layout->addWidget(label4_, 0, Qt::AlignHCenter);
    layout->addWidget(label3_, 0, Qt::AlignHCenter);
    layout->addWidget(label15_[1]);
    layout->addWidget(frame1_);
    layout->addStretch(1);
    layout->addLayout(uhrZeile);

    // One-second clock. starten calls uhrTick once directly and starts the timer only after a
    // successful start-up, so the timer stays stopped after a failed start.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &Form1::uhrTick);

    // Until menueAktualisieren first runs at the end of starten, every action keeps Qt's default
    // enabled state.
    menueAufbauen();
    resize(640, 420);
}

// Linear search over aktionen_ by object name; null entries for separators are skipped. A
// submenu's menuAction carries the submenu's control name, so it can be found too. Returns nullptr
// when no action has that name.
QAction* Form1::menueAktion(const QString& control) const
{
    for (QAction* a : aktionen_)
        if (a && a->objectName() == control)
            return a;
    return nullptr;
}

// For each top menu, walks the whole item table in order and takes the items whose menue field
// equals the top menu's control. aktionen_ stays index-aligned with menuePunkte(), and separator
// entries stay null. Items of level 1 go into the most recent submenu, and a separator closes it.
// Example: after "Ziehungen" come four level-1 items, then a separator, so the next item "preise"
// lands in the Daten menu itself.
void Form1::menueAufbauen()
{
    const auto& punkte = menuePunkte();
    aktionen_.resize(static_cast<int>(punkte.size()));
    for (const Hauptmenue& h : hauptmenues()) {
        QMenu* menue = menuBar()->addMenu(QString::fromUtf8(h.caption));
        menue->setObjectName(QString::fromUtf8(h.control));
        QMenu* unter = nullptr;
        for (int i = 0; i < static_cast<int>(punkte.size()); ++i) {
            const MenuePunkt& p = punkte[i];
            if (qstrcmp(p.menue, h.control) != 0)
                continue;
            if (p.aktion == Aktion::Trenner) {
                menue->addSeparator();
                unter = nullptr;
                continue;
            }
            if (p.aktion == Aktion::Untermenue) {
                unter = menue->addMenu(QString::fromUtf8(p.caption));
                unter->setObjectName(QString::fromUtf8(p.control));
                unter->menuAction()->setObjectName(QString::fromUtf8(p.control));
                aktionen_[i] = unter->menuAction();
                continue;
            }
            // A level-1 item with no open submenu falls back to the top menu.
            QMenu* ziel = p.ebene == 1 && unter ? unter : menue;
            QAction* a = ziel->addAction(QString::fromUtf8(p.caption));
            a->setObjectName(QString::fromUtf8(p.control));
            // The lambda captures the index, not the entry, so each click looks the item up again
            // and evaluates wirkung for the game that is current at click time.
            connect(a, &QAction::triggered, this, [this, i] { menueAusloesen(i); });
            aktionen_[i] = a;
        }
    }
}

// Items that open a window (Oeffnen, Modal, or Sonder with a window name) are enabled only while
// that name is registered. MeldungA, NichtVerfuegbar and Sonder items without a window (Ende,
// Handbuch, HomePage) stay enabled, so a click can still show their message. Submenu actions are
// left as they are.
void Form1::menueAktualisieren()
{
    const auto& punkte = menuePunkte();
    for (int i = 0; i < static_cast<int>(punkte.size()); ++i) {
        const MenuePunkt& p = punkte[i];
        QAction* a = aktionen_[i];
        if (!a || p.aktion == Aktion::Untermenue)
            continue;
        const Wirkung w = wirkung(p, core::modul().spielArt);
        bool an = true;
        if (w.art == Wirkung::Oeffnen || w.art == Wirkung::Modal || (w.art == Wirkung::Sonder && !w.fenster.isEmpty()))
            an = platform::fensterRegistriert(w.fenster);
        a->setEnabled(an);
    }
}

// Works in two stages. The Wirkung decides first, and only Sonder falls through to the item's own
// Aktion. Download shows an information message and then the window; Update opens its window only
// after a Yes.
void Form1::menueAusloesen(int index)
{
    const MenuePunkt& p = menuePunkte()[index];
    const Wirkung w = wirkung(p, core::modul().spielArt);
    switch (w.art) {
    case Wirkung::Oeffnen:
        platform::fensterZeigen(w.fenster);
        return;
    case Wirkung::Modal:
        platform::fensterModal(w.fenster);
        return;
    case Wirkung::MeldungA:
        platform::meldung(platform::Information, core::StandardMessage::nichtVerfuegbarSpiel);
        return;
    case Wirkung::NichtVerfuegbar:
        platform::nichtVerfuegbar();
        return;
    case Wirkung::Sonder:
        break;
    }
    switch (p.aktion) {
    case Aktion::Download:
        platform::meldung(platform::Information, core::StandardMessage::internetVerbindung);
        platform::fensterZeigen(w.fenster);
        break;
    case Aktion::Update:
        if (platform::meldung(platform::Question, core::StandardMessage::internetVerbunden) == platform::Yes)
            platform::fensterZeigen(w.fenster);
        break;
    case Aktion::Handbuch:
        // The manual is opened as Zifferon.pdf under the stored server base address, and only when
        // core::serverAdresseGueltig accepts that address; otherwise an error message points to
        // the notice window.
        if (platform::meldung(platform::Question, core::StandardMessage::internetVerbunden) == platform::Yes) {
            const QString basis = core::modul().serverBaseAddress();
            if (core::serverAdresseGueltig(basis))
                platform::shellOeffnen(QUrl(basis + QStringLiteral("/Zifferon.pdf")));
            else
                platform::meldung(platform::Error,
                                  QStringLiteral("Die Server-Adresse ist ungültig. Bitte unter Info - Hinweis korrigieren. "));
        }
        break;
    case Aktion::HomePage:
        platform::shellOeffnen(QUrl(core::homePageAdresse()));
        break;
    case Aktion::Ende:
        beenden();
        break;
    default:
        break;
    }
}

// Always returns false, so that callers can return its result directly as a failed start-up.
bool Form1::dateiFehler(const core::FileError& fehler)
{
    platform::fehlerBeenden(fehler);
    return false;
}

// The order matters. The opened folder is cleaned of leftover files before the game is loaded.
// laeuft_ is set before setValue, so a stored game other than 1 runs spielWechsel once; that run
// is counted in wechselAnzahl_. A stored game 1 changes no value and so runs no switch.
// programmBeendet then catches the case where that switch ended the program through dateiFehler.
bool Form1::starten(const QString& ordner)
{
    // From the start on: a key held when the first box opens is then known as held.
    platform::tastenVerfolgen();
    auto& m = core::modul();
    try {
        uhrTick();
        m.programmOeffnen(ordner);
        core::restDateienEntfernen(m.pfad(QString()));
        m.spielLaden();
        ausseheSetzen(m.spielArt);
        laeuft_ = true;
        // Another stored game runs the game switch inside the start-up.
        vscroll1_->setValue(m.spielArt);
        if (platform::programmBeendet())
            return false;
        frame1_->setVisible(core::feldLesen(m.parameterLesen(4).textE) != QLatin1String("1"));
        // Sets the period to all draws and lists it, after any switch, so that a switch during
        // start-up does not leave its own period in place.
        m.zeitraumAlle();
        m.auswahlSetzen(core::AllDraws);
        m.zeitraumListen();
        label14_->setText(QLocale(QLocale::German).toString(QDate::currentDate(), QLocale::ShortFormat));
        m.anzeigeZiehung = 0;
    } catch (const core::FileError& e) {
        laeuft_ = false;
        return dateiFehler(e);
    }
    // Reached only when no FileError was thrown, so a failed start-up leaves the menu unrefreshed
    // and the clock stopped.
    menueAktualisieren();
    timer1_->start();
    return true;
}

void Form1::spielWechsel(int spiel)
{
    // Ignored before start-up and after the window begins to close. wechselAnzahl_ counts every
    // attempt that passes this check, including failed ones.
    if (!laeuft_ || endet_)
        return;
    ++wechselAnzahl_;
    auto& m = core::modul();
    bool gespeichert = false;
    try {
        m.spielWechseln(spiel, &gespeichert);
    } catch (const core::FileError& e) {
        // The new game was not stored. The scroll bar is set back to the game the module kept,
        // under a blocker so that setValue does not call spielWechsel again. wertBeimDruck_ is
        // reset so that a later thumb release does not retry the switch.
        if (!gespeichert) {
            // The disk did not take the game: the old one stays, the program goes on.
            {
                const QSignalBlocker still(vscroll1_);
                vscroll1_->setValue(m.spielArt);
                wertBeimDruck_ = m.spielArt;
                static_cast<Spielleiste*>(vscroll1_)->loslassen();
            }
            platform::nichtGespeichert(QStringLiteral("Das Spiel konnte nicht gewechselt werden."),
                                       QString::fromStdString(e.what()));
            return;
        }
        // The failure came after the game was stored, which ends the program. laeuft_ false stops
        // any further switches until then.
        laeuft_ = false;
        dateiFehler(e);
        return;
    }
    // Uses the module's spielArt rather than the spiel argument, so the look follows the game the
    // module actually settled on.
    ausseheSetzen(core::modul().spielArt);
    menueAktualisieren();
}

// core::istEuro chooses which flag pair is visible: index 2 when true, index 1 otherwise. The rows
// of aussehen() set the bar and title colours and texts.
void Form1::ausseheSetzen(int spiel)
{
    const Aussehen& a = aussehen(spiel);
    const bool europa = core::istEuro(spiel);
    for (int i = 1; i <= 2; ++i) {
        picture1_[i]->setVisible((i == 2) == europa);
        picture2_[i]->setVisible((i == 2) == europa);
    }
    farbe(label15_[0], a.balken);
    farbe(label15_[1], a.balken);
    farbe(label9_, a.hinten, a.vorne);
    label9_->setText(QString::fromUtf16(a.name));
    label4_->setText(QString::fromUtf16(a.untertitel));
}

void Form1::uhrTick()
{
    label16_->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

// Writes "1" when the box is ticked and " " otherwise into field textE of record 4. If saving
// fails, the box is set back without a signal and the frame stays as it was. The frame hides only
// after a ticked box has been saved; unticking never shows it again.
void Form1::hinweisGeklickt(bool an)
{
    try {
        core::modul().parameterAendern(4, [an](core::ParameterRecord& r) {
            core::feldSetzen(r.textE, an ? QStringLiteral("1") : QStringLiteral(" "));
        });
    } catch (const core::FileError& e) {
        platform::nichtGespeichert(QStringLiteral("Die Einstellung konnte nicht gespeichert werden."),
                                   QString::fromStdString(e.what()));
        const QSignalBlocker still(check1_);
        check1_->setChecked(!an);
        return;
    }
    if (an)
        frame1_->hide();
}

// Only a Yes closes the window, which then runs closeEvent. A close from the title bar goes
// straight to closeEvent without this question.
void Form1::beenden()
{
    if (platform::meldung(platform::Question, core::StandardMessage::beenden) != platform::Yes)
        return;
    close();
}

void Form1::closeEvent(QCloseEvent* e)
{
    // Closing the main window ends the program: every window closes, the files close.
    endet_ = true;
    timer1_->stop();
    platform::alleFensterSchliessen();
    core::modul().dateienSchliessen();
    e->accept();
    QCoreApplication::quit();
}

} // namespace app
