// The game builder's steps on the full 45-number system (8,145,060 rows), one
// core, over the real 6 aus 45 history in a temporary installation: building
// "456.gar", applying it to the pool 1..45 into the work file (without filter,
// and with the filter engine bench's filter without banker plus the test
// against drawn rows), saving those tips as a game and loading them back;
// the three steps from nothing to the saved game in one case, beside plain
// loops: one pass writing the game's records, and writing its bytes alone.
#include "bench/benchhilfe.h"
#include "core/module1.h"
#include "pool/filter.h"
#include "systems/systeme.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

QString ordnerPfad;
QString pfad(const char* relativ)
{
    return ordnerPfad + QString::fromLatin1(relativ);
}

void systemBauen(benchmark::State& state)
{
    for (auto _ : state) {
        QFile::remove(pfad("/Garantie/456.gar"));
        if (systems::systemBauen(45, 6, 6, pfad("/Garantie/456.gar")) != systems::BauErgebnis::Gebaut)
            state.SkipWithError("456.gar nicht gebaut");
    }
    state.counters["Zeilen"] = static_cast<double>(systems::systemZeilen(pfad("/Garantie/456.gar")));
}

void anwenden(benchmark::State& state, bool mitFilter)
{
    systems::Anwendung a = benchhilfe::vollerPool();
    a.mitFilter = mitFilter;
    if (mitFilter)
        a.filter = benchhilfe::ohneBankzahl();
    a.filter[0] = 0;
    core::modul().ohneGezogene = mitFilter;
    systems::Ergebnis e;
    for (auto _ : state) {
        e = systems::systemAnwenden(pfad("/Garantie/456.gar"), a, pfad("/Spiele/temp.dat"));
        if (!e.fehler.isEmpty())
            state.SkipWithError("Fehler beim Anwenden");
    }
    core::modul().ohneGezogene = false;
    state.counters["Tipps"] = static_cast<double>(e.tipps);
}

void speichern(benchmark::State& state)
{
    for (auto _ : state)
        if (!systems::spielAusArbeit(pfad("/Spiele/voll.dat"), 12, pfad("/Spiele/AT_Voll.dat"), std::nullopt))
            state.SkipWithError("nicht gespeichert");
    state.counters["Bytes"] = static_cast<double>(QFile(pfad("/Spiele/AT_Voll.dat")).size());
}

void laden(benchmark::State& state)
{
    systems::Geladen g;
    for (auto _ : state) {
        g = systems::spielInArbeit(pfad("/Spiele/AT_Voll.dat"), pfad("/Spiele/geladen.dat"), 12, 6, false);
        if (!g.fehler.isEmpty())
            state.SkipWithError("nicht geladen");
    }
    state.counters["Tipps"] = static_cast<double>(g.tipps);
}

// Building "456.gar", applying it to the pool 1..45 and saving the game: what
// "starten" and "speichern" do for the 45-number system.
void bauenAnwendenSpeichern(benchmark::State& state)
{
    systems::Anwendung a = benchhilfe::vollerPool();
    a.filter[0] = 0;
    for (auto _ : state) {
        QFile::remove(pfad("/Garantie/456.gar"));
        if (systems::systemBauen(45, 6, 6, pfad("/Garantie/456.gar")) != systems::BauErgebnis::Gebaut
            || systems::systemAnwenden(pfad("/Garantie/456.gar"), a, pfad("/Spiele/temp.dat")).tipps != 8145060
            || !systems::spielAusArbeit(pfad("/Spiele/temp.dat"), 12, pfad("/Spiele/AT_Kette.dat"), std::nullopt))
            state.SkipWithError("nicht gebaut und gespeichert");
    }
}

// Plain loop, one pass: every combination of 45 numbers straight into its
// 14-byte record, 1 MB at a time into a plain file.
void reineSchleife_einDurchgang(benchmark::State& state)
{
    constexpr qint64 kProBlock = (qint64{1} << 20) / 14;
    std::vector<char> block(static_cast<size_t>(kProBlock * 14), '0');
    for (auto _ : state) {
        QFile f(pfad("/Spiele/rein.dat"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("nicht geöffnet");
            return;
        }
        qint64 im = 0;
        char* z = block.data();
        const auto zwei = [](char* p, int v) {
            p[0] = static_cast<char>('0' + v / 10);
            p[1] = static_cast<char>('0' + v % 10);
        };
        for (int a = 1; a <= 40; ++a)
            for (int b = a + 1; b <= 41; ++b)
                for (int c = b + 1; c <= 42; ++c)
                    for (int d = c + 1; d <= 43; ++d)
                        for (int e = d + 1; e <= 44; ++e)
                            for (int g = e + 1; g <= 45; ++g) {
                                zwei(z, a), zwei(z + 2, b), zwei(z + 4, c), zwei(z + 6, d), zwei(z + 8, e), zwei(z + 10, g);
                                z += 14;
                                if (++im == kProBlock) {
                                    f.write(block.data(), im * 14);
                                    im = 0;
                                    z = block.data();
                                }
                            }
        f.write(block.data(), im * 14);
        f.close();
    }
    // The same bytes as the program's saved game.
    QFile rein(pfad("/Spiele/rein.dat")), spiel(pfad("/Spiele/AT_Voll.dat"));
    if (!rein.open(QIODevice::ReadOnly) || !spiel.open(QIODevice::ReadOnly) || rein.readAll() != spiel.readAll())
        state.SkipWithError("die reine Schleife schreibt anderes");
}

// Plain loop: the 114 MB of the saved game, already in memory, written 1 MB at a time.
void reineSchleife_bytesSchreiben(benchmark::State& state)
{
    QFile quelle(pfad("/Spiele/AT_Voll.dat"));
    if (!quelle.open(QIODevice::ReadOnly)) {
        state.SkipWithError("kein Spiel");
        return;
    }
    const QByteArray bytes = quelle.readAll();
    for (auto _ : state) {
        QFile f(pfad("/Spiele/rein.dat"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            state.SkipWithError("nicht geöffnet");
            return;
        }
        for (qsizetype i = 0; i < bytes.size(); i += qsizetype{1} << 20)
            f.write(bytes.constData() + i, std::min<qsizetype>(qsizetype{1} << 20, bytes.size() - i));
        f.close();
    }
    state.counters["Bytes"] = static_cast<double>(bytes.size());
}

} // namespace

BENCHMARK(bauenAnwendenSpeichern)->Unit(benchmark::kMillisecond);
BENCHMARK(reineSchleife_einDurchgang)->Unit(benchmark::kMillisecond);
BENCHMARK(reineSchleife_bytesSchreiben)->Unit(benchmark::kMillisecond);
BENCHMARK(systemBauen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(anwenden, mit_Filter_ohne_Bankzahl_und_ohneGezogene, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(anwenden, ohne_Filter, false)->Unit(benchmark::kMillisecond);
BENCHMARK(speichern)->Unit(benchmark::kMillisecond);
BENCHMARK(laden)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The files each step starts from, so that every benchmark also runs alone.
    return benchhilfe::mitEchtenZiehungen(argc, argv, [](const QString& ordner) {
        ordnerPfad = ordner;
        return benchhilfe::vollesSystemAnwenden(ordner)
               && systems::spielAusArbeit(pfad("/Spiele/voll.dat"), 12, pfad("/Spiele/AT_Voll.dat"), std::nullopt);
    });
}
