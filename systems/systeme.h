#pragma once
// Stored systems, work files and the steps of a build in the game builders,
// without widgets.
//
// A system file holds rows of positions into the sorted pool (12 bytes a row:
// six "0#" fields, EuroMillionen five and two blanks). A work file holds the
// tips of the game being built: 12-byte tips (six numbers) for 6 aus 45 and
// Lotto Plus, 14-byte game records for EuroDreams (Traumzahl "00" until the
// game is saved) and EuroMillionen (with the star pair). Files of millions of
// rows are streamed in blocks, never held whole.
#include "core/spieldatei.h"
#include "pool/filter.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace systems {

constexpr int kSystemSatz = 12;
constexpr int kListenZeilen = 32730;

// --- names and folders ------------------------------------------------------

// Pool size as "00" followed by the class digit: 12 numbers, class 6 give "126".
QString systemName(int n, int k);
// "/Garantie/126.gar" or, for EuroMillionen, "/Garantie/EU/103.ega".
QString garantieRelativ(bool euro, const QString& name);
// The names (up to the first ".") of the files of `ordner` matching `muster`
// ("*.gar*"), alphabetical; a temporary file a broken write left is none.
QStringList ordnerNamen(const QString& ordner, const QString& muster);
// Rows of a system file: its length / 12 (a missing file has none).
qint64 systemZeilen(const QString& pfad);

// A foreign system fits a pool of n numbers when its name begins with the
// game's prefix and characters 4-5 read n.
bool fremdSystemPasst(const QString& name, const QString& praefix, int n);
// Characters 4-5 of a foreign system's name as written ("12").
QString fremdGroesseText(const QString& name);
// The fitting foreign systems of "/Fremd/" in `ordner`.
QStringList fremdSysteme(const QString& fremdOrdner, const QString& praefix, int n);

// --- system rows ------------------------------------------------------------

// Fields 1..felder of a row (a blank field reads 0).
std::array<int, 6> systemZeile(const char* satz, int felder);

// The guarantee system of n numbers for tips of t numbers and guarantee class
// k (positions, 12-byte rows). k = t: all C(n, t) rows in lexicographic order;
// k below t: the rows the guarantee cover takes. None when n < t. The file
// appears under its name only when complete; a cancel or an error leaves
// neither it nor its temporary file. `fortschritt` (rows so far, candidates
// examined so far) returns false to cancel.
enum class BauErgebnis { Gebaut, Abgebrochen, NichtMoeglich, Fehler };
BauErgebnis systemBauen(int n, int t, int k, const QString& pfad, QString* fehler = nullptr,
                        const std::function<bool(qint64, qint64)>& fortschritt = {});
// The rows of the guarantee cover (k below t) as system records, in memory.
// false when cancelled.
bool garantieZeilen(int n, int t, int k, QByteArray& zeilen,
                    const std::function<bool(qint64, qint64)>& fortschritt = {});

// --- star pairs -------------------------------------------------------------

// All pairs of the chosen stars (smaller first, lexicographic), drawn without
// putting back and refilled when used up.
class SternPaare {
public:
    explicit SternPaare(std::vector<int> sterne);
    int anzahl() const { return static_cast<int>(paare_.size()); }
    // Draws a pair ("0#0#") from the program's random source and removes it.
    QByteArray ziehen();

private:
    void fuellen();
    std::vector<int> sterne_;
    std::vector<QByteArray> paare_;
};

// --- work files -------------------------------------------------------------

// Writes a work file from the start, buffered; errors are kept and reported once.
class ArbeitsSchreiber {
public:
    ArbeitsSchreiber(const QString& pfad, int satzLaenge);
    ~ArbeitsSchreiber();
    bool offen() const { return saetze_.ok(); }
    void schreiben(const char* satz) { saetze_.schreiben(satz); }
    // `n` whole records at once.
    void bloecke(const char* saetze, qint64 n) { saetze_.bloecke(saetze, n); }
    qint64 anzahl() const { return saetze_.anzahl(); }
    bool abschliessen(QString* fehler = nullptr);

private:
    QFile datei_;
    core::SatzBlockSchreiber saetze_;
    bool fertig_ = false;
};

