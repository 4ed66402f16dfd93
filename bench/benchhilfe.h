// What the benchmarks over the real 6 aus 45 history share: the draws file
// built from the published results, the filter a player could keep, and a
// temporary installation around the run.
#pragma once

#include "pool/filter.h"
#include "systems/systeme.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>

namespace benchhilfe {

// Each row of the real 6 aus 45 results (date,n1..n6,zusatzzahl) with a valid
// date, split at the commas.
void echteZeilen(const std::function<void(const QDate&, const QList<QByteArray>&)>& zeile);

// The draws file of 6 aus 45 from the CSV of real results (main numbers ascending).
QByteArray ziehungenAusCsv();

pool::FilterWerte filterAus(std::initializer_list<std::pair<int, const char*>> eintraege);

// A filter a player could keep: every one of the 16 criteria set.
pool::FilterWerte vollerFilter();

// The same without a banker: far more tips reach the later criteria.
pool::FilterWerte ohneBankzahl();

// The pool 1..45 of 6 aus 45, for applying systems to.
systems::Anwendung vollerPool();

// Every tip of the full system of n numbers (six of 1..n, in order) as a
// 14-byte record: the six numbers, then "00".
void vollesSystem(int n, const std::function<void(QByteArrayView satz)>& je);

// "456.gar" built in the installation `ordner` and applied to the pool 1..45
// into "/Spiele/voll.dat": every one of the 8,145,060 tips of 45 numbers.
bool vollesSystemAnwenden(const QString& ordner);

// The CSV of the real 6 aus 45 results: in the folder the environment variable
// ZIFFERON_REAL_DATA names, else in the folder the build was configured with
// (CMake cache variable ZIFFERON_REAL_DATA).
QString echteDatenDatei();

// Runs the benchmarks given on the command line; exit code 1 when one of them
// stopped with an error (for example, no real draws to measure on).
int laufen(int argc, char** argv);

// Runs the benchmarks in a temporary installation holding the real history,
// after `vorbereiten` (given the folder) has laid out the files they start
// from. Without the results there is nothing to measure: exit code 1.
int mitEchtenZiehungen(int argc, char** argv, const std::function<bool(const QString&)>& vorbereiten = {});

// Runs the benchmarks of windows in an application, off screen unless
// QT_QPA_PLATFORM names a platform; `danach` lets go of what the windows
// still need before the application ends.
int mitFenstern(int argc, char** argv, const std::function<void()>& danach = {});

} // namespace benchhilfe
