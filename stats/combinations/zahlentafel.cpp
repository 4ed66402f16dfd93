/*
 * Fills a grid with fifty centred labels 1..50, six per row, so number z sits at row (z - 1) / 6,
 * column (z - 1) % 6.
 */
#include "stats/combinations/zahlentafel.h"

#include "platform/steuerelemente.h"

#include <QGridLayout>
#include <QLabel>

namespace stats {

void zahlentafelAnlegen(QGridLayout* raster, QWidget* eltern)
{
    for (int i = 0; i < 50; ++i) {
        QLabel* l = platform::neuesLabel(eltern, platform::indexName("Label6", i), QString::number(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(22);
        raster->addWidget(l, i / 6, i % 6);
    }
}

} // namespace stats
