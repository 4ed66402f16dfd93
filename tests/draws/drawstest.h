#pragma once
// Small fixtures shared by the tests of the draw windows.
#include "core/records.h"
#include "platform/meldung.h"
#include "meldungen.h"
#include "testordner.h"

#include <QDate>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <utility>
#include <vector>

namespace testhilfe {

// The draws and winners files of 6 aus 45 in the program folder.
inline const QString kAT = QStringLiteral("/Ziehungen/Zifferon_AT.dat");
inline const QString kAT1 = QStringLiteral("/Ziehungen/Zifferon_AT1.dat");

// The text of the window's label `name`; "<fehlt>" when there is none.
inline QString text(QWidget& w, const QString& name)
{
    auto* l = w.findChild<QLabel*>(name);
    return l ? l->text() : QStringLiteral("<fehlt>");
}
inline QString text(QWidget& w, const char* name) { return text(w, QString::fromLatin1(name)); }
// The draw browser's scroll bar.
inline QScrollBar* leiste(QWidget& w) { return w.findChild<QScrollBar*>(QStringLiteral("HScroll2")); }

// `anzahl` 6 aus 45 draws on Wednesdays and Sundays from `start` (a Wednesday) on.
inline std::vector<Ziehung> mittwochSonntag(int anzahl, QDate start = QDate(2024, 1, 3))
{
    std::vector<Ziehung> out;
    QDate d = start;
    for (int i = 0; i < anzahl; ++i) {
        const int a = 1 + i % 30;
        out.push_back({d, {a, a + 3, a + 6, a + 9, a + 12, a + 15, 45 - i % 40}});
        d = d.addDays(d.dayOfWeek() == 3 ? 4 : 3);
    }
    return out;
}

inline QByteArray ziehungsBytes(const std::vector<Ziehung>& ziehungen)
{
    QByteArray out;
    for (const Ziehung& z : ziehungen)
        out += ziehungSatz(z).encode();
    return out;
}

// `anzahl` winners records whose slots hold recognisable counts.
inline QByteArray trefferBytes(int anzahl, int saat = 1)
{
    QByteArray out;
    for (int i = 0; i < anzahl; ++i) {
        core::WinnersRecord w;
        for (int k = 1; k <= 8; ++k)
            w.winners[k] = static_cast<core::Currency>((saat + i) * k) * core::kCurrencyFaktor;
        out += w.encode();
    }
    return out;
}


} // namespace testhilfe
