#pragma once
// The notice window: legal notice, program and data version, and the one place
// where the server base address is edited (stored on Enter and on OK).
#include "platform/dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace draws {

class Form34 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form34(QWidget* eltern = nullptr);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    bool adresseSpeichern();

    QLineEdit* text1_;
    QLabel* label2_;
    QPushButton* cmdOK_;
};

} // namespace draws
