#pragma once
// Controls made with the name the tests and the window's layout know them by.
#include <QLabel>
#include <QString>

namespace platform {

inline QLabel* neuesLabel(QWidget* eltern, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

} // namespace platform
