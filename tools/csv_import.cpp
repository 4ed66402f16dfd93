// zifferon-csv-import CSV SPIEL ORDNER: writes the draws file of game SPIEL (1 = 6 aus 45,
// 2 = EuroMillionen) into ORDNER/Ziehungen/ from a CSV of published results
// ("date,n1..n6,zusatzzahl" or "date,n1..n5,s1,s2", ISO dates, one draw a line) and an
// empty winners file beside it, the two as one pair. For trying the program and its
// download on real data; existing files are replaced only through the safe-write
// path. A row that is no possible draw refuses the whole CSV (message on stderr,
// exit code 1).
#include "core/gameprofile.h"
#include "core/safewrite.h"
#include "tools/csvzeilen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int spiel = args.size() == 4 ? args[2].toInt() : 0;
    if (core::artVon(spiel) != core::GameKind::Lotto6Aus45 && core::artVon(spiel) != core::GameKind::EuroMillionen) {
        std::fprintf(stderr, "Aufruf: zifferon-csv-import CSV SPIEL(1|2) ORDNER\n");
        return 2;
    }
    QFile csv(args[1]);
    if (!csv.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "CSV nicht lesbar: %s\n", qPrintable(args[1]));
        return 1;
    }
    // The whole file is checked before anything is written: a bad row leaves the folder as it was.
    const csvimport::CsvErgebnis e = csvimport::ziehungenAusCsv(spiel, csv.readAll());
    if (!e.gut()) {
        std::fprintf(stderr, "%s\nNichts geschrieben.\n", qPrintable(e.fehler));
        return 1;
    }
    const QByteArray& ziehungen = e.ziehungen;
    const int anzahl = e.anzahl;
    const core::GameProfile* p = core::profil(spiel);
    const QDir ordner(QDir(args[3]).filePath(QStringLiteral("Ziehungen")));
    QString fehler;
    // As one pair: a refused write of either leaves both old. The empty winners
    // file takes its name first, so no moment has more winners than draws.
    core::Umbenennen umbenennen;
    umbenennen.reihenfolge = {1, 0};
    if (!core::dateienSicherSchreiben({{ordner.filePath(QLatin1String(p->drawsFile)), ziehungen},
                                       {ordner.filePath(QLatin1String(p->winnersFile)), QByteArray()}},
                                      &fehler, umbenennen)) {
        std::fprintf(stderr, "Schreiben fehlgeschlagen: %s\n", qPrintable(fehler));
        return 1;
    }
    std::printf("%d Ziehungen geschrieben: %s\n", anzahl, qPrintable(ordner.filePath(QLatin1String(p->drawsFile))));
    return 0;
}
