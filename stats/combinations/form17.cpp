#include "stats/combinations/form17.h"

#include "core/routines.h"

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

} // namespace stats
