/*
 * Creates the Image1 label with the flag picture, the European one only when the current profile
 * sets europaFlagge.
 */
#include "pool/spielbild.h"

#include "core/module1.h"
#include "platform/flaggen.h"

namespace pool {

QLabel* spielbildErzeugen(QWidget* eltern)
{
    auto* bild = new QLabel(eltern);
    const core::GameProfile* p = core::modul().profil();
    bild->setPixmap(platform::flaggeBild(p && p->europaFlagge));
    bild->setObjectName(QStringLiteral("Image1"));
    return bild;
}

} // namespace pool
