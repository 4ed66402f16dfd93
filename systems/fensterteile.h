#pragma once
// The controls the system windows build from, by object name.
#include <QPushButton>
#include <QString>

namespace systems::teile {

// "name_i", as control arrays are named.
inline QString arrayName(const char* name, int i)
{
    return QLatin1String(name) + QLatin1Char('_') + QString::number(i);
}

inline QPushButton* knopf(const QString& name, const QString& text, QWidget* eltern)
{
    auto* b = new QPushButton(text, eltern);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace systems::teile
