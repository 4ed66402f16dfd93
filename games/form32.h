#pragma once
// The quick-tips window: random tips of the game it was opened for, evenly
// spread or through the filter set, shown on the number grid with the numbers
// they use, and saved as a game.
#include "core/records.h"
#include "games/fensterhilfe.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace games {

class NamensFeld;

class Form32 : public TippFenster {
    Q_OBJECT
public:
    explicit Form32(QWidget* eltern = nullptr);
    ~Form32() override;
    void setVisible(bool sichtbar) override;

    // "OK": one run of the generator.
    void lauf();
    // Test seam: the time a single tip may take and the pause before the filter is looked at as a whole.
    void setZeiten(std::chrono::milliseconds grenze, std::chrono::milliseconds sackgasse);

protected:
    // Asks only while the listed tips are not saved as they stand.
    bool tippsVerwerfen() override;

private:
    int standardAnzahl() const;
    void leer();
    void zahlen();
    void zeigen(int zeile);
    void modus(bool filter);
    void anzahlGeaendert();
    void tippLoeschen();
    void spielLoeschen();
    void speichernKlick();
    void nameEnter();
    void nameVerlassen();
    void filterModusMelden();

    int spielArt_ = 0;
    std::vector<core::GameRecord> tipps_; // the tips of the last run, as List1 shows them
    QString gespeichertAls_; // the game that holds exactly the listed tips; empty while they are not saved
    int hoechste_ = 45;
    std::chrono::milliseconds zeitGrenze_{std::chrono::minutes(2)};
    std::chrono::milliseconds sackgasse_{std::chrono::seconds(1)};

    QRadioButton* option0_ = nullptr;
    QRadioButton* option1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* filter_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label1_0_ = nullptr;
    QLabel* label1_1_ = nullptr;
    QLabel* label7_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    ZahlenRaster raster_;
    ZahlenRaster verwendet_;
    QComboBox* combo1_ = nullptr;
    QListWidget* list2_ = nullptr;
    NamensFeld* text1_ = nullptr;
    QPushButton* speichern_ = nullptr;
};

} // namespace games
