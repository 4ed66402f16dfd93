#pragma once
#include "platform/dialog.h"

namespace app {

// Program info: a modal window without behaviour of its own.
class Form44 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form44(QWidget* parent = nullptr);
};

} // namespace app
