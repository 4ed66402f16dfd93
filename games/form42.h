#pragma once
// The manual-entry window: tips put together number by number (buttons,
// pattern grid, random pick), listed with count and stake, saved as a game of
// the game the window was opened for.
#include "core/gameprofile.h"
#include "core/records.h"
#include "games/eingabe.h"
#include "games/fensterhilfe.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace games {

class NamensFeld;

class Form42 : public TippFenster {
    Q_OBJECT
public:
    explicit Form42(QWidget* eltern = nullptr);

protected:
    bool tippsVerwerfen() override;

private:
    void anzeigen();
    void melden(const QString& fehler);
    void summeZeigen();
    void uebernehmen();
    void tippLoeschen();
    void spielLoeschen();
    void speichernKlick();
    void nameEnter();
    void nameVerlassen();

    int spielArt_ = 0;
    TippEingabe eingabe_;
    std::vector<core::GameRecord> tipps_; // the tips made, as List1 shows them

    std::array<QLabel*, 8> zah_{};
    QLabel* label1_ = nullptr;
    std::array<QPushButton*, core::kZahlPlaetze> zahl_{};
    std::array<QPushButton*, core::kExtraPlaetze> stZahl_{};
    QCheckBox* check1_ = nullptr;
    QGroupBox* muster_ = nullptr;
    ZahlenRaster raster_;
    QPushButton* ok_ = nullptr;
    QPushButton* zufall_ = nullptr;
    QPushButton* zahlleeren_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label18_ = nullptr;
    QListWidget* list2_ = nullptr;
    NamensFeld* text1_ = nullptr;
    QPushButton* speichern_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace games