// Records of a work file (length / satzLaenge).
qint64 arbeitsTipps(const QString& pfad, int satzLaenge);
// Up to `wieviele` records from record `ab` (from 0) on.
QByteArray arbeitsBlock(const QString& pfad, int satzLaenge, qint64 ab, qint64 wieviele);
// The same records as the tip list takes them: 14 bytes each, a 12-byte tip
// followed by "00".
QByteArray listenBlock(const QString& pfad, int satzLaenge, qint64 ab, qint64 wieviele);
// Removes tip t (from 1), the others keeping their order; the file is
// replaced only when the shortened copy is complete. Rows of a system file
// (kSystemSatz) are removed the same way.
bool arbeitsTippLoeschen(const QString& pfad, int satzLaenge, qint64 t, QString* fehler = nullptr);
// The same with the records read from `ein` (open), which may fail before its
// end as a damaged disk does; `pfad` is the file replaced.
bool arbeitsTippLoeschen(QIODevice& ein, const QString& pfad, int satzLaenge, qint64 t, QString* fehler = nullptr);

// --- applying a system to the pool ---------------------------------------------

struct Anwendung {
    std::vector<int> pool;       // the play numbers ascending; position p = pool[p - 1]
    int felder = 6;              // numbers per tip
    int satzLaenge = 12;         // 12 tips only; 14 game records ("00" or a star pair)
    bool mitFilter = false;
    pool::FilterWerte filter{};
    std::vector<int> sterne;     // EuroMillionen: the chosen stars ascending
};

struct Ergebnis {
    qint64 zeilen = 0;           // rows read
    qint64 tipps = 0;            // tips written
    QByteArray erste;            // the first kListenZeilen records, 14 bytes each
    bool abgebrochen = false;
    QString fehler;              // not empty: nothing was kept
};

// Puts the pool's numbers in place of each row's positions, sorts the tip,
// passes it through the filter and writes it to the work file. A row whose
// position lies outside 1..n or repeats refuses the whole system: the work
// file is left empty. `fortschritt` (rows, tips) is called every few thousand
// rows and returns false to cancel, which also empties the work file.
Ergebnis systemAnwenden(const QString& systemPfad, const Anwendung& a, const QString& arbeitPfad,
                        const std::function<bool(qint64, qint64)>& fortschritt = {});

// The guarantee over the filtered combinations: the guarantee cover of class k
// runs over the pool's numbers, a candidate being taken only when it also
// passes the filter (with `mitFilter`), and every row taken is a tip written
// straight to the work file (with its star pair for EuroMillionen). No system
// file is stored. `zeilen` of the result is the number of candidates examined.
// `fortschritt` (tips, candidates examined) returns false to cancel, which
// leaves the work file empty.
Ergebnis garantieSpiel(const Anwendung& a, int k, const QString& arbeitPfad,
                       const std::function<bool(qint64, qint64)>& fortschritt = {});

// --- random tips ----------------------------------------------------------------

// The number of random tips asked for: the count box when it holds a number
// (`euro`: a number above 0), otherwise the stake in whole cents divided by the
// price in cents, rounded down; 0 when neither gives one (a price of 0 included).
qint64 zufallsAnzahl(const QString& anzahlBox, const QString& einsatzBox, qint64 preisCent, bool euro);

constexpr qint64 kZufallsGrenzeMs = 120'000; // per tip, redraws included

struct ZufallsErgebnis {
    qint64 tipps = 0;
    QByteArray erste;            // the first kListenZeilen records, 14 bytes each
    bool abgebrochen = false;    // Escape: the tips made so far stay
    bool zeitUeberschritten = false;
    QString fehler;
};

