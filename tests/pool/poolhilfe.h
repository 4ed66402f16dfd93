#pragma once
// Helpers of the pool window tests: recorded message boxes, stand-ins for the
// windows the pool windows open, and finding controls by name.
#include "platform/fenster.h"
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

// Records every message and answers questions with `antwort`.
struct Meldungen {
    std::vector<std::pair<int, QString>> texte;
    int antwort = platform::Yes;
    Meldungen()
    {
        platform::setMeldungsBeantworter([this](int art, const QString& text) {
            texte.emplace_back(art, text);
            return art == platform::Question ? antwort : static_cast<int>(platform::Ok);
        });
    }
    ~Meldungen() { platform::setMeldungsBeantworter({}); }
    bool enthaelt(const QString& text) const
    {
        for (const auto& t : texte)
            if (t.second == text)
                return true;
        return false;
    }
};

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

template <typename T> T* kind(const QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << qPrintable(name);
    return c;
}

inline QString n(const char* name, int i)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(i);
}

} // namespace poolhilfe
