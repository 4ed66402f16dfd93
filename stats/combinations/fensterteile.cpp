/*
 * Builds widgets that several combination windows share: the table of numbers as labels in six
 * columns, and the counting frame with its close-set grid and heading label.
 */
#include "stats/combinations/fensterteile.h"

#include "core/gameprofile.h"
#include "platform/steuerelemente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace stats {

void zahlentafelAnlegen(QGridLayout* raster, QWidget* eltern)
{
    for (int i = 0; i < core::kGroessteZahl; ++i) {
        QLabel* l = platform::neuesLabel(eltern, platform::indexName("Label6", i), QString::number(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(22);
        // Numbers fill rows of six: i = 49, number 50, lands in row 8, column 1.
        raster->addWidget(l, i / 6, i % 6);
    }
}

Zaehlrahmen zaehlrahmenAnlegen(QWidget* eltern, const QString& titel, const QString& kopf)
{
    Zaehlrahmen r;
    r.box = new QGroupBox(titel, eltern);
    r.box->setObjectName(QStringLiteral("Frame2"));
    r.raster = new QGridLayout(r.box);
    r.raster->setHorizontalSpacing(0);
    // The heading is created in the box but not added to the grid; each window places it itself.
    r.kopf = platform::neuesLabel(r.box, QStringLiteral("Label4"), kopf);
    return r;
}

} // namespace stats