// Draws `anzahl` tips from the pool, each of distinct pool numbers (tips may
// repeat), from the program's one random source; with `mitFilter` a tip is drawn
// again until it passes. One tip may take kZufallsGrenzeMs on the monotonic
// `uhrMs` (empty: a steady clock), else the build ends with the tips made.
// A pool of fewer numbers than a tip needs gives no tip at once. EuroMillionen
// tips get their star pairs. `fortschritt` (tips so far) is called now and
// then and returns false to stop; the tips made so far stay.
ZufallsErgebnis zufallsTipps(const Anwendung& a, qint64 anzahl, const QString& arbeitPfad,
                             const std::function<bool(qint64)>& fortschritt = {},
                             const std::function<qint64()>& uhrMs = {});

// --- reduction --------------------------------------------------------------------

struct Reduktion {
    qint64 gesamt = 0;           // tips of the work file
    qint64 behalten = 0;         // tips that passed, written to the reduction file
    QByteArray erste;            // the first kListenZeilen passing records, 14 bytes each
    bool abgebrochen = false;
    QString fehler;
};

// Passes every tip of the work file through `filter` (the first `felder`
// numbers; field 7 and the stars go along unchanged) and writes those that
// pass, in their order, to a new reduction file that starts empty. The work
// file is not changed. `fortschritt` (tips read, tips kept) returns false to cancel.
Reduktion reduzieren(const QString& arbeitPfad, const QString& reduktionPfad, int satzLaenge, int felder,
                     const pool::FilterWerte& filter,
                     const std::function<bool(qint64, qint64)>& fortschritt = {});
// Accepting a reduction: the reduction file takes the work file's name in one
// rename. false with a German reason when it fails; the work file then stays.
bool reduktionUebernehmen(const QString& reduktionPfad, const QString& arbeitPfad, QString* fehler = nullptr);

// --- texts --------------------------------------------------------------------

// A tip list line of a 14-byte record: `euro` five numbers and the stars;
// `mitFeld7` six numbers, 19 blanks and field 7 (a loaded game); otherwise
// the six numbers only.
QString tippZeile(const char* satz14, bool euro, bool mitFeld7);
// Counts "##,###,### " and money "##,###,##0.00 " from whole cents.
QString anzahlText(qint64 n);
QString einsatzText(qint64 cent);
// A count as shown, read with its thousands points ("1.234" is 1234); 0 when empty.
qint64 anzahlVon(const QString& text);
// A price in euro rounded to the cent.
qint64 preisCent(double preis);
// A typed stake ("12.5") in cents, rounded down to the cent; nullopt when it is no number.
std::optional<qint64> einsatzCentVon(const QString& text);
// The bounds of typed counts and stakes in the 6-number builder: at most C(n, 6)
// tips (none below 6 numbers or above 45).
bool anzahlErlaubt(qint64 anzahl, int n);
bool einsatzErlaubt(qint64 cent, int n, qint64 preisCent);

// A typed or pasted game name: letters A-Z, a-z and digits only, at most 8.
QString spielNameBereinigen(const QString& text);

// --- saving and loading ---------------------------------------------------------

// Copies the work file into the game file `spielPfad` (through a temporary
// file): 12-byte tips get "00"; with `traumzahlen` set (EuroDreams) a field 7
// of "00" becomes a Traumzahl drawn uniformly from the chosen ones (1 to 5
// when none is chosen). false with a German reason when anything fails; the
// old game file then stays.
bool spielAusArbeit(const QString& arbeitPfad, int satzLaenge, const QString& spielPfad,
                    const std::optional<std::vector<int>>& traumzahlen, QString* fehler = nullptr);

struct Geladen {
    qint64 tipps = 0;            // tips written to the work file (deleted records skipped)
    QByteArray erste;            // the first kListenZeilen records, 14 bytes each
    std::vector<int> zahlen;     // distinct main numbers ascending
    std::vector<int> sterne;     // distinct stars ascending (EuroMillionen)
    bool abgebrochen = false;
    QString fehler;
};
// Reads a saved game into the work file (every tip but records marked
// deleted), `felder` main numbers per tip, stars read when `euro`.
Geladen spielInArbeit(const QString& spielPfad, const QString& arbeitPfad, int satzLaenge, int felder, bool euro,
                      const std::function<bool(qint64)>& fortschritt = {});

} // namespace systems
