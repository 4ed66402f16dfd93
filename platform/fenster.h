#pragma once
// The directory of function windows: each window exists once, is made by the
// factory registered under its name, and is shown without blocking or as a
// modal dialog. Windows open each other only through this directory.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace platform {

using FensterFabrik = std::function<QWidget*()>;

// `neuBeiModal`: a modal opening starts the window afresh (deleted when it closes).
void fensterRegistrieren(const QString& name, FensterFabrik fabrik, bool neuBeiModal = false);
bool fensterRegistriert(const QString& name);
// The registered names, "Form2" before "Form10".
QStringList registrierteFenster();
// The open instance, or nullptr.
QWidget* offenesFenster(const QString& name);
// Shows the window without blocking; an open one is brought to the front.
QWidget* fensterZeigen(const QString& name);
// Shows the window as a modal dialog and returns when it is closed.
void fensterModal(const QString& name);
// Closes every window of the directory and deletes it once control is back in the event loop.
void alleFensterSchliessen();
// Closes and deletes every window of the directory and forgets every
// registration: a test starts from the empty directory of a fresh program.
void fensterVerzeichnisLeeren();

// Opens the draw browser "Form7" modally at draw n (0 = the last draw of the
// period) and sets anzeigeZiehung back to 0 when it closes.
void ziehungZeigen(int n);

// The caption of a function window: its own text followed by the game banner.
QString fensterTitel(const QString& text);

} // namespace platform
