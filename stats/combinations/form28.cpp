/*
 * Constructs the previous-draw repeat category window, passing only its object name.
 */
#include "stats/combinations/form28.h"

namespace stats {

Form28::Form28(QWidget* parent) : Kategorienfenster(QStringLiteral("Form28"), parent) {}

} // namespace stats
