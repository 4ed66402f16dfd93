#include "platform/tasten.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

QKeyEvent taste(int key, const QString& text)
{
    return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text);
}

} // namespace

// What a real keyboard sends: editing and control keys carry control
// characters as text (Delete 0x7f, Backspace 0x08, Tab, Return, Escape) and
// must never be taken for typed characters that a digits-only box drops.
TEST(Tasten, NurGetippteZeichenWerdenGefiltert)
{
    struct Fall {
        int key;
        QString text;
        QString auch;
        bool faellt;
    };
    const Fall faelle[] = {
        {Qt::Key_5, QStringLiteral("5"), {}, false},
        {Qt::Key_A, QStringLiteral("a"), {}, true},
        {Qt::Key_Space, QStringLiteral(" "), {}, true},
        {Qt::Key_Comma, QStringLiteral(","), {}, true},
        {Qt::Key_Comma, QStringLiteral(","), QStringLiteral(".,"), false},
        {Qt::Key_Period, QStringLiteral("."), QStringLiteral("."), false},
        {Qt::Key_twosuperior, QStringLiteral("²"), {}, true},
        {0, QString(QChar(0x0665)), {}, true}, // an Arabic-Indic five is no digit of the boxes
        {Qt::Key_Delete, QString(QChar(0x7f)), {}, false},
        {Qt::Key_Backspace, QString(QChar(0x08)), {}, false},
        {Qt::Key_Tab, QStringLiteral("\t"), {}, false},
        {Qt::Key_Return, QStringLiteral("\r"), {}, false},
        {Qt::Key_Escape, QString(QChar(0x1b)), {}, false},
        {Qt::Key_Left, QString(), {}, false},
    };
    for (const Fall& f : faelle) {
        const QKeyEvent k = taste(f.key, f.text);
        EXPECT_EQ(platform::fremdeTaste(k, f.auch), f.faellt) << f.key << " " << f.text.toStdString();
    }
    EXPECT_TRUE(platform::getipptesZeichen(taste(Qt::Key_Delete, QString(QChar(0x7f)))).isNull());
    EXPECT_EQ(platform::getipptesZeichen(taste(Qt::Key_A, QStringLiteral("a"))), QChar(u'a'));
}
