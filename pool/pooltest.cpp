/*
 * Tests a number pool against each draw of a period. For every draw it counts the main numbers
 * found in the pool and builds an extra-number suffix by the game profile's kind of extra number.
 * It then tallies the hit classes and keeps result lines for the class asked for. kugelMarken and
 * zusatzTexte turn the pool and the result into ball markers and counter texts for display.
 */
#include "pool/pooltest.h"

#include "core/ansi.h"
#include "core/format.h"
#include "core/gameprofile.h"

#include <algorithm>

namespace pool {

namespace {

// Zero or negative values are never found, even if the list contains them.
bool enthaelt(const std::vector<int>& liste, int v)
{
    return v > 0 && std::find(liste.begin(), liste.end(), v) != liste.end();
}

int anzahlGleich(const std::vector<int>& liste, int v)
{
    return v > 0 ? static_cast<int>(std::count(liste.begin(), liste.end(), v)) : 0;
}

} // namespace

QString ergebnisZeile(const QByteArray& datum, int treffer, const QString& suffix)
{
    return QStringLiteral(" ") + core::ansiZuText(datum) + QStringLiteral("    ") + core::strZahl(treffer) + suffix;
}

TestErgebnis poolTesten(const Periode& periode, const Zahlenpool& pool, int spielArt, int klasse)
{
    TestErgebnis e;
    const core::GameProfile* p = core::profil(spielArt);
    if (!p)
        return e;
    const int k = p->numbersPerTip;
    for (const PeriodenZiehung& z : periode) {
        int treffer = 0;
        // Counts the positions 1..k whose number is in the pool.
        for (int j = 1; j <= k; ++j)
            treffer += enthaelt(pool.zahlen, z.zahlen[j]);
        QString suffix;
        int sterne = 0;
        switch (p->extra) {
        case core::ExtraNumbers::Zusatzzahl:
            if (enthaelt(pool.zahlen, z.zahlen[7]))
                suffix = QStringLiteral(" + ZZ");
            break;
        case core::ExtraNumbers::ZweiSterne:
            sterne = anzahlGleich(pool.sterne, z.zahlen[6]) + anzahlGleich(pool.sterne, z.zahlen[7]);
            // Stars without a main hit give no suffix, so such a draw is skipped below.
            if (sterne > 0 && treffer > 0)
                suffix = QStringLiteral(" +") + core::strZahl(sterne);
            break;
        case core::ExtraNumbers::Traumzahl:
            sterne = anzahlGleich(pool.sterne, z.zahlen[7]);
            if (sterne > 0)
                suffix = QStringLiteral(" + ZZ");
            break;
        case core::ExtraNumbers::Keine: break;
        }
        // Draws with no main hit and no suffix are neither listed nor counted in any class.
        if (treffer == 0 && suffix.isEmpty())
            continue;
        if (klasse == treffer || klasse == kAlleKlassen) {
            e.zeilen.push_back({z, treffer, ergebnisZeile(z.datum, treffer, suffix)});
            // Zusatzzahl and Traumzahl both produce " + ZZ", so zusatzzahl counts both. A
            // Traumzahl hit also sets sterne = 1 and so counts in einStern.
            e.zusatzzahl += suffix == QLatin1String(" + ZZ");
            e.einStern += sterne == 1;
            e.zweiSterne += sterne == 2;
        }
        // Every draw not skipped is counted here, listed or not; a count above 6 is added to class
        // 6.
        ++e.klassen[std::min(treffer, 6)];
        ++e.gesamt;
    }
    return e;
}

std::array<bool, 8> kugelMarken(const core::Zahlen& zahlen, const Zahlenpool& pool, int spielArt)
{
    std::array<bool, 8> marke{};
    const int bis = core::hauptStellen(spielArt);
    for (int b = 1; b <= bis; ++b)
        marke[b] = enthaelt(pool.zahlen, zahlen[b]);
    // Index 0 stays false. Balls 6 and 7 are checked against the star list for star games, and
    // only ball 7 for Traumzahl games.
    if (core::hatSterne(spielArt)) {
        marke[6] = enthaelt(pool.sterne, zahlen[6]);
        marke[7] = enthaelt(pool.sterne, zahlen[7]);
    } else if (core::hatTraumzahl(spielArt)) {
        marke[7] = enthaelt(pool.sterne, zahlen[7]);
    }
    return marke;
}

std::pair<QString, QString> zusatzTexte(const TestErgebnis& e, int spielArt)
{
    auto text = [](const char16_t* titel, int n) { return QString::fromUtf16(titel) + core::strZahl(n) + QStringLiteral(" x"); };
    switch (core::artVon(spielArt)) {
    case core::GameKind::Lotto6Aus45: return {QString(), text(u"Zusatzzahl =", e.zusatzzahl)};
    case core::GameKind::EuroMillionen: return {text(u"1 Stern  =", e.einStern), text(u"2 Sterne =", e.zweiSterne)};
    case core::GameKind::EuroDreams: return {text(u"Traumzahl  =", e.einStern), QString()};
    default: return {};
    }
}

} // namespace pool
