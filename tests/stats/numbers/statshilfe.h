#pragma once
// Helpers of the statistics tests: numbers and category sets as literals,
// draws on the game's draw days, a fresh installation with them, controls by name.
#include "app/fensterliste.h"
#include "tests/pool/attrappe.h"
#include "platform/fenster.h"
#include "core/datum.h"
#include "core/module1.h"
#include "fensterzugriff.h"
#include "meldungen.h"
#include "testordner.h"

#include <QAbstractButton>
#include <initializer_list>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

namespace statshilfe {

using testhilfe::Ziehung;

// A set of categories as the counting functions return it: bit k for category k.
inline unsigned bits(std::initializer_list<int> k)
{
    unsigned b = 0;
    for (int i : k)
        b |= 1u << i;
    return b;
}

// The numbers of one draw in fields 1.., the rest 0.
inline core::Zahlen zahlen(std::initializer_list<int> z)
{
    core::Zahlen r{};
    int i = 1;
    for (int v : z)
        r[static_cast<std::size_t>(i++)] = static_cast<std::int16_t>(v);
    return r;
}

// Draws on Wednesdays and Sundays alternately from Wednesday 3 Jan 2024
// (6 aus 45's first and second draw day); numbers as given.
inline std::vector<Ziehung> mittwochSonntag(const std::vector<std::vector<int>>& zahlen, QDate start = QDate(2024, 1, 3))
{
    std::vector<Ziehung> v;
    QDate d = start;
    for (std::size_t i = 0; i < zahlen.size(); ++i) {
        v.push_back({d, zahlen[i]});
        d = d.addDays(d.dayOfWeek() == Qt::Wednesday ? 4 : 3);
    }
    return v;
}

// Draws one day apart (Tuesday and Friday for EuroMillionen do not matter to most tests).
inline std::vector<Ziehung> taeglich(const std::vector<std::vector<int>>& zahlen, QDate start = QDate(2024, 1, 1))
{
    std::vector<Ziehung> v;
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        v.push_back({start.addDays(static_cast<qint64>(i)), zahlen[i]});
    return v;
}

using testhilfe::kind;
using testhilfe::n;

inline QString text(const QWidget* w, const QString& name)
{
    QLabel* l = kind<QLabel>(w, name);
    return l ? l->text() : QString();
}

// A fresh installation of game `spiel` with these draws, opened in the shared module.
struct Umgebung {
    testhilfe::TestOrdner o;
    explicit Umgebung(int spiel, const std::vector<Ziehung>& ziehungen = {})
    {
        o.spielSetzen(spiel);
        if (!ziehungen.empty())
            o.ziehungenSchreiben(spiel, ziehungen);
        o.starten();
        app::fensterlisteRegistrieren();
    }
};

// Stand-ins for the windows the statistics windows open (the period dialog, the draw browser).
using testhilfe::attrappeRegistrieren;

} // namespace statshilfe
