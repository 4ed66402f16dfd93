#pragma once
// The chart window: the numbers and values handed over through
// core::modul().diagrammDaten as bars, a fixed number of bars at a time by
// game (23, 26, 23, 21), with a scroll bar over places 1..50. Values are
// 32-bit; negative values stand below the axis.
//
// Windows open it through diagrammZeigen(), which hands the data over and
// starts the chart afresh (from place 1, with the current game's width); a
// window that is itself modal gets the chart modally so that it takes input.
#include "platform/dialog.h"
#include <QStringList>
#include <vector>

class QChart;
class QChartView;
class QScrollBar;

namespace stats {

class Form12 : public platform::Dialog {
    Q_OBJECT
public:
    explicit Form12(QWidget* parent = nullptr);
    // Builds the bars of the places from the scroll position on.
    void zeigen();

    // What the chart shows: labels (Str of the number) and values.
    const QStringList& beschriftungen() const { return beschriftungen_; }
    const std::vector<int>& werte() const { return werte_; }
    int breite() const { return breite_; }

private:
    QChart* chart_ = nullptr;
    QChartView* ansicht_ = nullptr;
    QScrollBar* hScroll1_ = nullptr;
    int breite_ = 22; // w: the bars of a view are places v..v + w
    QStringList beschriftungen_;
    std::vector<int> werte_;
};

// Hands the numbers and values of places 1..hoechsteZahl (index 0 unused) to
// the chart and shows it anew, modally when `aufrufer` is modal.
void diagrammZeigen(QWidget* aufrufer, const std::vector<int>& zahlen, const std::vector<int>& werte);

} // namespace stats
