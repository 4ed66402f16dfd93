#pragma once
// The frame of every statistics window. A window derives from Statistikrahmen,
// has its entry (a RahmenArt) in the table of rahmenart.cpp, puts its own
// controls into inhalt() and implements leer() and its computation.
//
// What the frame does:
//  - caption "ZIFFERON   [Statistik]" + spielTitel; title group box Frame1;
//    period, selection and count labels (names from the Art); footer Label100;
//    flags Picture1_1 / Picture1_2 by game.
//  - Zeitraum: leer(), the period dialog Form4 modally, the three labels again,
//    nothing recomputed (nachZeitraum() for the window's own extras).
//  - Anl "?": platform::hilfeOnline(hilfe); beenden "Startseite": closes the
//    window, which is then deleted (each opening starts from load).
//  - "mit  ZZ" box (mitZZ): shown for 6 aus 45 only, unchecked; a click runs leer().
//  - order toggle `numerisch` with its order label: umschalten() flips the
//    captions as the toggle does and returns the mode to compute in. The order
//    lives in the frame: windows show theirs through ordnungSetzen only. A window
//    that places its toggle itself hands both over (umschalterUebernehmen).
//  - the 50-cell number grid (gitter): Shape1_i frames holding Zahl_i and ist_i,
//    cells above hoechsteZahl hidden; zelleSetzen / gitterLeeren.
//  - an `ok` button (okKnopf) that runs okKlick(); the wait label (warteLabel,
//    "Bitte warten ............") and ProgressBar1 (fortschritt); beschaeftigt()
//    switches hourglass and wait label together.
//  - the "Diagramm" button (diagramm), disabled until the window enables it;
//    it shows the grid's numbers and values in the chart window.
//  - the hit list (trefferlisteAnlegen), its cells set for the game at load;
//    gesamt() opens the draw browser at its selected line.
//  - `vorschl` "speichern" (vorschlag): disabled at once on a click, then the
//    window's vorschlagTexte() go to pool::filterUebernehmen for the game the
//    results were computed for; after a game switch it refuses with
//    core::StandardMessage::spielGewechselt and writes nothing.
//  - states: Geladen, Berechnet, Geleert, Gespeichert (zustand()).
//
// The window keeps the game it was loaded for: caption, labels, flags and grid
// cells stay as set at load. Once another game is current, every computation,
// the order toggle, "Zeitraum", "Diagramm", "speichern" and the draw browser of
// the hit list say core::StandardMessage::spielGewechselt and change nothing.
// The controls that compute, clear the results or open a window as they are
// used (RahmenArt::rechnend, the order toggle, "mit  ZZ", the lines of the hit
// list) are guarded by the frame: a click, a press on a scroll bar's arrow or
// thumb, the wheel or a key that would move one shows the message once and
// never reaches the control, so its value, option, captions and the results
// stay as they were, and a scroll bar starts no repeat behind the message box.
// Enter that the window hands to its default button is a use of that button.
// A key held down is one use, however its repeats come (platform/tastenhalten.h):
// its repeats show no further message and do not answer the message box.
//
// Every computation starts with rechnenVorbereiten(): null after that message
// (the computation ends at once), otherwise the three period labels are set anew
// and the period view is returned. A computation
// ends with berechnet() (ok disabled, vorschl enabled, state Berechnet); leer()
// implementations call leerRahmen() (ok enabled, vorschl disabled, state Geleert).
#include "platform/steuerelemente.h"
#include "pool/filter.h"
#include "stats/numbers/periode.h"
#include "stats/numbers/trefferliste.h"

#include "platform/dialog.h"
#include <QBoxLayout>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QProgressBar;
class QScrollBar;
class QPushButton;
class QKeyEvent;
class QFrame;
class QShowEvent;

