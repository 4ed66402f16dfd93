#pragma once
// The number table as a guide beside the counts of the windows that count by
// its columns or halves: 1..50 in six columns, Label6_0 .. Label6_49.
class QGridLayout;
class QWidget;

namespace stats {

void zahlentafelAnlegen(QGridLayout* raster, QWidget* eltern);

} // namespace stats
