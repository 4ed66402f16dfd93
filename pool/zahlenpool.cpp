/*
 * Reads and writes the number pool files of a game and collects the distinct numbers of a saved
 * game. Paths are built from the game profile's data folder; reading parses one integer per line
 * and passes each through anhaengen, which drops values out of range and repeats, while writing
 * sorts the list and hands the text to the core safe-write functions. The overloads without folder
 * and game take both from core::modul(). ZahlenSammler is fed one 14-character tip record after
 * another and gathers main and extra numbers; both spielZahlen overloads drive it, one over a
 * whole file in memory and one streamed.
 */
#include "pool/zahlenpool.h"

#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/safewrite.h"
#include "core/spieldatei.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace pool {

namespace {

// Yields an empty string when spielArt has no profile; zahlenDatei tests for that emptiness.
QString ordnerTeil(int spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    return p ? QStringLiteral("/Daten/") + QLatin1String(p->dataFolder) + QLatin1Char('/') : QString();
}

void anhaengen(std::vector<int>& liste, std::vector<bool>& schonDa, int wert, int hoechste)
{
    // schonDa is indexed by number and needs at least hoechste + 1 entries; with hoechste 45 the
    // values 0, 46 and a second 7 are all dropped, so the first occurrence keeps its place.
    if (wert < 1 || wert > hoechste || schonDa[wert])
        return;
    schonDa[wert] = true;
    liste.push_back(wert);
}

} // namespace

QString zahlenDatei(int spielArt)
{
    const QString o = ordnerTeil(spielArt);
    // An unknown game keeps the empty path instead of becoming a bare "zahlen.dat".
    return o.isEmpty() ? o : o + QStringLiteral("zahlen.dat");
}

QString sterneDatei(int spielArt)
{
    return core::hoechsteTippExtra(spielArt) > 0 ? ordnerTeil(spielArt) + QStringLiteral("Stzahlen.dat") : QString();
}

std::vector<int> zahlenAusText(const QByteArray& inhalt, int hoechste)
{
    std::vector<int> out;
    // std::max keeps the flag vector at least one entry long when hoechste is zero or negative;
    // anhaengen then rejects every value.
    std::vector<bool> schonDa(std::max(hoechste, 0) + 1, false);
    // trimmed() removes the CR of CR LF lines and surrounding blanks, and toInt fails on empty or
    // non-numeric lines, which are skipped; "12\r\n7\r\n12\r\n" yields 12, 7.
    for (const QByteArray& zeile : inhalt.split('\n')) {
        bool ok = false;
        const int wert = zeile.trimmed().toInt(&ok);
        if (ok)
            anhaengen(out, schonDa, wert, hoechste);
    }
    return out;
}

std::vector<int> zahlenLesen(const QString& pfad, int hoechste)
{
    QFile f(pfad);
    // A missing or unreadable file gives the same empty list as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return zahlenAusText(f.readAll(), hoechste);
}

// Taken by value, so sorting leaves the caller's vector alone; {17, 3} becomes "3\r\n17\r\n".
// Repeats are not removed here.
QByteArray zahlenText(std::vector<int> zahlen)
{
    std::sort(zahlen.begin(), zahlen.end());
    QByteArray out;
    for (const int z : zahlen)
        out += QByteArray::number(z) + "\r\n";
    return out;
}

bool zahlenSchreiben(const QString& pfad, const std::vector<int>& zahlen, QString* fehler)
{
    return core::dateiSicherSchreiben(pfad, zahlenText(zahlen), fehler);
}

Zahlenpool poolLaden(const QString& ordner, int spielArt)
{
    Zahlenpool p;
    const core::GameProfile* profil = core::profil(spielArt);
    if (!profil)
        return p;
    p.zahlen = zahlenLesen(ordner + zahlenDatei(spielArt), profil->highestNumber);
    // Extra numbers are read only for games that have them, bounded by their own highest value
    // rather than the main maximum.
    if (const int s = core::hoechsteTippExtra(spielArt); s > 0)
        p.sterne = zahlenLesen(ordner + sterneDatei(spielArt), s);
    return p;
}

bool poolSpeichern(const QString& ordner, int spielArt, const Zahlenpool& p, QString* fehler)
{
    if (!core::profil(spielArt)) {
        if (fehler)
            *fehler = QStringLiteral("kein Spiel gewählt");
        return false;
    }
    // Games without extra numbers write the single file directly.
    if (core::hoechsteTippExtra(spielArt) == 0)
        return zahlenSchreiben(ordner + zahlenDatei(spielArt), p.zahlen, fehler);
    // Both files complete before either is replaced: a pool is never half new.
    return core::dateienSicherSchreiben({{ordner + zahlenDatei(spielArt), zahlenText(p.zahlen)},
                                         {ordner + sterneDatei(spielArt), zahlenText(p.sterne)}},
                                        fehler);
}

Zahlenpool poolLaden()
{
    const core::Module1& m = core::modul();
    return poolLaden(m.programmOrdner, m.spielArt);
}

