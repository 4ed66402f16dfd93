#include "pool/spielbild.h"

#include "core/module1.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>

namespace pool {

namespace {

QPixmap flagge(bool europa)
{
    const int b = 60, h = 40;
    QPixmap bild(b, h);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (!europa) {
        p.fillRect(0, 0, b, h, QColor(200, 16, 46));
        p.fillRect(0, h / 3, b, h - 2 * (h / 3), Qt::white);
        return bild;
    }
    p.fillRect(0, 0, b, h, QColor(0, 51, 153));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 204, 0));
    const QPointF mitte(b / 2.0, h / 2.0);
    const double radius = h / 3.0;
    for (int i = 0; i < 12; ++i) {
        const double w = i * M_PI / 6;
        const QPointF stern = mitte + QPointF(radius * std::cos(w), radius * std::sin(w));
        QPainterPath pfad;
        for (int k = 0; k < 10; ++k) {
            const double r = k % 2 == 0 ? 2.6 : 1.1;
            const double a = -M_PI / 2 + k * M_PI / 5;
            const QPointF pt = stern + QPointF(r * std::cos(a), r * std::sin(a));
            k == 0 ? pfad.moveTo(pt) : pfad.lineTo(pt);
        }
        pfad.closeSubpath();
        p.drawPath(pfad);
    }
    return bild;
}

} // namespace

QLabel* spielbildErzeugen(QWidget* eltern)
{
    auto* bild = new QLabel(eltern);
    const core::GameProfile* p = core::modul().profil();
    bild->setPixmap(flagge(p && p->europaFlagge));
    bild->setObjectName(QStringLiteral("Image1"));
    return bild;
}

} // namespace pool
