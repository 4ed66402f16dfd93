#include "games/generator.h"

#include "core/gameprofile.h"
#include "core/zufall.h"
#include "games/tipzeile.h"
#include "pool/filterengine.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace games {

namespace {

using Uhr = std::chrono::steady_clock;

int zufallBis(int n)
{
    // Int(r * n) + 1 with r uniform in [0, 1), r from the top 53 bits of the
    // program's one source (as zufallsWert, without its general-purpose overhead).
    const double r = static_cast<double>(core::zufall()() >> 11) * 0x1.0p-53;
    return static_cast<int>(r * n) + 1;
}

// Walks all k-subsets of 1..h in ascending order until `je` returns true.
bool jedeKombination(int h, int k, core::Zahlen& t, int p, int ab, const std::function<bool()>& je)
{
    if (p > k)
        return je();
    for (int z = ab; z <= h - (k - p); ++z) {
        t[p] = static_cast<std::int16_t>(z);
        if (jedeKombination(h, k, t, p + 1, z + 1, je))
            return true;
    }
    return false;
}

using Reihe = std::array<std::uint8_t, 6>;

// The main-number rows of the full system that pass the filter, as long as
// there are at most `hoechstens`; `zuViele` tells when there were more.
std::vector<Reihe> bestehendeReihen(int spielArt, const pool::FilterWerte& filter, std::size_t hoechstens, bool& zuViele)
{
    std::vector<Reihe> reihen;
    zuViele = false;
    const core::GameProfile* profil = core::profil(spielArt);
    if (!profil)
        return reihen;
    core::Zahlen t{};
    pool::VorbereiteterFilter vorbereitet(filter);
    jedeKombination(profil->highestNumber, profil->numbersPerTip, t, 1, 1, [&] {
        if (!vorbereitet.nimmt(t))
            return false;
        if (reihen.size() == hoechstens) {
            zuViele = true;
            return true;
        }
        Reihe r{};
        for (int p = 1; p <= profil->numbersPerTip; ++p)
            r[p - 1] = static_cast<std::uint8_t>(t[p]);
        reihen.push_back(r);
        return false;
    });
    return reihen;
}

// Up to this many passing rows are kept to draw from directly.
constexpr std::size_t kHoechstensReihen = 1'000'000;

} // namespace

bool pruefen(std::uint64_t imTipp, int kandidat, const Verwendung* verwendung)
{
    if (imTipp & (std::uint64_t{1} << kandidat))
        return false;
    if (!verwendung)
        return true;
    return (*verwendung)[kandidat] <= 1;
}

bool irgendeinTippBesteht(int spielArt, const pool::FilterWerte& filter)
{
    const core::GameProfile* profil = core::profil(spielArt);
    if (!profil)
        return false;
    core::Zahlen t{};
    pool::VorbereiteterFilter vorbereitet(filter);
    return jedeKombination(profil->highestNumber, profil->numbersPerTip, t, 1, 1, [&] { return vorbereitet.nimmt(t); });
}

