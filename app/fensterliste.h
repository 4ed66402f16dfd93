#pragma once
namespace app {
// Registers every function window in the window directory (platform/fenster.h).
void fensterlisteRegistrieren();
} // namespace app
