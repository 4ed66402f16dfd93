/*
 * Keeps a gap in the cell rows between the main numbers and what follows them. A horizontal row
 * gets a fixed spacer between each pair of cells, and every spacer is sized 0 except the one after
 * cell zellenLuecke. A grid instead widens one empty column and moves the later cells past it.
 */
#include "platform/zellenreihe.h"

#include "core/gameprofile.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QWidget>

namespace platform {

namespace {
constexpr int kLuecke = 8;
}

int zellenLuecke(int spielArt)
{
    // A result of 0 never matches below, because each spacer follows at least one cell.
    return core::ohneExtra(spielArt) ? 0 : core::hauptZahlen(spielArt);
}

void zellenReiheBauen(QHBoxLayout* reihe, const QList<QWidget*>& zellen)
{
    for (qsizetype i = 0; i < zellen.size(); ++i) {
        reihe->addWidget(zellen.at(i));
        if (i + 1 < zellen.size())
            reihe->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    }
    reihe->addStretch();
}

void zellenLueckeSetzen(QHBoxLayout* reihe, int spielArt)
{
    const int luecke = zellenLuecke(spielArt);
    int zelle = 0;
    for (int i = 0; i < reihe->count(); ++i) {
        QLayoutItem* eintrag = reihe->itemAt(i);
        if (eintrag->widget()) {
            ++zelle;
        } else if (QSpacerItem* abstand = eintrag->spacerItem();
                   abstand && abstand->sizePolicy().horizontalPolicy() == QSizePolicy::Fixed) {
            // The count of cells seen so far tells which spacer this is: the spacer after the
            // fifth cell is the one compared with 5.
            abstand->changeSize(zelle == luecke ? kLuecke : 0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
        }
    }
    reihe->invalidate();
}

int zellenSpalte(int i, int spielArt)
{
    const int luecke = zellenLuecke(spielArt);
    // Cell i goes to column i-1, and past the gap it keeps column i, which leaves column luecke
    // empty. Example: with luecke 5, cell 5 stands in column 4 and cell 6 in column 6.
    return luecke > 0 && i > luecke ? i : i - 1;
}

void zellenLueckeSetzen(QGridLayout* raster, int spielArt)
{
    // An empty column adds its width but no spacing of its own.
    if (const int luecke = zellenLuecke(spielArt); luecke > 0)
        raster->setColumnMinimumWidth(luecke, kLuecke);
}

} // namespace platform
