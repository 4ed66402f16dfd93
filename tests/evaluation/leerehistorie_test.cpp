// An empty draw history is a normal state for the period, tip and quota windows.
#include "evaluation/form39.h"
#include "evaluation/form41.h"
#include "evaluation/form51.h"

#include "auswertungshilfe.h"
#include "core/routines.h"
#include "fensterhilfe.h"
#include "meldungen.h"
#include "testordner.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace fensterhilfe;

TEST(LeereHistorie, FensterLaufenOhneZiehungen)
{
    testhilfe::TestOrdner o;
    testhilfe::Meldungen m;
    // Writes one game with a single tip record and no draws, so each window below starts on an
    // empty history.
    testhilfe::spielSchreiben(o, QStringLiteral("AT_eins"), {testhilfe::tippSatz({1, 2, 3, 4, 5, 6, 0})});
    o.starten();
    {
        evaluation::Form39 w;
        w.show();
        // Before any run, with no draws loaded, this label already reads 0.
        EXPECT_EQ(text(w, "Label4"), QStringLiteral("0"));
        w.spielWaehlen(0);
        w.starten();
        // The run over zero draws adds no list rows, and both labels keep their heading text
        // instead of showing totals.
        EXPECT_EQ(kind<QListWidget>(w, "List1")->count(), 0);
        EXPECT_EQ(text(w, "Label10"), QStringLiteral(" Ziehungsrunden mit Treffer "));
        EXPECT_EQ(text(w, "Label13"), QStringLiteral("Gewinn"));
        w.gesamt(); // no line: nothing opens
    }
    {
        evaluation::Form41 w;
        w.show();
        w.spielWaehlen(0);
        w.start();
        // With nothing to evaluate, the window reports the standard no-hits message.
        EXPECT_EQ(m.letzte(), core::StandardMessage::keineTreffer);
    }
    {
        evaluation::Form51 w;
        w.show();
        kind<QPushButton>(w, "ok")->click();
        // Pressing ok leaves this label empty.
        EXPECT_EQ(text(w, "Label8_1"), QString());
    }
}
