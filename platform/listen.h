#pragma once
// Lists: a choice made by the mouse or by the keyboard, and lists of fixed-width lines.
#include <QObject>
#include <QString>
#include <functional>

class QListWidget;

namespace platform {

// When a mouse click takes effect on a list entry.
enum class ListenMaus {
    Klick, // at the release (a click on the chosen entry chooses it again)
    Druck, // at the press: the release after a double click then changes nothing
};

// Calls `waehlen(zeile)` once per user action that chooses an entry of `liste`:
// a mouse click on an entry (also the one already chosen), a drag with the button
// held that leaves another entry highlighted, and a key that moves the current
// row (arrows, Page Up/Down, Home/End, typing the start of an entry). The focus
// alone, a row set by the program, Enter and F2 choose nothing. The connection
// ends with `kontext`.
void beiListenKlick(QListWidget* liste, QObject* kontext, std::function<void(int zeile)> waehlen,
                    ListenMaus maus = ListenMaus::Klick);

// Whether `taste` moves a list's current row by itself (arrows, Page Up/Down, Home/End).
bool zeilenTaste(int taste);

// A list of fixed-width lines: the monospace font (its text in `farbe` when
// given), rows of one height, and wide enough that `zeichen` characters stand
// whole beside the vertical scroll bar.
void festeZeilen(QListWidget* liste, int zeichen, const QString& farbe = QString());

} // namespace platform
