#pragma once
// The TopTipp window (6 aus 45 only, modal): TopTipps of one to five numbers
// are made, priced and kept in TopTipp files under "/Spiele/TOP/".
#include "core/records.h"
#include "games/fensterhilfe.h"
#include "games/toptipp.h"

#include <QDialog>
#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace games {

class NamensFeld;

class Form49 : public TippFenster {
    Q_OBJECT
public:
    explicit Form49(QWidget* eltern = nullptr);

protected:
    // Asks while the list holds TopTipps made here and not saved, also when a
    // TopTipp is half made: those would be lost all the same. A file's TopTipps
    // shown from the list of files are kept in that file.
    bool tippsVerwerfen() override;

private:
    void anlegen();
    void spZahl(int z);
    void zufall();
    void zuruecknehmen();
    void uebernehmen();
    void eingabeZeigen();
    void summeZeigen(int anzahl);
    void speichernKlick();
    void nameEnter();
    void nameVerlassen();
    void dateiWaehlen(int zeile);
    void dateiLoeschen();
    void tippLoeschen();
    void listeLeeren();

    TopTippEingabe eingabe_;
    std::vector<TopTippRecord> tipps_; // the TopTipps List1 shows
    core::Currency preis_ = 0;  // topTippPrice, read once when the window opens
    QString gezeigt_;           // the file the list shows; empty while a new list is made

    std::array<QPushButton*, 46> zahl_{};
    std::array<QLabel*, 6> zah_{};
    QLabel* label1_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* zahlleeren_ = nullptr;
    QPushButton* zufall_ = nullptr;
    QPushButton* anlegen_ = nullptr;
    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QPushButton* speichern_ = nullptr;
    NamensFeld* text1_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label18_ = nullptr;
    QPushButton* beenden_ = nullptr;
};

} // namespace games
