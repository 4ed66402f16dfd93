#pragma once
// Finding and reading the controls of a window in the evaluation window tests.
#include "fensterzugriff.h"
#include "tests/pool/attrappe.h"

#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

namespace fensterhilfe {

using testhilfe::kind;

inline QString text(QWidget& w, const char* name)
{
    auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<fehlt>");
}

inline QStringList zeilen(QListWidget* l)
{
    QStringList out;
    for (int i = 0; l && i < l->count(); ++i)
        out.append(l->item(i)->text());
    return out;
}

inline bool rot(QWidget& w, const char* name)
{
    return w.findChild<QLabel*>(QString::fromLatin1(name))->styleSheet().contains(QStringLiteral("red"));
}

// Stand-ins for the windows of other parts.
using testhilfe::attrappeRegistrieren;

} // namespace fensterhilfe
