#pragma once
// A key held down: one use, however its repeats come.
//
// The X server sends each repeat of a held key as a release and a press of the
// same time. Qt marks the pair as repeated (isAutoRepeat) only when the press
// has reached it together with the release; on a loaded machine some pairs come
// unmarked, and an unmarked release looks like the key let go. So the server's
// times decide: a press after its key's release repeats it only when both carry
// one time (a person needs tens of ms to press again); a press after its key's
// press, with no release between (the release went to another program),
// repeats it within a real pause.
// Qt also marks the next press of a key whose release went to another program:
// such a press, judged fresh by the server's times, goes on without the mark
// (a button takes no marked Space press). A press without the server's time
// was made by a program: its mark alone tells.
#include <QKeyEvent>

namespace platform {

// Longer than the gap between two repeats, even on a loaded machine, and no
// longer than a keyboard's usual repeat delay (500 to 660 ms): a press after a
// pause this long is a new use of its key.
constexpr int kEchtePauseMs = 500;
// How far apart the server may stamp the release and the press of one repeat:
// it takes the time for each of the two anew. A person's finger needs far longer.
constexpr int kPaarMs = 5;

// Follows every key event of the application from now on (once; later calls do nothing).
// The program starts it with its main window, so that a key held when the first box
// opens is known as held.
void tastenVerfolgen();
// For tests: follows no key and forgets every key seen, until tastenVerfolgen() runs again.
void tastenVergessen();
// Whether key press `e` repeats a press of its key that is still held.
// Asked for the same event again (passed on to a parent), the same answer.
// A release is noted and answers false: a filter that swallows key events
// tells them here, so that the next press is judged by them.
bool tasteWiederholt(const QKeyEvent* e);

// While it lives, the keys held when it was made (down, however long, or let go
// less than a real pause ago) do not reach `fenster` or its controls until they
// are let go: a box opened by a key press is not answered by that key's repeats
// or its release. The next press that is no repeat reaches it, however soon
// after the release.
class GehalteneTastenSperre {
public:
    explicit GehalteneTastenSperre(QWidget* fenster);
    ~GehalteneTastenSperre();
    GehalteneTastenSperre(const GehalteneTastenSperre&) = delete;
    GehalteneTastenSperre& operator=(const GehalteneTastenSperre&) = delete;

private:
    class Filter;
    Filter* filter_;
};

} // namespace platform
