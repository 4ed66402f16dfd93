#include "draws/preise.h"

#include "core/format.h"
#include "core/module1.h"

#include <cmath>
#include <limits>
#include <vector>

namespace draws {

QString preisText(double wert)
{
    return core::formatMaske(wert, QStringLiteral("0.#0"));
}

std::optional<float> preisLesen(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    bool ok = false;
    const double wert = core::dezimalVon(text, &ok);
    if (!ok)
        return std::nullopt;
    // Stored as shown: rounded to two decimals.
    const double gerundet = core::dezimalVon(preisText(wert), &ok);
    // The record holds a 32-bit float: a larger value ("9e99" in the TopTipp box) would be stored as infinite.
    if (!ok || !(std::fabs(gerundet) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(gerundet);
}

Preise preiseLesen(int spielArt)
{
    core::Module1& m = core::modul();
    Preise p;
    const core::ParameterRecord& satz = m.parameterLesen(preisSatzFuer(spielArt));
    p.tipp = satz.value1;
    p.joker = satz.value2;
    p.topTipp = m.parameterLesen(kTopTippSatz).value1;
    return p;
}

void preiseSchreiben(int spielArt, float tipp, std::optional<float> joker, std::optional<float> topTipp)
{
    core::Module1& m = core::modul();
    const int n = preisSatzFuer(spielArt);
    // The game's prices and the TopTipp price in one write: all of them or none.
    std::vector<core::Module1::ParameterAenderung> aenderungen{{n, [&](core::ParameterRecord& r) {
                                                                    r.value1 = tipp;
                                                                    if (joker)
                                                                        r.value2 = *joker;
                                                                }}};
    if (topTipp)
        aenderungen.push_back({kTopTippSatz, [&](core::ParameterRecord& r) { r.value1 = *topTipp; }});
    m.parameterAendern(aenderungen);
    // The prices in force are those of the price record: a surcharge edited alone leaves them.
    if (const core::GameProfile* p = core::profil(spielArt); p && n == p->priceRecord) {
        const core::ParameterRecord& satz = m.parameterLesen(n);
        m.tippPreis = satz.value1;
        m.jokerPreis = satz.value2;
    }
}

} // namespace draws
