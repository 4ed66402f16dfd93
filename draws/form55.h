#pragma once
// The draw info window: the current game, the period in force with the number
// of selected draws, and the fixed facts about the game's draws. Changes nothing.
#include "platform/flaggen.h"

#include "platform/dialog.h"
#include <QMap>

class QLabel;

namespace draws {

class Form55 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form55(QWidget* eltern = nullptr);

private:
    platform::Flaggen flaggen_;
    QMap<int, QLabel*> label5_;
};

} // namespace draws