namespace stats {

using platform::indexName;

// What sets one statistics window's frame apart; every window's entry stands
// in the table of rahmenart.cpp (fields in this order, for its designated initializers).
struct RahmenArt {
    QString name{};                                   // object name, "Form8"
    QString titel{};                                  // Frame1
    QString hilfe{};                                  // HelpTopic code
    QString zeitraumLabel = QStringLiteral("Label2");
    QString auswahlLabel = QStringLiteral("Label12");
    QString anzahlLabel = QStringLiteral("Label10");
    bool zeitraumKnopf = true;
    bool anzahlZeigen = true;                       // "Ziehungen:" with the count of selected draws
    bool anzahlTipp = false;                        // tooltip "Anzahl der Ziehungen" on the count
    QString beendenText = QStringLiteral("Startseite");
    // "mit  ZZ"
    bool mitZZ = false;
    QString zzBox = QStringLiteral("Check1");
    QString zzLabel = QStringLiteral("Label3");
    // order toggle
    bool umschalter = false;
    bool umschalterSelbst = false;                  // the window builds and places toggle and label itself
    QString ersterText = QStringLiteral("numerisch");
    QString zweiterText{};
    QString ordnungsLabel = QStringLiteral("Label5");
    QString designText = QStringLiteral("numerisch");
    int ersterModus = 1;
    int zweiterModus = 2;
    // number grid
    bool gitter = false;
    int gitterZeilen = 9;
    // buttons and busy signs
    bool okKnopf = false;
    bool vorschlag = false;
    bool vorschlagTipp = false;                     // tooltip "Vorschlag im Filter eintragen"
    bool warteLabel = false;
    QString warteName = QStringLiteral("Label6");
    QString warteText = QStringLiteral("Bitte warten ............");
    bool warteVorne = false;                        // first in the row of controls, else after the buttons
    bool fortschritt = false;
    QString nullProzent{};                            // "0%" before the progress bar (object name; none when empty)
    QString hundertProzent{};                         // "100%" after it
    bool diagramm = false;
    // The window's own controls whose use computes, reads draws, clears the
    // results or opens a window on the current game, by object name; "Option1"
    // also names every Option1_i. The order toggle, the "mit  ZZ" box and the
    // hit list count without being named.
    QStringList rechnend{};
};

// The entry of window `name` in the table (an empty entry of that name when it has none).
RahmenArt rahmenArt(const QString& name);
// Every entry of the table.
const std::vector<RahmenArt>& rahmenArten();

// A horizontal scroll bar `name` in `eltern`.
QScrollBar* schieberAnlegen(QWidget* eltern, const QString& name);

// A check box or radio button `name` in `eltern` with its caption beside it as
// a label of its own (`textName`), both added to `zeile`.
template <typename Knopf>
Knopf* knopfMitText(QWidget* eltern, QBoxLayout* zeile, const QString& name, const QString& textName, const QString& text,
                    QLabel** beschriftung = nullptr)
{
    auto* k = new Knopf(eltern);
    k->setObjectName(name);
    zeile->addWidget(k);
    QLabel* l = platform::neuesLabel(eltern, textName, text);
    zeile->addWidget(l);
    if (beschriftung)
        *beschriftung = l;
    return k;
}

class Spielwache;

class Statistikrahmen : public platform::Dialog {
    Q_OBJECT
public:
    enum Zustand { Geladen, Berechnet, Geleert, Gespeichert };

    // The frame of window `name` as its entry in the table describes it.
    explicit Statistikrahmen(const QString& name, QWidget* parent = nullptr);

    Zustand zustand() const { return zustand_; }
    int spielArt() const { return spielArt_; }
    // The hit list (null when the window has none) and its draw browser, as Enter opens it.
    Trefferliste* trefferliste() const { return liste_; }
    void gesamt();
    // The window's controls that `name` of RahmenArt::rechnend stands for.
    QList<QWidget*> steuerungenNamens(const QString& name) const;
    // The clear method of the window.
    virtual void leer() = 0;

protected:
    // The window's area inside Frame1 (an empty vertical layout), above the
    // grid; steuerZeile() the row of the frame's controls below it, to which a
    // window may add its own.
    QVBoxLayout* inhalt() const { return inhalt_; }
    QHBoxLayout* steuerZeile() const { return steuer_; }
    QGroupBox* frame1() const { return frame1_; }
    // A group box `name` in Frame1.
    QGroupBox* neueGruppe(const QString& name, const QString& titel = QString());
    // An empty widget `name` in Frame1, added to `zeile`, that the window shows or hides by game.
    QWidget* leererPlatz(QBoxLayout* zeile, const QString& name);
    const RahmenArt& art() const { return art_; }
    // Makes the window's hit list in Frame1; the window places its controls.
    Trefferliste* trefferlisteAnlegen(const TrefferlistenArt& art = {});

    // Per-game set-up of the window's own controls; runs at load.
    virtual void spielEinrichten() {}
    // After the period dialog has closed and the labels are set.
    virtual void nachZeitraum() {}
    // The `ok` button.
    virtual void okKlick() {}
    // The 35 proposal texts (empty = no proposal for that entry).
    virtual pool::FilterTexte vorschlagTexte() const { return {}; }

    // Start of every computation (see above).
    [[nodiscard]] const Periode* rechnenVorbereiten();
    // Whether the window's game is still the current one; says so when not.
    bool spielUnveraendert();
    void berechnet();
    void leerRahmen();
    void beschaeftigt(bool an);

