#pragma once
// The controls of a window under test, found by object name: a missing one
// fails the test instead of crashing it.
#include "platform/steuerelemente.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>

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

// The draw editor's date, typed into its three boxes and taken with Enter in the year box.
inline void datumEingeben(const QObject* w, const char* tag, const char* monat, const char* jahr)
{
    auto* t = kind<QLineEdit>(w, QStringLiteral("tage"));
    auto* m = kind<QLineEdit>(w, QStringLiteral("monat"));
    auto* j = kind<QLineEdit>(w, QStringLiteral("jahr"));
    if (!t || !m || !j)
        return;
    t->setText(QString::fromLatin1(tag));
    m->setText(QString::fromLatin1(monat));
    j->setText(QString::fromLatin1(jahr));
    QTest::keyClick(j, Qt::Key_Return);
}

// Clicks the number buttons "Zahl_n" (or `name`_n, e.g. the stars "StZahl") of `zahlen`.
inline void zahlenKlicken(const QObject* w, std::initializer_list<int> zahlen, const char* name = "Zahl")
{
    for (int z : zahlen)
        klick(w, n(name, z));
}

} // namespace testhilfe
