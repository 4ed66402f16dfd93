/*
 * Lays value labels over a caption label. It measures the caption's text with its font to find
 * where each word ends, then puts the labels into a horizontal layout on the caption whose left
 * margin and fixed widths reproduce those positions.
 */
#include "platform/textluecke.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>

namespace platform {

void werteInText(QLabel* text, const std::vector<std::pair<QLabel*, QString>>& werte)
{
    const QFontMetrics fm(text->font());
    const QString satz = text->text();
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    std::vector<int> x;
    int ab = 0;
    for (const auto& [wert, wort] : werte) {
        const int i = satz.indexOf(wort, ab);
        // Searching from the end of the previous word keeps repeated words in order. A word that
        // is not found places its value after the whole caption, and later words are then searched
        // from the end.
        ab = i < 0 ? satz.size() : i + static_cast<int>(wort.size());
        x.push_back(fm.horizontalAdvance(satz.left(ab)) + blank);
    }
    auto* zeile = new QHBoxLayout(text);
    zeile->setContentsMargins(x.empty() ? 0 : x.front(), 0, 0, 0);
    zeile->setSpacing(0);
    const int rest = fm.horizontalAdvance(QStringLiteral("00000"));
    for (std::size_t k = 0; k < werte.size(); ++k) {
        QLabel* wert = werte[k].first;
        wert->setParent(text);
        wert->setMinimumWidth(0);
        // Each label but the last spans exactly to the next value's position.
        if (k + 1 < werte.size())
            wert->setFixedWidth(x[k + 1] - x[k]);
        else
            wert->setMinimumWidth(rest);
        zeile->addWidget(wert);
    }
    zeile->addStretch();
    if (!x.empty())
        text->setMinimumWidth(std::max(fm.horizontalAdvance(satz), x.back() + rest));
}

} // namespace platform
