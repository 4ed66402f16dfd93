#pragma once
// A long computation on the UI thread: while a LangeSchleife lives, windows
// keep painting, no input but Escape reaches any window, the pointer is the
// hourglass, and a fresh Escape press asks "Wollen Sie wirklich abbrechen " (the
// repeats of an Escape held on after "Nein" ask nothing). A modal dialog
// that opens meanwhile (a message box) takes its input as usual.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform {

class LangeSchleife : public QObject {
public:
    explicit LangeSchleife(bool mitSanduhr = true);
    ~LangeSchleife() override;

    // Lets pending paint events run (at most every 40 ms). When Escape was pressed
    // since the last call, asks the abort question; true when it was answered Yes.
    bool abbrechen();
    // Lets pending paint events run now, whatever the time since the last call.
    void aktualisieren();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    bool gehoertZuNeuemDialog(QObject* ziel) const;

    QPointer<QWidget> dialogBeimStart_;
    QElapsedTimer uhr_;
    bool escape_ = false;
    bool fragt_ = false;
    bool sanduhr_;
};

} // namespace platform
