#include "stats/combinations/form17.h"

#include "core/routines.h"

#include <algorithm>

namespace stats {

namespace {
KategorienArt art17()
{
    KategorienArt a;
    a.rahmen.name = QStringLiteral("Form17");
    a.rahmen.titel = QStringLiteral("ZAHLENKOMBINATION - Einerstellen");
    a.rahmen.hilfe = core::HelpTopic::Form17;
    a.zaehlMaske = QStringLiteral("####0 ");
    a.vorschlagSatz = QStringLiteral(" Vorschlag: max.        gleiche Einerstellen");
    a.eintrag = 30;
    a.bisKategorie = 5;
    a.vorschlagInLuecke = true;
    return a;
}
} // namespace

Form17::Form17(QWidget* parent) : Kategorienfenster(art17(), parent) {}

KategorienErgebnis Form17::zaehlen(const Periode& p, int positionen) const
{
    EinerErgebnis e = einerstellen(p, positionen);
    KategorienErgebnis k;
    std::copy(e.anzahl.begin(), e.anzahl.end(), k.anzahl.begin());
    k.treffer = std::move(e.treffer);
    return k;
}

QString Form17::vorschlagBerechnen(const std::array<int, 8>& anzahl, int n, int s) const
{
    std::array<int, 6> bis5{};
    std::copy_n(anzahl.begin(), bis5.size(), bis5.begin());
    return einerVorschlag(bis5, n, s);
}

} // namespace stats
