/*
 * Constructs the last-digit category window, passing only its object name.
 */
#include "stats/combinations/form17.h"

namespace stats {

Form17::Form17(QWidget* parent) : Kategorienfenster(QStringLiteral("Form17"), parent) {}

} // namespace stats