    // "mit  ZZ" ticked (always false outside 6 aus 45).
    bool mitZZ() const;
    QCheckBox* zzBox() const { return zzBox_; }
    // The toggle: flips the captions and returns the mode to compute in
    // (the first mode, captions unchanged, once another game is current).
    int umschalten();
    // Flips the captions whatever the game and returns the mode now shown.
    int ordnungWechseln();
    // The toggle offers its design caption again, the label shows the first order.
    void umschalterZuruecksetzen();
    // Order label and toggle of a window with umschalterSelbst.
    void umschalterUebernehmen(QLabel* ordnung, QPushButton* knopf);
    QPushButton* numerisch() const { return numerisch_; }
    // Shows the order in the order label; ordnungErster() tells whether the
    // order last shown through umschalten or ordnungSetzen is the first one.
    void ordnungSetzen(const QString& text);
    bool ordnungErster() const { return ordnungErster_; }
    QPushButton* ok() const { return ok_; }
    QPushButton* vorschl() const { return vorschl_; }
    QPushButton* zeitraumKnopf() const { return zeitraumKnopf_; }
    QPushButton* beendenKnopf() const { return beenden_; }
    QLabel* zeitraumLabel() const { return zeitraum_; }
    QLabel* anzahlLabel() const { return anzahl_; }
    QLabel* flaggeAt() const { return flaggeAt_; }
    QLabel* flaggeEu() const { return flaggeEu_; }
    QLabel* warte() const { return warte_; }
    QProgressBar* fortschritt() const { return fortschritt_; }
    QPushButton* diagramm() const { return diagramm_; }
    QGridLayout* gitterLayout() const { return gitter_; }
    QWidget* gitterWidget() const { return gitterWidget_; }

    // Grid cells 1..50.
    QLabel* zahl(int i) const { return zahl_[static_cast<std::size_t>(i)]; }
    QLabel* ist(int i) const { return ist_[static_cast<std::size_t>(i)]; }
    QFrame* zelle(int i) const { return zelle_[static_cast<std::size_t>(i)]; }
    void zelleSetzen(int i, const QString& nummer, const QString& wert);
    // Empties both labels of cells 1..bis (50 by default).
    void gitterLeeren(int bis = core::kGroessteZahl);
    // Shows cells 1..hoechsteZahl, hides the rest.
    void gitterZellenZeigen();
    int hoechsteZahl() const { return hoechste_; }

    void zeitraumLabelsSetzen();

    // Guards the controls that compute (see above); by then the window has made them all.
    void showEvent(QShowEvent* e) override;

private:
    void laden();
    void zeitraumKlick();
    void vorschlKlick();
    void diagrammKlick();
    // Berechnet or Geleert, with ok and speichern to match.
    void zustandSetzen(Zustand z);

    RahmenArt art_;
    int spielArt_ = 0;
    int hoechste_ = 0;
    Zustand zustand_ = Geladen;
    QGroupBox* frame1_ = nullptr;          // Frame1
    QVBoxLayout* inhalt_ = nullptr;
    QHBoxLayout* steuer_ = nullptr;
    QLabel* zeitraum_ = nullptr;           // art_.zeitraumLabel: the period
    QLabel* auswahl_ = nullptr;            // art_.auswahlLabel: the selection
    QLabel* anzahl_ = nullptr;             // art_.anzahlLabel: the count of selected draws
    QLabel* fuss_ = nullptr;               // Label100
    QLabel* flaggeAt_ = nullptr;           // Picture1_1
    QLabel* flaggeEu_ = nullptr;           // Picture1_2
    QCheckBox* zzBox_ = nullptr;           // art_.zzBox
    QLabel* zzLabel_ = nullptr;            // art_.zzLabel, "mit  ZZ"
    QPushButton* numerisch_ = nullptr;     // numerisch (Form54: its own numm)
    QLabel* ordnung_ = nullptr;            // art_.ordnungsLabel
    bool knopfZeigtErsten_ = false;        // numerisch_ offers the first order (art_.ersterText)
    bool ordnungErster_ = false;           // ordnung_ shows the first order
    QPushButton* ok_ = nullptr;            // ok
    QPushButton* vorschl_ = nullptr;       // vorschl, "speichern"
    QPushButton* zeitraumKnopf_ = nullptr; // Zeitraum (none without art_.zeitraumKnopf)
    QPushButton* beenden_ = nullptr;       // beenden
    QLabel* warte_ = nullptr;              // art_.warteName
    QProgressBar* fortschritt_ = nullptr;  // ProgressBar1
    QPushButton* diagramm_ = nullptr;      // Diagramm
    Trefferliste* liste_ = nullptr;
    Spielwache* wache_ = nullptr;          // guards the controls that compute
    QGridLayout* gitter_ = nullptr;
    QWidget* gitterWidget_ = nullptr;
    std::array<QLabel*, core::kZahlPlaetze> zahl_{};
    std::array<QLabel*, core::kZahlPlaetze> ist_{};
    // What the grid shows, as numbers, for the chart.
    std::array<int, core::kZahlPlaetze> zahlWert_{};
    std::array<int, core::kZahlPlaetze> istWert_{};
    std::array<QFrame*, core::kZahlPlaetze> zelle_{};
};

} // namespace stats
