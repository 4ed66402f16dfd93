#pragma once
// The draw overview: the draws of the period and selection as fixed-pitch
// lines, newest first, with jackpot filters, a sort of marked lines, the saved
// game "gezogen" made from the listed draws, and a picked draw handed back to
// the draw browser through anzeigeZiehung.
#include "core/records.h"
#include "platform/dialog.h"

#include <array>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace draws {

class Form3 : public platform::Dialog {
    Q_OBJECT
public:
    Form3();

    void zeigen();             // lists the draws ("OK")
    void leeren();             // empties the list
    QString gesamt() const;    // the position text
    void sortierenKlick();
    void ziehungKlick();       // "daraus Spiel erstellen"
    void waehlen();            // hands the current line's draw to the browser and closes

    // The record number of each list line, from index 1.
    const std::vector<std::int16_t>& zeilenZiehung() const { return zeilenZiehung_; }

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void kopfFuellen();
    // The headings, each over its column of the list.
    QWidget* kopfzeileAnlegen(QWidget* eltern);
    void sortOptionGewaehlt(int option);
    // The list shows the lines of ziehungen_.
    void listeFuellen();
    // Keeps the draws at `ordnung` (indices into the listed draws), in that order.
    void ziehungenOrdnen(const std::vector<int>& ordnung);

    int spielArt_ = 0;
    int sortOption_ = 1;
    std::vector<std::int16_t> zeilenZiehung_{0};
    std::vector<core::DrawRecord> ziehungen_; // the draw of each list line, in list order
    QListWidget* list1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label12_ = nullptr;
    QLabel* label1_1_ = nullptr;
    QLabel* label5_ = nullptr;
    QLabel* label7_ = nullptr;
    QGroupBox* frame2_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* sortieren_ = nullptr;
    QPushButton* ziehung_ = nullptr;
    std::array<QRadioButton*, 9> option2_{};
    std::array<QRadioButton*, 8> option1_{};
};

} // namespace draws