bool poolSpeichern(const Zahlenpool& p, QString* fehler)
{
    const core::Module1& m = core::modul();
    return poolSpeichern(m.programmOrdner, m.spielArt, p, fehler);
}

bool poolSpielbar(int spielArt, const Zahlenpool& p)
{
    const core::GameProfile* profil = core::profil(spielArt);
    // The pool must hold at least the main numbers of one tip before the extra numbers are checked
    // by kind.
    if (!profil || static_cast<int>(p.zahlen.size()) < profil->numbersPerTip)
        return false;
    switch (profil->extra) {
    case core::ExtraNumbers::ZweiSterne: return p.sterne.size() >= 2;
    case core::ExtraNumbers::Traumzahl: return !p.sterne.empty();
    default: return true;
    }
}

QStringList gespeicherteSpiele(const QString& ordner, const QString& praefix)
{
    QStringList out;
    if (praefix.isEmpty())
        return out;
    const QString endung = QStringLiteral(".dat");
    const QDir spiele(ordner + QStringLiteral("/Spiele"));
    const QStringList dateien = spiele.entryList({praefix + QLatin1Char('*') + endung},
                                                 QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString& datei : dateien) {
        // Only prefix, name and ".dat": a temporary file left by a broken save
        // or a copy ("AT_x.dat.bak") is no game.
        if (!datei.startsWith(praefix, Qt::CaseSensitive) || !datei.endsWith(endung, Qt::CaseSensitive))
            continue;
        // The middle part between prefix and ".dat" is checked; with praefix "AT_", "AT_Test.dat"
        // gives name "Test" and is listed as "AT_Test".
        const QString name = datei.sliced(praefix.size(), datei.size() - praefix.size() - endung.size());
        if (core::spielNameGueltig(name)) // the names a save accepts
            out.append(datei.left(datei.size() - endung.size()));
    }
    return out;
}

namespace {
// The distinct numbers of tips in the order they come.
class ZahlenSammler {
public:
    // Without a profile zahlDa_ is empty and gueltig() is false; tipp() dereferences profil_, so
    // callers check gueltig() first.
    explicit ZahlenSammler(int spielArt)
        : profil_(core::profil(spielArt)), sternMax_(core::hoechsteTippExtra(spielArt)),
          zahlDa_(profil_ ? profil_->highestNumber + 1 : 0, false), sternDa_(sternMax_ + 1, false)
    {
    }
    bool gueltig() const { return profil_ != nullptr; }
    void tipp(QByteArrayView satz14)
    {
        // Main numbers come from fields 1..numbersPerTip; for two stars the extra values are
        // fields 6 and 7, for a Traumzahl field 7 alone, each kept in first-seen order.
        const core::GameRecord satz = core::GameRecord::decode(satz14);
        const int hoechste = profil_->highestNumber;
        for (int k = 1; k <= profil_->numbersPerTip; ++k)
            anhaengen(pool_.zahlen, zahlDa_, satz.zahl(k), hoechste);
        if (profil_->extra == core::ExtraNumbers::ZweiSterne) {
            anhaengen(pool_.sterne, sternDa_, satz.zahl(6), sternMax_);
            anhaengen(pool_.sterne, sternDa_, satz.zahl(7), sternMax_);
        } else if (profil_->extra == core::ExtraNumbers::Traumzahl) {
            anhaengen(pool_.sterne, sternDa_, satz.zahl(7), sternMax_);
        }
    }
    const Zahlenpool& ergebnis() const { return pool_; }

private:
    const core::GameProfile* profil_;
    int sternMax_;
    std::vector<bool> zahlDa_;
    std::vector<bool> sternDa_;
    Zahlenpool pool_;
};
} // namespace

Zahlenpool spielZahlen(const QByteArray& spielDatei, int spielArt)
{
    ZahlenSammler s(spielArt);
    if (!s.gueltig())
        return {};
    // Integer division ignores trailing bytes shorter than a whole record.
    const int saetze = static_cast<int>(spielDatei.size() / core::kGameRecordLaenge);
    for (int t = 0; t < saetze; ++t)
        s.tipp(QByteArrayView(spielDatei).sliced(t * core::kGameRecordLaenge, core::kGameRecordLaenge));
    return s.ergebnis();
}

std::optional<Zahlenpool> spielZahlen(core::SpielDatei& spiel, int spielArt)
{
    ZahlenSammler s(spielArt);
    // An unknown game gives an empty pool, not nullopt; nullopt is kept for a game that could not
    // be read to its end.
    if (!s.gueltig())
        return Zahlenpool{};
    // The callback returns true so every tip is visited; a false overall result discards the
    // partly collected pool.
    const bool alle = spiel.fuerJedenTipp([&s](qint64, QByteArrayView satz) {
        s.tipp(satz);
        return true;
    });
    if (!alle)
        return std::nullopt;
    return s.ergebnis();
}

} // namespace pool
