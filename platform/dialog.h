#pragma once
// The base of the program's dialog windows. A plain QDialog closes on Escape
// (QDialog::keyPressEvent rejects it); here Escape does nothing, so a key held
// down or meant for a question that has just closed never takes a window with
// its results away. A window that gives Escape a meaning overrides escape().
// The close box, reject() and accept() work as in QDialog.
#include <QDialog>

class QKeyEvent;

namespace platform {

class Dialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Escape reached the window (no box inside it took the key).
    virtual void escape() {}
};

} // namespace platform
