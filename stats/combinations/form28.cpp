#include "stats/combinations/form28.h"

#include "core/routines.h"

namespace stats {

namespace {
KategorienArt art28()
{
    KategorienArt a;
    a.rahmen.name = QStringLiteral("Form28");
    a.rahmen.titel = QStringLiteral("RUNDENVERGLEICHE - Vorrundengleiche");
    a.rahmen.hilfe = core::HelpTopic::Form28;
    a.zaehlMaske = QStringLiteral("###0 ");
    a.vorschlagSatz = QStringLiteral(" Vorschlag: max.      Zahlen der letzten Runde");
    a.vorschlagInLuecke = true;
    a.eintrag = 26;
    a.warteName = QStringLiteral("Label5");
    return a;
}
} // namespace

Form28::Form28(QWidget* parent) : Kategorienfenster(art28(), parent) {}

} // namespace stats
