#pragma once
// Helpers of the pool window tests: recorded message boxes, stand-ins for the
// windows the pool windows open, and finding controls by name.
#include "platform/fenster.h"
#include "fensterzugriff.h"
#include "meldungen.h"
#include "platform/meldung.h"

#include <QDialog>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace poolhilfe {

using testhilfe::Meldungen;

// A window that does `beimZeigen` when it is shown and closes itself right away.
class Attrappe : public QDialog {
public:
    explicit Attrappe(std::function<void()> beimZeigen) : beimZeigen_(std::move(beimZeigen)) {}

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        if (beimZeigen_)
            beimZeigen_();
        QTimer::singleShot(0, this, &QDialog::reject);
    }

private:
    std::function<void()> beimZeigen_;
};

inline void attrappeRegistrieren(const QString& name, std::function<void()> beimZeigen = {})
{
    platform::fensterRegistrieren(name, [beimZeigen] { return new Attrappe(beimZeigen); }, true);
}

using testhilfe::kind;
using testhilfe::n;

} // namespace poolhilfe
