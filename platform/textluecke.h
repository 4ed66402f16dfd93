#pragma once
// Values that stand inside a caption: a caption such as " Vorschlag:  Summe von
// bis" leaves room after a word for a value shown in a label of its own.
#include <QString>
#include <utility>
#include <vector>

class QLabel;

namespace platform {

// Places each value label one blank after the end of its word in `text` (the
// first occurrence after the previous word), inside the caption, so that the
// caption reads with the values where its blanks leave room for them. The
// value labels become children of `text`; the caption is made wide enough for
// the last value when that stands after its end.
void werteInText(QLabel* text, const std::vector<std::pair<QLabel*, QString>>& werte);

} // namespace platform
