// The new content of the full 45-number system (8,145,060 tips, 114 MB) copied
// into a game whose group a new file cannot have: the work file, the note with
// the checksums of every page, the copy and its syncs. Beside it the plain loop:
// the same bytes written into the file and synced.
#include "bench/benchhilfe.h"
#include "bench/vergleich.h"
#include "core/safewrite.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QByteArray& system45()
{
    static const QByteArray s = [] {
        QByteArray b;
        b.reserve(8145060LL * 14);
        benchhilfe::vollesSystem(45, [&](QByteArrayView satz) { b.append(satz); });
        return b;
    }();
    return s;
}

struct Ort {
    QTemporaryDir dir;
    QString pfad = dir.filePath(QStringLiteral("AT_Voll.dat"));
    Ort()
    {
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly))
            f.write(system45().left(system45().size() / 2)); // an older, shorter game
    }
};

void einspielenVollsystem(benchmark::State& state)
{
    Ort ort;
    core::setSchrittNaht([](core::Schritt s, const QString&) { return s == core::Schritt::Besitz ? EPERM : 0; });
    benchhilfe::programm(state, "einspielen", [&]() -> std::int64_t {
        QString fehler;
        if (!core::dateiSicherSchreiben(ort.pfad, system45(), &fehler))
            state.SkipWithError(qPrintable(fehler));
        return QFile(ort.pfad).size() / 14;
    });
    core::setSchrittNaht({});
}
BENCHMARK(einspielenVollsystem)->Unit(benchmark::kMillisecond)->Iterations(3);

void einspielenSchleife(benchmark::State& state)
{
    Ort ort;
    benchhilfe::schleife(state, "einspielen", [&]() -> std::int64_t {
        const int fd = ::open(QFile::encodeName(ort.pfad).constData(), O_WRONLY | O_CLOEXEC);
        const QByteArray& b = system45();
        for (qint64 ab = 0; ab < b.size();) {
            const ssize_t n = ::pwrite(fd, b.constData() + ab, static_cast<size_t>(std::min<qint64>(b.size() - ab, 1 << 20)), ab);
            if (n <= 0)
                break;
            ab += n;
        }
        const bool gut = ::ftruncate(fd, b.size()) == 0 && ::fdatasync(fd) == 0;
        ::close(fd);
        return gut ? b.size() / 14 : -1;
    });
}
BENCHMARK(einspielenSchleife)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchhilfe::laufen(argc, argv);
}
