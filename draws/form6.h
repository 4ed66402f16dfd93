#pragma once
// The prices window: the tip price of the current game (for Lotto Plus its
// surcharge on the 6 aus 45 price), for 6 aus 45 also the Joker and the TopTipp
// price. OK checks every box, then stores; the close box stores nothing.
#include "platform/flaggen.h"

#include "platform/dialog.h"

#include <QString>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace draws {

class Form6 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form6(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void ok();

    int spielArt_;
    platform::Flaggen flaggen_;
    QLabel* label2_;
    std::array<QString, 3> beschriftung_; // the captions of Label3(0..2), also named in the price error
    QLabel* label3_[3];
    QLineEdit* text1_;
    QLineEdit* text2_;
    QLineEdit* text3_;
    QPushButton* ok_;
};

} // namespace draws
