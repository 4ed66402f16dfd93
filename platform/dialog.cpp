/*
 * Sends Escape or the platform's cancel key to escape(), instead of QDialog's closing rejection.
 */
#include "platform/dialog.h"

#include <QKeyEvent>

namespace platform {

void Dialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape || e->matches(QKeySequence::Cancel)) {
        e->accept();
        escape();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace platform
