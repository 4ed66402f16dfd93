/*
 * Evaluates a draw against a file of tips and against a TopTipp file, and formats the figures of
 * the evaluation window. rundeAuswerten reads the tips in blocks and lets SchnelleKlasse reduce
 * each tip to a hit-pattern code. Class counts, the winners list and the total all follow from the
 * counts per code, and a callback after each block can stop the run. einsatzCent caps the stake
 * where the product could overflow. TopTipp reads whole records only and pays a fixed prize when
 * every pick was drawn; ziehungFiltern checks a stored draw against the saved filter settings.
 */
#include "evaluation/auswertung.h"

#include "core/einspielen.h"
#include "core/format.h"
#include "core/module1.h"
#include "games/toptipp.h"
#include "pool/filter.h"
#include "pool/filterengine.h"

#include <QFile>
#include <cmath>
#include <limits>

namespace evaluation {

core::Currency RundenStand::klassenGeld(int k) const
{
    // Class numbers outside 1..kMeisteKlassen give no money instead of reading outside the arrays.
    if (k < 1 || k > core::kMeisteKlassen)
        return 0;
    return geldMal(anzahl[k], geld[k]);
}

bool rundeAuswerten(core::SpielDatei& spiel, int spielArt, const core::DrawRecord& ziehung, RundenStand& stand,
                    const std::function<bool(const RundenStand&)>& nachBlock, QString* fehler, qint64 blockSaetze)
{
    // Resetting first means no counts or list entries from an earlier run survive.
    stand = RundenStand{};
    stand.spielArt = spielArt;
    for (int h = 0; h <= 6; ++h)
        for (int e = 0; e <= 2; ++e) {
            // Every combination of h in 0..6 and e in 0..2 is mapped; a combination without a
            // class (k 0) leaves geld untouched.
            const auto [k, slot] = klasseDesMusters(spielArt, h, e);
            if (k > 0)
                stand.geld[k] = quoteGeld(ziehung.quotas, slot);
        }
    const SchnelleKlasse regel(spielArt, tippFelder(ziehung.drawNumbers));
    // Tips are counted by hit pattern; the classes follow from the counts.
    std::array<std::int64_t, SchnelleKlasse::kCodes> jeCode{};
    std::array<bool, SchnelleKlasse::kCodes> gewinnt{};
    // Whether a code wins is decided once per code here instead of once per tip.
    for (int c = 0; c < SchnelleKlasse::kCodes; ++c)
        gewinnt[c] = regel.trefferVon(c).klasse > 0;
    std::vector<std::uint8_t> codes;

    const qint64 gesamt = spiel.anzahl();
    const auto ende = spiel.fuerJedenBlock(
        [&](qint64 n, const char* daten, qint64 saetze) {
            codes.resize(static_cast<std::size_t>(saetze));
            regel.codes(daten, saetze, codes.data(), jeCode);
            // The list stops growing at kListenGrenze entries, but the counting below still covers
            // every tip.
            for (qint64 i = 0; i < saetze && stand.liste.size() < static_cast<size_t>(kListenGrenze); ++i)
                if (gewinnt[codes[static_cast<std::size_t>(i)]])
                    stand.liste.push_back({n + i, regel.trefferVon(codes[static_cast<std::size_t>(i)])});
            // jeCode is never reset between blocks, so anzahl is cleared and rebuilt from it after
            // each block rather than added to.
            stand.anzahl.fill(0);
            for (int c = 0; c < SchnelleKlasse::kCodes; ++c)
                if (gewinnt[c])
                    stand.anzahl[regel.trefferVon(c).klasse] += jeCode[c];
            stand.geprueft = n + saetze - 1;
            core::Currency summe = 0;
            for (int k = 1; k <= core::kMeisteKlassen; ++k)
                summe = geldPlus(summe, stand.klassenGeld(k));
            stand.gewinn = summe;
            // The callback is skipped after the last block. A false return marks the run as
            // aborted and stops the file walk.
            if (nachBlock && stand.geprueft < gesamt && !nachBlock(stand)) {
                stand.abgebrochen = true;
                return false;
            }
            return true;
        },
        blockSaetze);
    // Only a read error fails; an aborted run still returns true with abgebrochen set.
    if (ende == core::SpielDatei::Durchgang::Lesefehler) {
        if (fehler)
            *fehler = spiel.leseFehler();
        return false;
    }
    return true;
}

QString listenZeile(int spielArt, const ListenEintrag& e)
{
    QString z = core::formatMaske(static_cast<std::int64_t>(e.tipp), QStringLiteral("Tipp 000#  "));
    z += core::strZahl(static_cast<int>(e.treffer.mainHits)) + QStringLiteral("er");
    // The extra-hit suffix depends on the game: "+ZZ" for a Zusatzzahl, "+TZ" for a Traumzahl, and
    // nothing otherwise.
    if (e.treffer.extraHits > 0) {
        if (core::hatZusatzzahl(spielArt))
            z += QStringLiteral("+ZZ");
        else if (core::hatTraumzahl(spielArt))
            z += QStringLiteral("+TZ");
    }
    return z;
}

std::int64_t preisCent(float preis)
{
    // Non-finite and non-positive prices give 0. llround absorbs float error: 1.2f is slightly
    // above 1.2 as a double, and ×100 still rounds to 120.
    if (!std::isfinite(preis) || preis <= 0)
        return 0;
    return std::llround(static_cast<double>(preis) * 100.0);
}

std::int64_t einsatzCent(std::int64_t tipps, std::int64_t centJeTipp)
{
    std::int64_t r = 0;
    if (tipps <= 0 || centJeTipp <= 0)
        return 0;
    // Both an overflowing product and a product above INT64_MAX / 100 return that same cap.
    if (__builtin_mul_overflow(tipps, centJeTipp, &r) || r > std::numeric_limits<std::int64_t>::max() / 100)
        return std::numeric_limits<std::int64_t>::max() / 100;
    return r;
}

Ergebnis ergebnisRegel(core::Currency gewinne, std::int64_t einsatz, StakeMode modus)
{
    // In any mode other than WithStake the stake is ignored and the winnings alone decide.
    core::Currency differenz = gewinne;
    if (modus == StakeMode::WithStake)
        differenz = geldPlus(gewinne, -centZuCurrency(einsatz));
    Ergebnis e;
    e.gewinn = differenz >= 0;
    // The most negative Currency cannot be negated, so its amount becomes the largest Currency
    // instead.
    e.betrag = differenz >= 0 ? differenz
                              : (differenz == std::numeric_limits<core::Currency>::min()
                                     ? std::numeric_limits<core::Currency>::max()
                                     : -differenz);
    return e;
}

QString ergebnisBetrag(const Ergebnis& e)
{
    return core::formatMaske(core::currencyZuWert(e.betrag), QStringLiteral("##,###,##0.#0 "));
}

QString geldText(core::Currency c)
{
    return core::formatMaske(core::currencyZuWert(c), QStringLiteral("##,###,##0.00 "));
}

std::int64_t topTippPrize(int m)
{
    switch (m) {
    case 1: return 3;
    case 2: return 25;
    case 3: return 300;
    case 4: return 3500;
    case 5: return 75000;
    default: return 0;
    }
}

TopTippZahlen topTippZahlen(QByteArrayView satz)
{
    TopTippZahlen t;
    // At most five two-character fields are read, and a short record stops early. Fields that are
    // not positive are skipped, so anzahl counts only the filled picks.
    for (int f = 0; f < 5 && 2 * f + 2 <= satz.size(); ++f) {
        const int v = core::feldZahl(satz.sliced(2 * f, 2));
        if (v > 0)
            t.zahlen[static_cast<size_t>(t.anzahl++)] = v;
    }
    return t;
}

std::int64_t topTippGewinn(const TopTippZahlen& tipp, const core::Zahlen& ziehung)
{
    const int m = tipp.anzahl;
    if (m < 1)
        return 0;
    int gefunden = 0;
    // Every drawn place 1..6 is compared with every pick. Example: picks 7 and 12 with both drawn
    // give gefunden 2 = m, which pays topTippPrize(2).
    for (int i = 1; i <= 6; ++i)
        for (int j = 0; j < m; ++j)
            if (ziehung[i] > 0 && tipp.zahlen[static_cast<size_t>(j)] == ziehung[i])
                ++gefunden;
    return gefunden == m ? topTippPrize(m) : 0;
}

bool topTippsLesen(const QString& pfad, QByteArray& daten, QString* fehler)
{
    daten.clear();
    QFile datei(pfad);
    QString teilweise;
    // This check runs before the file itself is opened, and its failure message carries the text
    // kopienVorDemZugriff returned.
    if (!core::kopienVorDemZugriff(pfad, &teilweise)) {
        if (fehler)
            *fehler = QStringLiteral("Die TopTipp-Datei kann nicht geöffnet werden (%1). ").arg(teilweise);
        return false;
    }
    if (!datei.exists() || !datei.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Die TopTipp-Datei kann nicht geöffnet werden (%1). ").arg(pfad);
        return false;
    }
    // The length is rounded down to whole records. Example: with 25-byte records a 110-byte file
    // reads 100 bytes and ignores the rest.
    const qint64 laenge = datei.size() / games::kTopTippRecordLaenge * games::kTopTippRecordLaenge;
    daten = datei.read(laenge);
    // After a short read the buffer is cleared, so a caller never sees partial data.
    if (daten.size() != laenge) {
        if (fehler)
            *fehler = QStringLiteral("Die TopTipp-Datei kann nicht gelesen werden (%1). ").arg(pfad);
        daten.clear();
        return false;
    }
    return true;
}

bool topTippsAuswerten(const QString& pfad, const core::Zahlen& ziehung, TopTippErgebnis& ergebnis, QString* fehler)
{
    ergebnis = TopTippErgebnis{};
    QByteArray daten;
    if (!topTippsLesen(pfad, daten, fehler))
        return false;
    // The count includes every record, winning or not; gewinn is the sum of the fixed prizes.
    ergebnis.anzahl = daten.size() / games::kTopTippRecordLaenge;
    for (qint64 i = 0; i < ergebnis.anzahl; ++i)
        ergebnis.gewinn += topTippGewinn(QByteArrayView(daten).sliced(i * games::kTopTippRecordLaenge, games::kTopTippRecordLaenge), ziehung);
    return true;
}

std::array<FilterUrteil, 17> ziehungFiltern(int n)
{
    core::Module1& m = core::modul();
    pool::FilterWerte werte = pool::filterLaden(m.spielArt);
    werte[0] = 1; // a criterion that is switched off counts as held
    pool::FilterZaehler zaehler{};
    core::Zahlen tipp{};
    m.zahlenLesen(n, tipp);
    pool::filterPruefen(tipp, werte, pool::CountAll, zaehler, n - 1);
    std::array<FilterUrteil, 17> out{};
    for (int c = 1; c <= 16; ++c)
        out[c] = zaehler[c] == 1 ? FilterUrteil::Ok : FilterUrteil::Nein;
    if (n <= 1)
        out[pool::LastDraw] = FilterUrteil::Leer; // no draw before it to compare with
    return out;
}

QString filterUrteilText(FilterUrteil u)
{
    // Leer and any other verdict print as empty text.
    switch (u) {
    case FilterUrteil::Ok: return QStringLiteral("OK");
    case FilterUrteil::Nein: return QStringLiteral("nein");
    default: return {};
    }
}

} // namespace evaluation
