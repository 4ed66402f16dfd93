#include "stats/combinations/form50.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/routines.h"
#include "platform/meldung.h"
#include "stats/combinations/paerchen.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace stats {

Form50::Form50(QWidget* parent) : Statistikrahmen(QStringLiteral("Form50"), parent)
{
    auto* zeile = new QHBoxLayout;
    auto* gruppe = new QButtonGroup(this);
    // Label indices as designed: 1 and 3 before 2.
    const std::array<std::pair<int, const char*>, 4> texte = {
        {{0, "2er Zahlenfolge"}, {1, "3er Zahlenfolge"}, {3, "4er Zahlenfolge"}, {2, "5er Zahlenfolge"}}};
    for (int s = 1; s <= 4; ++s) {
        const auto& [nummer, text] = texte[static_cast<std::size_t>(s - 1)];
        option1_[static_cast<std::size_t>(s)] =
            knopfMitText<QRadioButton>(frame1(), zeile, indexName("Option1", s), indexName("Label1", nummer), QString::fromUtf8(text));
        gruppe->addButton(option1_[static_cast<std::size_t>(s)], s);
        zeile->addSpacing(12);
    }
    zeile->addStretch();
    option1_[1]->setChecked(true);
    inhalt()->addLayout(zeile);
    connect(gruppe, &QButtonGroup::idClicked, this, [this] { leer(); });
    connect(numerisch(), &QPushButton::clicked, this, [this] { berechnen(umschalten()); });
    spielEinrichten();
}

void Form50::spielEinrichten()
{
    const int art = spielArt();
    for (int i = 1; i <= core::kGroessteZahl; ++i)
        zelle(i)->setVisible(i <= letzteFolgenZelle(art) && i != core::folgenLuecke(art));
    // Four columns of twelve rows, the fourth holding the rest: the game's empty
    // cell takes no place (it stays hidden on the next one's), so every column
    // starts in the first row and has no gap; Euro-Lotto has none, and its fourth
    // column is one row longer.
    const int luecke = core::folgenLuecke(art);
    int platz = 0;
    for (int i = 1; i <= core::kGroessteZahl; ++i) {
        const int spalte = std::min(platz / 12, 3);
        gitterLayout()->removeWidget(zelle(i));
        gitterLayout()->addWidget(zelle(i), platz - 12 * spalte + 1, spalte);
        if (i != luecke)
            ++platz;
    }
}

int Form50::laenge() const
{
    for (int s = 1; s <= 4; ++s)
        if (option1_[static_cast<std::size_t>(s)]->isChecked())
            return s;
    return 1;
}

void Form50::berechnen(int modus)
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    const int s = laenge();
    gitterLeeren(core::kGroessteZahl - 1); // every cell a run of any game can fill
    const std::vector<FolgenZelle> zellen = folgenZellen(folgenZaehlen(p, s), s, p.hoechsteZahl, modus, p.spielArt);
    for (const FolgenZelle& z : zellen)
        zelleSetzen(z.zelle, z.folge, z.anzahl);
    if (zellen.empty()) {
        platform::meldung(platform::Information,
                          QStringLiteral("keine") + core::strZahl(s + 1) + QStringLiteral("er Zahlenfolge gezogen "));
        leer();
    }
}

void Form50::leer()
{
    ordnungSetzen(QString());
    gitterLeeren(core::kGroessteZahl);
}
} // namespace stats