TippLauf tipps(const TippAuftrag& a)
{
    TippLauf lauf;
    const core::GameProfile* profil = core::profil(a.spielArt);
    if (!profil || a.anzahl < 1)
        return lauf;
    const int h = profil->highestNumber;
    const int n = profil->numbersPerTip;
    const bool filterModus = a.filterModus;
    const bool aufteilung = a.aufteilung && !filterModus;
    Verwendung verwendung{};
    std::optional<pool::VorbereiteterFilter> vorbereitet;
    if (filterModus)
        vorbereitet.emplace(a.filter);
    bool sackgasseGeprueft = false;
    // Once a slow filter has been looked at as a whole, a tip is drawn straight
    // from its few passing rows: each of them equally likely, as by drawing
    // whole tips until one passes, only without the wait.
    std::vector<Reihe> reihen;
    lauf.tipps.reserve(static_cast<std::size_t>(std::min(a.anzahl, kHoechsteTippAnzahl)));

    // Clock and Escape are looked at every few hundred draws: cheap, and still
    // well within a millisecond.
    unsigned schritte = 0;
    auto ende = [&](Uhr::time_point start, LaufEnde& warum) {
        if ((++schritte & 255u) != 0)
            return false;
        if (a.abbrechen && a.abbrechen()) {
            warum = LaufEnde::Abgebrochen;
            return true;
        }
        const auto vergangen = Uhr::now() - start;
        if (vergangen >= a.zeitGrenze) {
            warum = LaufEnde::KeineTipps;
            return true;
        }
        if (filterModus && !sackgasseGeprueft && vergangen >= a.sackgasseNach) {
            sackgasseGeprueft = true;
            bool zuViele = false;
            reihen = bestehendeReihen(a.spielArt, a.filter, kHoechstensReihen, zuViele);
            if (reihen.empty() && !zuViele) {
                warum = LaufEnde::KeineTipps;
                return true;
            }
            if (zuViele)
                reihen.clear();
        }
        return false;
    };

    for (int nr = 1; nr <= a.anzahl; ++nr) {
        if (aufteilung) {
            // Fewer numbers left than a tip needs: no tip can be completed any more.
            int frei = 0;
            for (int z = 1; z <= h; ++z)
                frei += verwendung[z] <= 1;
            if (frei < n) {
                lauf.ende = LaufEnde::KeineTipps;
                return lauf;
            }
        }
        const Uhr::time_point start = Uhr::now();
        core::Zahlen t{};
        for (;;) {
            t = core::Zahlen{};
            // The passing rows may arrive while this tip is being drawn; a tip
            // drawn number by number still goes through the filter.
            const bool ausReihen = !reihen.empty();
            std::uint64_t maske = 0; // the drawn numbers as bits, 0 for a passing row
            if (ausReihen) {
                const Reihe& r = reihen[static_cast<std::size_t>(core::zufallsWert() * static_cast<double>(reihen.size()))];
                for (int p = 1; p <= n; ++p)
                    t[p] = r[static_cast<std::size_t>(p - 1)];
            }
            if (!ausReihen) {
                // The drawn numbers as bits: the duplicate test is one AND, and
                // reading the bits upwards gives the numbers already sorted.
                std::uint64_t imTipp = 0;
                for (int p = 1; p <= n; ++p) {
                    for (;;) {
                        LaufEnde warum;
                        if (ende(start, warum)) {
                            lauf.ende = warum;
                            return lauf;
                        }
                        const int kandidat = zufallBis(h);
                        if (pruefen(imTipp, kandidat, aufteilung ? &verwendung : nullptr)) {
                            imTipp |= std::uint64_t{1} << kandidat;
                            break;
                        }
                    }
                }
                maske = imTipp;
                for (int p = 1; p <= n; ++p) {
                    t[p] = static_cast<std::int16_t>(std::countr_zero(imTipp));
                    imTipp &= imTipp - 1;
                }
            }
            if (core::hatSterne(a.spielArt)) {
                int s1 = zufallBis(12);
                int s2 = zufallBis(12);
                while (s2 == s1)
                    s2 = zufallBis(12);
                if (s1 > s2)
                    std::swap(s1, s2);
                t[6] = static_cast<std::int16_t>(s1);
                t[7] = static_cast<std::int16_t>(s2);
            } else if (core::hatTraumzahl(a.spielArt)) {
                t[7] = static_cast<std::int16_t>(zufallBis(5));
            }
            if (ausReihen)
                break;
            if (!filterModus)
                break;
            // The tip of the filter's game is tested by its mask as drawn.
            if (maske && n == vorbereitet->zahlen() ? vorbereitet->nimmt(maske) : vorbereitet->nimmt(t))
                break;
            LaufEnde warum;
            if (ende(start, warum)) {
                lauf.ende = warum;
                return lauf;
            }
        }
        for (int p = 1; p <= n; ++p)
            ++verwendung[t[p]];
        lauf.tipps.push_back(t);
    }
    return lauf;
}

} // namespace games
