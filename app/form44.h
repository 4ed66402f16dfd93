#pragma once
#include <QDialog>

namespace app {

// Program info: a modal window without behaviour of its own.
class Form44 : public QDialog {
    Q_OBJECT
public:
    explicit Form44(QWidget* parent = nullptr);
};

} // namespace app
