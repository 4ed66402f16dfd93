#pragma once
// Parts that several combination windows build alike.
#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace stats {

// The number table as a guide beside the counts of the windows that count by
// its columns or halves: 1..50 in six columns, Label6_0 .. Label6_49.
void zahlentafelAnlegen(QGridLayout* raster, QWidget* eltern);

// Frame2 of the counting windows: a group box in `eltern` with a grid whose
// columns stand close, and its heading line Label4 (the window places it).
struct Zaehlrahmen {
    QGroupBox* box = nullptr;
    QGridLayout* raster = nullptr;
    QLabel* kopf = nullptr;
};
Zaehlrahmen zaehlrahmenAnlegen(QWidget* eltern, const QString& titel, const QString& kopf);

} // namespace stats
