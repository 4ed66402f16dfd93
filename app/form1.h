#pragma once
// The main window: start-up, game switch, notice, clock and the menu.
#include <QMainWindow>

namespace core {
class FileError;
}

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class QTimer;

namespace app {

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);

    // The start-up in the program folder `ordner`; false when it ended in the
    // fatal-error exit (the message has been shown).
    bool starten(const QString& ordner);
    // How often the game switch has run (start-up included).
    int spielWechselAnzahl() const { return wechselAnzahl_; }
    QAction* menueAktion(const QString& control) const;
    // Enables the items whose windows exist, for the current game.
    void menueAktualisieren();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void menueAufbauen();
    void menueAusloesen(int index);
    void spielWechsel(int spiel);
    void ausseheSetzen(int spiel);
    void uhrTick();
    void hinweisGeklickt(bool an);
    void beenden();
    bool dateiFehler(const core::FileError& fehler);

    QLabel* label16_;  // clock
    QLabel* label14_;  // today
    QScrollBar* vscroll1_;
    QLabel* label9_;
    QLabel* label15_[2];
    QLabel* label4_;
    QLabel* label3_;
    QLabel* picture1_[3];
    QLabel* picture2_[3];
    QGroupBox* frame1_;
    QCheckBox* check1_;
    QTimer* timer1_;
    QList<QAction*> aktionen_; // index = entry of menuePunkte()
    int wechselAnzahl_ = 0;
    int wertBeimDruck_ = 1;    // the scroll bar's value when its thumb was pressed
    bool laeuft_ = false;      // start-up done: the scroll bar may switch games
    bool endet_ = false;
};

} // namespace app
