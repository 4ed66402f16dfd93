#pragma once
// The slip printing window: a saved game of the game current at its opening,
// printed as marks onto the play slips, with the slip range, the price, the
// print settings of the slip type with their marker, the calibration grid and
// the slip preview. It keeps the game it was opened for: a game switch on the
// main window changes none of its slips, settings or prices.
#include "core/spieldatei.h"
#include "output/scheinlayout.h"

#include <QPointF>
#include <QString>
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace output {

class Form58 : public QWidget {
    Q_OBJECT
public:
    Form58();
    ~Form58() override;

    // For the slip previews: the game of this window and the first `hoechstens`
    // tips (14-byte records) of the saved game it holds open; empty without one.
    int spielArt() const { return spielArt_; }
    QByteArray offeneTipps(qint64 hoechstens);

    // The window's events, callable as the controls call them.
    void list2Klick(int zeile);
    void okKlick();
    void command1Klick();
    void command3Klick();
    void speichernKlick();
    void testdruckKlick();
    void druckKlick();
    void scheinKlick();

    // The marker "X" in twips on its picture: (Left, Top).
    QPointF marker() const { return marker_; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void bereichGeaendert(QLineEdit* box);
    void bereichVerlassen();
    void einstellungGeaendert(int box);
    void markerSetzen(QPointF twips);
    // The four setting boxes as twips; false after telling the user which box is wrong.
    bool masseLesen(DruckMasse* m);
    // The settings read into `m` and the player agreeing to `frage` before a print.
    bool druckFreigeben(DruckMasse* m, const QString& frage);
    void vorschauSchliessen();
    // Shows how many distinct numbers the open game uses; false when it cannot be read to its end.
    bool zahlenZaehlen();

    int spielArt_ = 0;
    ScheinTyp typ_ = ScheinTyp::Lotto;
    int jeSchein_ = 12;
    core::SpielDatei spiel_;
    QString spielName_;       // the listed name of the open game
    qint64 tipps_ = 0;
    qint64 scheine_ = 0;      // slips of the open game, the limit of the range
    double referenzOben_ = 0;
    double referenzLinks_ = 0;
    QPointF marker_;

    QListWidget* list2_ = nullptr;
    QLabel* label7_ = nullptr;
    QLabel* label5_2_ = nullptr;
    QLabel* label13_ = nullptr;
    QLabel* label1_1_ = nullptr;
    QLabel* label10_ = nullptr;
    QLineEdit* text3_1_ = nullptr;
    QLineEdit* text3_2_ = nullptr;
    std::array<QLineEdit*, 4> text4_{};
    QGroupBox* drucke_ = nullptr;
    QGroupBox* frame6_ = nullptr;
    QPushButton* command1_ = nullptr;
    bool einstellungOffen_ = false; // frame6 shown; Command1 then offers "Anzahl Scheine"
    QPushButton* command2_ = nullptr;
    QPushButton* druck_ = nullptr;
    QPushButton* schein_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace output
