// Start-up costs: loading a game with its period and draw lists, and the
// start-up to a shown main window.
#include "app/fensterliste.h"
#include "bench/benchhilfe.h"
#include "app/form1.h"
#include "core/install.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A 6 aus 45 installation whose draws file holds `anzahl` daily draws from 1930 on.
struct Installation {
    // Removes the installation's folder when the struct goes, so each benchmark builds its own.
    QTemporaryDir dir;
    explicit Installation(int anzahl)
    {
        core::installieren(dir.path());
        QByteArray inhalt;
        inhalt.reserve(static_cast<qsizetype>(anzahl) * core::kDrawRecordLaenge);
        QDate d(1930, 1, 1);
        for (int i = 0; i < anzahl; ++i, d = d.addDays(1)) {
            core::DrawRecord r;
            r.setDatum(d);
            // Seven distinct numbers per draw, since k*6 mod 45 differs for k = 1..7 and i*7 only
            // shifts them; draw 0 gets 7, 13, 19, 25, 31, 37, 43.
            for (int k = 1; k <= 7; ++k)
                r.setZahl(k, (i * 7 + k * 6) % 45 + 1);
            r.quotas[1] = 10'000'000;
            inhalt += r.encode();
        }
        // Written after installieren, so these generated draws are the 6 aus 45 file the program
        // opens.
        core::dateiSicherSchreiben(dir.path() + QStringLiteral("/Ziehungen/Zifferon_AT.dat"), inhalt);
    }
};

void BM_SpielLadenUndZeitraum(benchmark::State& state)
{
    Installation inst(static_cast<int>(state.range(0)));
    auto& m = core::modul();
    // Opened once outside the loop, so only loading the game and listing the period are timed.
    m.programmOeffnen(inst.dir.path());
    for (auto _ : state) {
        m.spielLaden();
        m.zeitraumAlle();
        m.zeitraumListen();
        benchmark::DoNotOptimize(m.anzahlAusgewaehlt(5));
    }
    // Closed here, before the temporary folder goes with inst.
    m.dateienSchliessen();
}
BENCHMARK(BM_SpielLadenUndZeitraum)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_StartBisHauptfenster(benchmark::State& state)
{
    Installation inst(static_cast<int>(state.range(0)));
    app::fensterlisteRegistrieren();
    for (auto _ : state) {
        app::Form1 w;
        if (!w.starten(inst.dir.path()))
            state.SkipWithError("Start fehlgeschlagen");
        w.show();
        // Handles pending events, such as those show() queues, inside the timed iteration.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.isVisible());
    }
    // Closes the files the last window's start left open in the shared module.
    core::modul().dateienSchliessen();
}
BENCHMARK(BM_StartBisHauptfenster)->Arg(5000)->Arg(32767)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return benchhilfe::mitFenstern(argc, argv);
}
