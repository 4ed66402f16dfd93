#pragma once
// A line of a window as the user reads it: the visible labels beside a given
// label (in the same frame) whose middle lies within its height, their characters ordered by where they are
// drawn, a blank wherever a gap of at least half a blank parts two characters.
// Text glued to a value reads without a blank; a value drawn in the wrong gap of
// a caption reads in the wrong place.
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace testhilfe {

inline QString wieGelesen(QWidget* fenster, QLabel* zeile)
{
    struct Zeichen {
        int links, rechts;
        QChar c;
    };
    const int oben = zeile->mapTo(fenster, QPoint(0, 0)).y();
    const int unten = oben + zeile->height();
    std::vector<Zeichen> alle;
    int blank = 0;
    QWidget* rahmen = zeile->parentWidget() ? zeile->parentWidget() : fenster;
    for (QLabel* l : rahmen->findChildren<QLabel*>()) {
        const QString t = l->text();
        if (!l->isVisible() || t.isEmpty() || l->textFormat() == Qt::RichText)
            continue;
        const QPoint p = l->mapTo(fenster, QPoint(0, 0));
        const int mitte = p.y() + l->height() / 2;
        if (mitte < oben || mitte >= unten)
            continue;
        const QFontMetrics fm(l->font());
        blank = std::max(blank, fm.horizontalAdvance(QLatin1Char(' ')));
        const QRect r = l->contentsRect();
        int x = p.x() + r.x() + std::max(0, l->margin());
        const int breite = fm.horizontalAdvance(t);
        if (l->alignment() & Qt::AlignRight)
            x = p.x() + r.right() + 1 - breite;
        else if (l->alignment() & Qt::AlignHCenter)
            x = p.x() + r.x() + (r.width() - breite) / 2;
        for (int i = 0; i < t.size(); ++i) {
            if (t[i] == QLatin1Char(' '))
                continue;
            const int a = x + fm.horizontalAdvance(t.left(i));
            alle.push_back({a, a + fm.horizontalAdvance(t[i]), t[i]});
        }
    }
    std::stable_sort(alle.begin(), alle.end(), [](const Zeichen& a, const Zeichen& b) { return a.links < b.links; });
    QString s;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (i > 0 && alle[i].links - alle[i - 1].rechts >= blank / 2)
            s += QLatin1Char(' ');
        s += alle[i].c;
    }
    return s;
}

} // namespace testhilfe
