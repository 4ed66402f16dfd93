#pragma once
// The test evaluation: the user enters a draw with number buttons (or picks
// numbers at random) and one saved game is evaluated against it: the winning
// tips per class and their list, with the test numbers each tip holds marked.
#include "core/gameprofile.h"
#include "core/spieldatei.h"
#include "evaluation/auswertung.h"
#include "evaluation/testziehung.h"

#include <QWidget>
#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace evaluation {

namespace teile {
struct SpielListe;
}

class Form40 : public QWidget {
    Q_OBJECT
public:
    Form40();

    void spZahl(int s);        // a number button
    void sternZahl(int i);     // a star / Traumzahl button
    void zufall();             // "?"
    void zahlLeeren();         // "L"
    void spielWaehlen(int zeile);
    void start();
    void leeren();
    void tippZeigen(int zeile); // click on a winning tip

    const TestZiehung& testZiehung() const { return ziehung_; }
    const RundenStand& stand() const { return stand_; }

    // Test seams: tips per block of a run, and a call after each block (before Escape is polled).
    qint64 blockSaetze = 16384;
    std::function<void()> blockHaken;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    teile::SpielListe spielListe();

private:
    void aufbauen();
    void ziehungZeigen();
    void zaehlerZeigen(const RundenStand& s);
    QString zeileVon(const QByteArray& satz) const;

    int spielArt_ = 0;
    TestZiehung ziehung_;
    core::SpielDatei spiel_;
    QString spielEintrag_;
    RundenStand stand_;

    std::array<QPushButton*, core::kZahlPlaetze> zahl_{};
    std::array<QPushButton*, core::kExtraPlaetze> stern_{};
    std::array<QLabel*, 8> zah_{};
    std::array<QLabel*, 8> marke_{};
    std::array<QLabel*, core::kMeisteKlassen + 1> anzahl_{};
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLabel* label5_0_ = nullptr;
    QLabel* label5_2_ = nullptr;
    QLabel* label18_ = nullptr;
    QProgressBar* fortschritt_ = nullptr;
};

} // namespace evaluation
