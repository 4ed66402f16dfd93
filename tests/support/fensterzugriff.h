#pragma once
// The controls of a window under test, found by object name: a missing one
// fails the test instead of crashing it.
#include "platform/steuerelemente.h"

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

namespace testhilfe {

// The child `name` of `w` (no window: none); nullptr and a failure when it is missing.
template <typename T> T* kind(const QObject* w, const QString& name)
{
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_NE(c, nullptr) << qPrintable(name);
    return c;
}
template <typename T> T* kind(const QObject& w, const QString& name)
{
    return kind<T>(&w, name);
}

// "name_i", as the windows name their control arrays.
inline QString n(const char* name, int i)
{
    return platform::indexName(name, i);
}

// Clicks the button `name` of `w` as the user does; a disabled one ignores it.
inline void klick(const QObject* w, const QString& name)
{
    if (auto* b = kind<QAbstractButton>(w, name))
        b->click();
}
inline void klick(const QObject& w, const QString& name)
{
    klick(&w, name);
}

} // namespace testhilfe
