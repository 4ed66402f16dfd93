#pragma once
// German texts for what Qt itself shows: the buttons and labels of its file
// dialog (the save dialog of a print without printer), its questions, the
// context menus of entry fields.
#include <QTranslator>
#include <memory>

namespace platform {

// Qt's German translations as installed on the system, ready for
// QCoreApplication::installTranslator; nullptr when they are not installed.
std::unique_ptr<QTranslator> qtTexteLaden();

} // namespace platform
