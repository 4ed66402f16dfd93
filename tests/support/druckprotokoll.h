#pragma once
// Records every print document of a test instead of printing it, and gives
// the texts of a page as (x, y, text) for easy comparison.
#include "platform/drucker.h"

#include <QPointF>
#include <vector>

namespace testhilfe {

struct Druckprotokoll {
    std::vector<platform::DruckDokument> dokumente;
    Druckprotokoll() { platform::setDruckProtokoll(&dokumente); }
    ~Druckprotokoll() { platform::setDruckProtokoll(nullptr); }
    Druckprotokoll(const Druckprotokoll&) = delete;
    Druckprotokoll& operator=(const Druckprotokoll&) = delete;

    // The positions of the texts `text` on page `seite` of the last document.
    std::vector<QPointF> punkte(std::size_t seite, const QString& text = QStringLiteral("x")) const
    {
        std::vector<QPointF> p;
        if (dokumente.empty() || seite >= dokumente.back().seiten.size())
            return p;
        for (const auto& t : dokumente.back().seiten[seite])
            if (t.text == text)
                p.emplace_back(t.x, t.y);
        return p;
    }
};

} // namespace testhilfe
