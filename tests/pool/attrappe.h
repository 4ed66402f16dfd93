#pragma once
// Stand-ins for windows that other parts of the program provide: registered
// under their name, they do their deed and close themselves at once.
#include "platform/fenster.h"

#include <QDialog>
#include <QTimer>
#include <functional>

namespace testhilfe {

class Attrappe : public QDialog {
public:
    explicit Attrappe(std::function<void()> tun)
    {
        QTimer::singleShot(0, this, [this, tun] {
            if (tun)
                tun();
            accept();
        });
    }
};

inline void attrappeRegistrieren(const QString& name, std::function<void()> tun = {})
{
    platform::fensterRegistrieren(name, [tun] { return new Attrappe(tun); }, true);
}

} // namespace testhilfe
