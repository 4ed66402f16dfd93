#include "stats/combinations/form18.h"

#include "core/routines.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace stats {

namespace {
KategorienArt art18()
{
    KategorienArt a;
    a.rahmen.name = QStringLiteral("Form18");
    a.rahmen.titel = QStringLiteral("ZAHLENKOMBINATION - in einer senkrechten Linie der Zahlentabelle");
    a.rahmen.hilfe = core::HelpTopic::Form18;
    a.zaehlMaske = QStringLiteral("####0 ");
    a.vorschlagSatz = QStringLiteral(" Vorschlag: max.     Zahlen in einer Linie");
    a.vorschlagInLuecke = true;
    a.eintrag = 27;
    a.warteName = QStringLiteral("Label7");
    a.listeVerstecken = true;
    return a;
}
} // namespace

Form18::Form18(QWidget* parent) : Kategorienfenster(art18(), parent)
{
    // The number table as a guide: six columns, 1..50.
    for (int i = 0; i < 50; ++i) {
        auto* l = new QLabel(QString::number(i + 1), frame1());
        l->setObjectName(QStringLiteral("Label6_%1").arg(i));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(22);
        oben()->addWidget(l, i / 6, i % 6);
    }
}

} // namespace stats
