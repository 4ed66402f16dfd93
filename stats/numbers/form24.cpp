/*
 * Rates every number of the loaded period with `bewerten` and writes number and rating into the
 * grid cells. The order comes from `reihenfolge` for the given mode, and the numerisch button
 * switches the mode through `umschalten` and recomputes. Frame3 is only a placeholder that star
 * games hide.
 */
#include "stats/numbers/form24.h"

#include "core/gameprofile.h"
#include "core/routines.h"
#include "stats/numbers/haeufigkeit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace stats {

Form24::Form24(QWidget* parent) : Statistikrahmen(QStringLiteral("Form24"), parent)
{
    auto* oben = new QHBoxLayout;
    frame3_ = leererPlatz(oben, QStringLiteral("Frame3"));
    oben->addStretch();
    inhalt()->addLayout(oben);
    connect(numerisch(), &QPushButton::clicked, this, [this] { wieoft(umschalten()); });
    spielEinrichten();
}

void Form24::spielEinrichten()
{
    frame3_->setVisible(!core::hatSterne(spielArt()));
}

void Form24::leer()
{
    diagramm()->setEnabled(false);
    ordnungSetzen(QString());
    gitterLeeren(hoechsteZahl());
    leerRahmen();
}

void Form24::wieoft(int modus)
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    diagramm()->setEnabled(true);
    // The rated positions include the extra number when `mitZZ` is set. `b.wert` is indexed by the
    // number itself.
    const Bewertung b = bewerten(p, p.positionen(mitZZ()));
    const int max = hoechsteZahl();
    const std::vector<int> reihe = reihenfolge(b.wert, max, modus);
    for (int i = 1; i <= max; ++i) {
        // `reihe[i]` is the number shown in cell i, so the rating is looked up by that number and
        // not by i.
        const int zahlI = reihe[static_cast<std::size_t>(i)];
        zelleSetzen(i, QString::number(zahlI), QString::number(b.wert[static_cast<std::size_t>(zahlI)]));
    }
    berechnet();
}
} // namespace stats
