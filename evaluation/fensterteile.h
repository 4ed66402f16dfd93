#pragma once
// Small pieces the period, test, tip and quota windows build their controls from.
#include "core/module1.h"
#include "platform/meldung.h"
#include "core/routines.h"

#include <QLabel>
#include <QPushButton>

namespace evaluation::teile {

inline QLabel* label(QWidget* eltern, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(name);
    return l;
}

inline QLabel* wertLabel(QWidget* eltern, const QString& name, int breite = 100)
{
    QLabel* l = label(eltern, name);
    l->setMinimumWidth(breite);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

inline QPushButton* knopf(QWidget* eltern, const QString& name, const QString& text)
{
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(name);
    k->setAutoDefault(false);
    return k;
}

inline void farbe(QLabel* l, bool rot)
{
    l->setStyleSheet(rot ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// A window keeps the game it was set up for: while another game is current it says so and does nothing.
inline bool spielUnveraendert(int spielArt)
{
    if (core::modul().spielArt == spielArt)
        return true;
    platform::meldung(platform::Error, core::StandardMessage::spielGewechselt);
    return false;
}

} // namespace evaluation::teile
