// The saved-game browser and its tools: equal tips in 1,000,000 random tips
// and in the full 45-number system, the used numbers of the full system, and
// the browser offscreen with a game of 100,000 tips (choosing and listing it;
// removing 10,000 equal tips with the rewrite and the new listing).
#include "bench/benchhilfe.h"
#include "core/install.h"
#include "core/module1.h"
#include "core/safewrite.h"
#include "games/form36.h"
#include "games/spieltools.h"
#include "platform/meldung.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

// Builds one 14-byte record: six numbers zero-padded to two digits, then "00"; for example
// {3,10,14,19,31,45} gives "03101419314500". Each number must fit in two digits.
QByteArray satz(const int* z)
{
    QByteArray s;
    for (int k = 0; k < 6; ++k)
        s += QByteArray::number(z[k]).rightJustified(2, '0');
    return s + QByteArray("00");
}

// Makes n records of six distinct numbers from 1 to 45, each record in ascending order. The fixed
// seed makes every run see the same tips.
QByteArray zufallsTipps(int n, unsigned seed)
{
    std::mt19937 r(seed);
    QByteArray b;
    b.reserve(static_cast<qsizetype>(n) * 14);
    for (int i = 0; i < n; ++i) {
        int z[6];
        for (int k = 0; k < 6; ++k) {
            bool neu;
            do {
                // r() % 45 lies in 0..44, so adding 1 gives 1..45. A number already drawn for this
                // tip is drawn again.
                z[k] = 1 + static_cast<int>(r() % 45);
                neu = true;
                for (int j = 0; j < k; ++j)
                    neu = neu && z[j] != z[k];
            } while (!neu);
        }
        // Sorting makes equal number sets produce identical bytes.
        std::sort(z, z + 6);
        b += satz(z);
    }
    return b;
}

QByteArray vollsystem()
{
    QByteArray b;
    // Reserves 8,145,060 records of 14 bytes each, one record for every six-number set from 45.
    b.reserve(8145060LL * 14);
    benchhilfe::vollesSystem(45, [&](QByteArrayView satz) { b.append(satz); });
    return b;
}

// The function-local static builds the full system on the first call only; every later call
// returns the same array.
const QByteArray& system45()
{
    static const QByteArray s = vollsystem();
    return s;
}

void gleicheMillion(benchmark::State& state)
{
    const QByteArray tipps = zufallsTipps(1000000, 2026);
    for (auto _ : state)
        benchmark::DoNotOptimize(games::gleicheTippsSuchen(1, tipps).anzahl);
}
BENCHMARK(gleicheMillion)->Unit(benchmark::kMillisecond);

void gleicheVollsystem(benchmark::State& state)
{
    // This first call sits outside the timed loop, so building the system is not measured.
    system45();
    for (auto _ : state)
        benchmark::DoNotOptimize(games::gleicheTippsSuchen(1, system45()).anzahl);
}
BENCHMARK(gleicheVollsystem)->Unit(benchmark::kMillisecond);

void verwendeteVollsystem(benchmark::State& state)
{
    system45();
    for (auto _ : state)
        benchmark::DoNotOptimize(games::verwendeteZahlen(1, system45()).verschieden);
}
BENCHMARK(verwendeteVollsystem)->Unit(benchmark::kMillisecond);

QString spielPfad()
{
    return core::modul().pfad(QStringLiteral("/Spiele/AT_Gross.dat"));
}

// Selects row 0 of List2 and sends it a Return key press. QApplication::sendEvent delivers the
// event synchronously, so its handling is done when the call returns.
void waehlenUndListen(games::Form36& f)
{
    auto* list2 = f.findChild<QListWidget*>(QStringLiteral("List2"));
    list2->setCurrentRow(0);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(list2, &enter);
}

void browserListen(benchmark::State& state)
{
    // The game file is written once; every iteration reads the same 100,000 tips.
    core::dateiSicherSchreiben(spielPfad(), zufallsTipps(100000, 7));
    for (auto _ : state) {
        // Creating and showing the form runs paused, so only choosing and listing is timed.
        state.PauseTiming();
        auto* f = new games::Form36;
        f->show();
        state.ResumeTiming();
        waehlenUndListen(*f);
        state.PauseTiming();
        // The row count is checked while paused. Any other count marks the run with an error.
        if (f->findChild<QListWidget*>(QStringLiteral("List1"))->count() != 32730)
            state.SkipWithError("listing");
        delete f;
        state.ResumeTiming();
    }
}
BENCHMARK(browserListen)->Unit(benchmark::kMillisecond);

void browserGleicheTipps(benchmark::State& state)
{
    // 90,000 different tips and 10,000 copies of some of them.
    QByteArray tipps;
    {
        // gleicheTippsSuchen flags repeated tips in weg. The loop keeps unflagged records until
        // 90,000 of them (90000 * 14 bytes) are collected.
        const QByteArray alle = zufallsTipps(200000, 11);
        const games::GleicheTipps g = games::gleicheTippsSuchen(1, alle);
        for (qint64 i = 0; i < static_cast<qint64>(g.weg.size()) && tipps.size() < 90000 * 14; ++i)
            if (!g.weg[static_cast<size_t>(i)])
                tipps += alle.mid(i * 14, 14);
        // Copies record (i * 7) % 90000; for example, i = 12858 gives 90006 % 90000 = 6. This adds
        // 10,000 repeats for 100,000 records in all.
        for (int i = 0; i < 10000; ++i)
            tipps += tipps.mid((i * 7) % 90000 * 14, 14);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // The file is written again in every iteration because the timed click changes the saved
        // game.
        core::dateiSicherSchreiben(spielPfad(), tipps);
        auto* f = new games::Form36;
        f->show();
        waehlenUndListen(*f);
        state.ResumeTiming();
        f->findChild<QPushButton*>(QStringLiteral("doppelt"))->click();
        state.PauseTiming();
        if (f->tippAnzahl() != 90000)
            state.SkipWithError("equal tips");
        delete f;
        state.ResumeTiming();
    }
}
BENCHMARK(browserGleicheTipps)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The variable must be set before QApplication is created, or Qt will not pick the offscreen
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ordner;
    // Any install result other than Angelegt ends the program with 1 before a benchmark runs.
    if (core::installieren(ordner.path()) != core::InstallErgebnis::Angelegt)
        return 1;
    core::modul().starten(ordner.path());
    // Messages raised during the runs get an answer with no user: Yes for questions, Ok for the
    // rest.
    platform::setMeldungsBeantworter([](int art, const QString&) { return art == platform::Question ? platform::Yes : platform::Ok; });

    const int ergebnis = benchhilfe::laufen(argc, argv);
    // The answerer is cleared before the module's files are closed.
    platform::setMeldungsBeantworter({});
    core::modul().dateienSchliessen();
    return ergebnis;
}
