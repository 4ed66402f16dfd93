#pragma once
// Helpers of the game window tests: a fresh installation with the window
// registered, recorded message boxes, controls by name.
#include "core/module1.h"
#include "core/zufall.h"
#include "fensterzugriff.h"
#include "meldungen.h"
#include "platform/fenster.h"
#include "testordner.h"
#include "fensterwarten.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <initializer_list>
#include <gtest/gtest.h>
#include <memory>

namespace spieltest {

using testhilfe::kind;
using testhilfe::n;

// A game record: each number in two digits.
inline QByteArray satz(std::initializer_list<int> z)
{
    QByteArray s;
    for (int v : z)
        s += QByteArray::number(v).rightJustified(2, '0');
    return s;
}

inline QStringList zeilen(const QListWidget* l)
{
    QStringList z;
    for (int i = 0; i < l->count(); ++i)
        z.append(l->item(i)->text());
    return z;
}

inline void f2(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_F2);
}

// Chooses a line as a click does (selection and current row).
inline void waehlen(QListWidget* l, int zeile)
{
    l->setCurrentRow(zeile);
    l->item(zeile)->setSelected(true);
}

class FensterTest : public ::testing::Test {
protected:
    FensterTest() = default;
    // The program folder under `ort` (erreichbarerOrt()), for tests as another user.
    explicit FensterTest(const QString& ort) : o(ort) {}
    void TearDown() override
    {
        if (fenster) {
            if (meldungen)
                meldungen->antwort = platform::Yes;
            fenster->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete fenster.data();
        }
        meldungen.reset();
        core::modul().ohneGezogene = false;
        core::zufallSetzen(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }

    void installieren(int spiel)
    {
        // A window of an earlier test may still wait for its deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        core::modul().dateienSchliessen();
        o.spielSetzen(spiel);
        o.starten();
        core::zufallSetzen(2026);
        meldungen.reset();
        meldungen = std::make_unique<testhilfe::Meldungen>();
    }

    QWidget* zeigen(const QString& name)
    {
        name_ = name;
        fenster = platform::fensterZeigen(name);
        EXPECT_NE(fenster.data(), nullptr) << qPrintable(name);
        if (fenster) {
            EXPECT_TRUE(testhilfe::sichtbarAbwarten(fenster.data()));
        }
        return fenster;
    }

    template <typename T> T* c(const QString& name) const { return kind<T>(fenster.data(), name); }
    // Controls most game windows have.
    QPushButton* knopf(const QString& name) const { return c<QPushButton>(name); }
    QString label(const QString& name) const { return c<QLabel>(name)->text(); }
    QListWidget* list1() const { return c<QListWidget>(QStringLiteral("List1")); }
    QListWidget* list2() const { return c<QListWidget>(QStringLiteral("List2")); }
    QLineEdit* text1() const { return c<QLineEdit>(QStringLiteral("Text1")); }

    testhilfe::TestOrdner o;
    std::unique_ptr<testhilfe::Meldungen> meldungen;
    QPointer<QWidget> fenster;
    QString name_;
};

} // namespace spieltest
