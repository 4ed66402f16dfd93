#pragma once
// The draw browser: one draw of the period at a time with its numbers, Joker,
// jackpot streak and prize table (quotas or winners), a date search, and the
// way into the draw editor and the draw overview.
#include "core/gameprofile.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace draws {

class Form7 : public QWidget {
    Q_OBJECT
public:
    Form7();

    // Shows the draw at the scroll position.
    void datschr();
    // Fills the prize rows of the current view and the total.
    void datschr1();
    void gesamteQuoten();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    void aufbauen();
    void spielAnordnen();
    // Takes the period bounds and anzeigeZiehung into the scroll bar.
    void bereichUebernehmen();
    // The draws file or the period changed since (a deletion or a download in
    // another window, a new period): the scroll bar is clamped to them.
    void bereichPruefen();
    // First and last draw that can be shown: the period, cut at the file's end.
    int ersteZiehung() const;
    int letzteZiehung() const;
    bool hatZiehungen() const;
    bool spielUnveraendert();
    void positionZeigen(const QString& text);
    void leereAnzeige();
    void suchUmschalten();
    void suchen();
    void ansichtUmschalten();
    void aendernKlick();
    void uebersichtKlick();
    void nachRueckkehr();

    int spielArt_ = 0;
    bool quotenAnsicht_ = true;
    bool schliesst_ = false;

    QGroupBox* frame1_ = nullptr;
    QScrollBar* hScroll2_ = nullptr;
    QLabel* label15_ = nullptr;
    QLabel* label20_ = nullptr;
    QString position_; // the position last shown, held in Label20 while a date search is open
    QLabel* label7_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label13_ = nullptr;
    QPushButton* such_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QLabel*, core::kZahlPlaetze> label3_{};  // number grid 1..50
    std::array<QLabel*, 8> zah_{};      // drawn balls 1..7
    std::array<QLabel*, core::kExtraPlaetze> label5_{};  // star / Traumzahl grid 1..12
    std::array<QLabel*, 13> jok_{};     // Joker digits 7..12
    QGroupBox* frame2_ = nullptr;
    QWidget* frame8_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    QLabel* label19_ = nullptr;
    QGroupBox* frame3_ = nullptr;
    std::array<QLabel*, 4> label1_{};
    std::array<QLabel*, core::kMeisteKlassen> label18_{}; // index 0 is row 13
    std::array<QLabel*, core::kMeisteKlassen> label8_{};  // index k - 1 is row k
    QLabel* label21_ = nullptr;
    QLabel* image7_ = nullptr;
    QLabel* label9_ = nullptr;
    QLabel* label16_ = nullptr;
    QWidget* frame5_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* picture1_0_ = nullptr;
    QLabel* picture1_4_ = nullptr;
    QPushButton* treff_ = nullptr;
    QPushButton* aendern_ = nullptr;
    QPushButton* uebersicht_ = nullptr;
};

} // namespace draws
