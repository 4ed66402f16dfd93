/*
 * Paints the two flags with QPainter into pixmaps of a given size and puts them into labels.
 * flaggeZeigen and europaFlagge choose between them through the europaFlagge field of the game
 * profile.
 */
#include "platform/flaggen.h"

#include "core/gameprofile.h"
#include "core/module1.h"
#include "platform/steuerelemente.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace platform {

QPixmap flaggeBild(bool europa, QSize groesse)
{
    // The pixmap starts uninitialised; each branch fills the whole area first.
    QPixmap bild(groesse);
    const int b = groesse.width();
    const int h = groesse.height();
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    if (!europa) {
        p.fillRect(0, 0, b, h, Qt::white);
        // Red stripes fill the top and bottom thirds, and the white fill stays as the middle
        // stripe. At 40 pixels high, the stripes run 0–13.3 and 26.7–40.
        p.fillRect(QRectF(0, 0, b, h / 3.0), QColor(200, 16, 46));
        p.fillRect(QRectF(0, 2 * h / 3.0, b, h / 3.0), QColor(200, 16, 46));
    } else {
        p.fillRect(0, 0, b, h, QColor(0, 51, 153));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 204, 0));
        const QPointF mitte(b / 2.0, h / 2.0);
        // At 40 pixels high, the stars sit on a circle of radius 13.3 around the centre, each with
        // an outer radius of 2.2.
        const double kreis = h / 3.0;
        const double stern = h / 18.0;
        for (int i = 0; i < 12; ++i) {
            // Steps of 30°, starting straight above the centre (sin, −cos) and going clockwise.
            const double winkel = i * M_PI / 6.0;
            const QPointF m = mitte + QPointF(kreis * std::sin(winkel), -kreis * std::cos(winkel));
            QPainterPath pfad;
            // Ten corners 36° apart, alternating between the full radius and 0.4 of it, make a
            // five-pointed star with one tip upwards.
            for (int k = 0; k < 10; ++k) {
                const double r = k % 2 == 0 ? stern : stern * 0.4;
                const double a = k * M_PI / 5.0;
                const QPointF pt = m + QPointF(r * std::sin(a), -r * std::cos(a));
                if (k == 0)
                    pfad.moveTo(pt);
                else
                    pfad.lineTo(pt);
            }
            pfad.closeSubpath();
            p.drawPath(pfad);
        }
    }
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel offset puts the 1-pixel grey line on pixel centres, just inside the edge.
    p.drawRect(QRectF(0.5, 0.5, b - 1, h - 1));
    return bild;
}

Flaggen flaggenAnlegen(QWidget* eltern, QSize groesse)
{
    Flaggen f;
    f.oesterreich = new QLabel(eltern);
    f.oesterreich->setObjectName(platform::indexName("Picture1", 1));
    f.oesterreich->setPixmap(flaggeBild(false, groesse));
    f.oesterreich->hide();
    f.europa = new QLabel(eltern);
    f.europa->setObjectName(platform::indexName("Picture1", 2));
    f.europa->setPixmap(flaggeBild(true, groesse));
    f.europa->hide();
    return f;
}

void flaggeZeigen(const Flaggen& f, int spielArt)
{
    const core::GameProfile* p = core::profil(spielArt);
    // Without a profile for the game, both flags stay hidden.
    const bool europa = p && p->europaFlagge;
    f.oesterreich->setVisible(p && !europa);
    f.europa->setVisible(europa);
}

bool europaFlagge()
{
    const core::GameProfile* p = core::modul().profil();
    return p && p->europaFlagge;
}

QLabel* spielbild(QWidget* eltern, const QString& name)
{
    auto* bild = new QLabel(eltern);
    bild->setPixmap(flaggeBild(europaFlagge()));
    bild->setObjectName(name);
    return bild;
}

} // namespace platform
