#pragma once
// A fresh installation in a temporary folder, made current in the shared
// module, with helpers to fill the draws files.
#include "core/module1.h"
#include "core/records.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>
#include <vector>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace testhilfe {

struct Ziehung {
    QDate datum;
    std::vector<int> zahlen;   // the seven fields; -1 writes two blanks
    QString joker = QStringLiteral("      ");
    bool jackpot = false;
};

core::DrawRecord ziehungSatz(const Ziehung& z);

class TestOrdner {
public:
    TestOrdner();    // installs a fresh program folder
    // The same in a new folder under `ort` that every user may enter (for
    // tests that act as another user): `ort` from erreichbarerOrt(). Its
    // folders and the files schreiben() makes are open to all to read
    // (0755, 0644), whatever the umask.
    explicit TestOrdner(const QString& ort);
    ~TestOrdner();   // closes the shared module's files, resets the test seams
    // Whether the folder is the one every user may enter: a fixture that
    // makes further files there through the program's own writers makes them
    // under a GewoehnlicheUmask(fuerAlle()) (umask.h).
    bool fuerAlle() const { return fuerAlle_; }
    QString pfad(const QString& relativ = QString()) const;
    QByteArray lesen(const QString& relativ) const;
    void schreiben(const QString& relativ, const QByteArray& inhalt) const;
    // Writes the draws file of game `spiel` (replacing it).
    void ziehungenSchreiben(int spiel, const std::vector<Ziehung>& ziehungen) const;
    // Sets the stored game in record 2 of the parameter file.
    void spielSetzen(int spiel) const;
    // Opens the installation in the shared module (start-up without window).
    void starten() const;

private:
    QTemporaryDir dir_;
    bool fuerAlle_ = false;
};

// The next open of `pfad` to be written in place (Schritt::Oeffnen) fails with
// EIO; the opens after it go ahead.
void oeffnenEinmalVerweigern(const QString& pfad);
// What a download or a deletion leaves whose reopen of `pfad` (the current
// game's draws or winners file) was refused (EIO): both files replaced by
// their own bytes, that one closed while its content is on disk.
void geschlossenLassen(const QString& pfad);

// Closes the shared module's files, forgets the game and clears the test seams
// (message answerer, shell, quitting, file renames, printing): what no test may
// leave behind for the next.
void nahtstellenZuruecksetzen();

// A file of the real results ("lotto-6aus45.csv", "euromillions.csv") in the
// folder the environment variable ZIFFERON_REAL_DATA names, else in the folder
// the build was configured with (CMake cache variable ZIFFERON_REAL_DATA).
QString echteDaten(const QString& datei);
// Draws of the real history; empty when it is not there.
// `spiel` 1 reads the 6 aus 45 results, 2 the EuroMillionen results.
std::vector<Ziehung> echteZiehungen(int spiel, int hoechstens = 32767);
bool echteDatenVorhanden();
// Eight made-up draws on the game's draw days from January 2024 (EuroMillionen:
// five numbers and two stars; EuroDreams: six numbers and a Traumzahl).
std::vector<Ziehung> wenigeZiehungen(int spiel);

} // namespace testhilfe
