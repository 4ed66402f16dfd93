#pragma once
// Qt's own texts (the context menus of entry boxes, lists and scroll bars) in
// German, like every other text of the program.
class QObject;
class QTranslator;

namespace app {

// Installs Qt's German translation; nullptr when it is not installed on the
// system (Qt then shows its own English texts).
QTranslator* qtTexteDeutsch(QObject* eltern);

} // namespace app
