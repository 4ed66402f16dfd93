#pragma once
// The round evaluation windows: one saved game against the draw the user
// scrolls to, with the draw filter test and (6 aus 45) the TopTipp panel.
// Form35 serves 6 aus 45, Lotto Plus and EuroDreams, Form52 EuroMillionen;
// both share this class and differ in layout and a few rules (see euro_).
//
// A window keeps the game it was set up for: while another game is current,
// every action says so and does nothing.
#include "core/gameprofile.h"
#include "core/spieldatei.h"
#include "evaluation/auswertung.h"

#include <QSize>
#include <QWidget>
#include <array>
#include <functional>

class QBoxLayout;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace evaluation {

class RundenFenster : public QWidget {
    Q_OBJECT
public:
    // The evaluation: start with the game selected in the game list.
    void starten();
    // A click on entry `zeile` of the game list (step A).
    void spielWaehlen(int zeile);
    // A click on line `zeile` of the winning-tip list: shows that tip and its hit marks.
    void tippZeigen(int zeile);
    // "Filtertest" and its "zurück".
    void filterTestZeigen();
    void filterTestSchliessen();
    // A click on entry `zeile` of the TopTipp list.
    void topTippWaehlen(int zeile);

    const RundenStand& stand() const { return stand_; }

    // Test seams: tips per block of a run, and a call after each block (before Escape is polled).
    qint64 blockSaetze = 16384;
    std::function<void()> blockHaken;

protected:
    explicit RundenFenster(bool euro);
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // The builder, by section.
    void aufbauen();
    void ziehungBauen(QBoxLayout* oben);
    void tabelleBauen(QBoxLayout* oben);
    void spielUndErgebnisBauen(QBoxLayout* haupt);
    void knopfLeisteBauen(QBoxLayout* haupt);
    void verbinden();
    QWidget* filterPanelsBauen();
    QWidget* topTippPanelBauen();
    void spielListeFuellen(const QString& praefix);
    bool bereichAbgleichen();
    void ziehungGewechselt();
    void datschr();
    void leer1();
    bool spielOeffnen(int zeile);
    void standZeigen(const RundenStand& s, size_t& gezeigt);
    void ergebnis();
    void fiTest();
    void leereZiehung();
    // Form52 shows the Euro-Lotto classes, Form35 the rows of the 6 aus 45 classes (Lotto Plus and EuroDreams fill some).
    int zeilen() const;

    const bool euro_;
    int spielArt_ = 0;
    int gezeigteZiehung_ = 0;     // record shown, 0 = none
    core::SpielDatei spiel_;
    QString spielEintrag_;
    std::int64_t einsatzCent_ = 0;
    RundenStand stand_;
    core::DrawRecord ziehung_;
    core::Zahlen zahlen_{};
    bool ergebnisDa_ = false;

    QScrollBar* hScroll2_ = nullptr;
    QLabel* label15_ = nullptr;   // "n von bis"
    QLabel* label7_ = nullptr;    // date
    QLabel* label12_ = nullptr;   // week
    QLabel* label13_ = nullptr;   // weekday
    std::array<QLabel*, 8> zah_{};
    std::array<QLabel*, 8> marke_{};
    std::array<QLabel*, core::kKlassenPlaetze> caption_{};
    std::array<QLabel*, core::kKlassenPlaetze> quote_{};
    std::array<QLabel*, core::kKlassenPlaetze> anzahl_{};
    std::array<QLabel*, core::kKlassenPlaetze> geld_{};
    QListWidget* spielListe_ = nullptr;  // Form35 List2, Form52 List1
    QListWidget* trefferListe_ = nullptr; // Form35 List1
    QLabel* label21_ = nullptr;
    QGroupBox* spielRahmen_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label18_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
    QRadioButton* mit_ = nullptr;
    QRadioButton* ohne_ = nullptr;
    QLabel* stakeKopf_ = nullptr;        // Form52 Label8_2
    QLabel* wort_ = nullptr;             // Label3_0
    QLabel* betrag_ = nullptr;           // Label3_1
    QWidget* frame10_ = nullptr;
    QRadioButton* at_ = nullptr;
    QRadioButton* lp_ = nullptr;
    QPushButton* filterKnopf_ = nullptr; // Form35 Filter, Form52 FiTest
    QPushButton* beenden_ = nullptr;
    QWidget* filterPanels_ = nullptr;
    QSize groesseVorFilter_; // the window's size before the filter panels opened
    std::array<QLabel*, 17> filterErgebnis_{};
    QListWidget* list3_ = nullptr;
    QLabel* label22_ = nullptr;
    QLabel* label16_ = nullptr;
};

class Form35 : public RundenFenster {
    Q_OBJECT
public:
    Form35();
};

class Form52 : public RundenFenster {
    Q_OBJECT
public:
    Form52();
};

} // namespace evaluation
