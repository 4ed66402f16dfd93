#include "platform/steuerelemente.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace platform {

namespace {
template <typename T, typename... A>
T* benannt(const QString& name, A&&... a)
{
    auto* w = new T(std::forward<A>(a)...);
    w->setObjectName(name);
    return w;
}
} // namespace

QGroupBox* neuerRahmen(QWidget* eltern, const QString& name, const QString& titel)
{
    return benannt<QGroupBox>(name, titel, eltern);
}

QListWidget* neueListe(QWidget* eltern, const QString& name, const QString& tipp)
{
    auto* l = benannt<QListWidget>(name, eltern);
    if (!tipp.isEmpty())
        l->setToolTip(tipp);
    return l;
}

QCheckBox* neuesKaestchen(QWidget* eltern, const QString& name, const QString& text)
{
    return benannt<QCheckBox>(name, text, eltern);
}

QRadioButton* neueWahl(QWidget* eltern, const QString& name, const QString& text)
{
    return benannt<QRadioButton>(name, text, eltern);
}

QLineEdit* neuesFeld(QWidget* eltern, const QString& name, const QString& text)
{
    return benannt<QLineEdit>(name, text, eltern);
}

QComboBox* neueAuswahl(QWidget* eltern, const QString& name)
{
    return benannt<QComboBox>(name, eltern);
}

Spaltenfenster spaltenFenster(QWidget* fenster)
{
    auto* haupt = new QVBoxLayout(fenster);
    auto* oben = new QHBoxLayout;
    haupt->addLayout(oben);
    return {haupt, oben};
}

QVBoxLayout* neueSpalte(QBoxLayout* zeile, int dehnung)
{
    auto* spalte = new QVBoxLayout;
    zeile->addLayout(spalte, dehnung);
    return spalte;
}

} // namespace platform
