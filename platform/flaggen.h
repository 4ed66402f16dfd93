#pragma once
// The flag pictures of the games: the Austrian flag for 6 aus 45 and Lotto
// Plus, the European flag for EuroMillionen and EuroDreams.
#include <QLabel>
#include <QPixmap>

namespace platform {

QPixmap flaggeBild(bool europa, QSize groesse = QSize(60, 40));

// The two flag pictures "Picture1_1" (Austria) and "Picture1_2" (Europe),
// both hidden; flaggeZeigen shows the one of the current game.
struct Flaggen {
    QLabel* oesterreich = nullptr;
    QLabel* europa = nullptr;
};
Flaggen flaggenAnlegen(QWidget* eltern, QSize groesse = QSize(60, 40));
void flaggeZeigen(const Flaggen& f, int spielArt);

// Whether the current game shows the European flag.
bool europaFlagge();
// The flag of the current game as one picture with the object name `name`.
QLabel* spielbild(QWidget* eltern, const QString& name);

} // namespace platform
