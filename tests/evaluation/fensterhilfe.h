#pragma once
// Finding and reading the controls of a window in the evaluation window tests.
#include "platform/fenster.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace fensterhilfe {

template <typename T>
T* kind(QWidget& w, const char* name)
{
    T* k = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(k, nullptr) << name;
    return k;
}

inline QString text(QWidget& w, const char* name)
{
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<fehlt>");
}

inline QStringList zeilen(QListWidget* l)
{
    QStringList out;
    for (int i = 0; l && i < l->count(); ++i)
        out.append(l->item(i)->text());
    return out;
}

inline bool rot(QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->styleSheet().contains(QStringLiteral("red"));
}

// A stand-in for a window of another part: does its deed and closes at once.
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

} // namespace fensterhilfe
