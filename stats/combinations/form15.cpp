/*
 * Lets the user pick one of three parity modes, counts the selected draws in that mode and shows
 * the counts, a hit list and, except in "absolut", a proposal. The mode buttons drive everything:
 * modusKlick clears the frame and reshapes the two-row table, and okKlick reads the checked button
 * through modus() to choose the count. rechnen hands zaehlenUndZeigen one callback that counts and
 * one that builds the proposal. vorschlagTexte turns the shown proposal into filter entries, again
 * chosen by the current mode.
 */
#include "stats/combinations/form15.h"

#include "core/gameprofile.h"
#include "core/routines.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stats {

// The proposal button starts hidden even though "absolut" is checked below. modusKlick shows it
// only for the other two modes.
Form15::Form15(QWidget* parent) : Zweizeilenfenster(QStringLiteral("Form15"), parent)
{
    vorschl()->setVisible(false);

    auto* modusZeile = new QHBoxLayout;
    auto* modusGruppe = new QButtonGroup(this);
    const char* modusTexte[] = {"abwechselnd", "nachfolgend", "absolut"};
    for (int i = 0; i <= 2; ++i) {
        // Button ids in modusGruppe are 0..2 in the order of modusTexte. modusKlick and modus()
        // both rely on that order: 0 abwechselnd, 1 nachfolgend, 2 absolut.
        option3_[static_cast<std::size_t>(i)] =
            knopfMitText<QRadioButton>(frame1(), modusZeile, indexName("Option3", i), indexName("Label5", i), QString::fromLatin1(modusTexte[i]));
        modusGruppe->addButton(option3_[static_cast<std::size_t>(i)], i);
        modusZeile->addSpacing(12);
    }
    modusZeile->addStretch();
    option3_[2]->setChecked(true);
    inhalt()->addLayout(modusZeile);

    const Zaehlrahmen zaehl = tafelAnlegen(QStringLiteral("gerade oder ungerade Zahlen"),
                                           QStringLiteral("so oft gezogen    3 Zahlen        4 Zahlen       5 Zahlen"), 0, 4,
                                           QStringLiteral("gerade"), QStringLiteral("ungerade"));
    frame2_ = zaehl.box;
    // Hidden to match the initial "absolut" mode, which has no proposal line.
    tafel().vorschlag[0]->setVisible(false);
    // Frame6 covers the proposal line in the mode "absolut".
    frame6_ = new QWidget(frame2_);
    frame6_->setObjectName(QStringLiteral("Frame6"));
    // Frame6 spans row 4 across all five columns, which is the row it has to cover.
    zaehl.raster->addWidget(frame6_, 4, 0, 1, 5);
    zaehl.raster->setColumnMinimumWidth(0, zaehl.kopf->fontMetrics().horizontalAdvance(QStringLiteral("so oft gezogen    ")));
    inhalt()->addWidget(frame2_);

    TrefferlistenArt la;
    la.summe = QStringLiteral("Label1_1");
    inhalt()->addLayout(trefferlisteAnlegen(la)->nebeneinander());

    connect(modusGruppe, &QButtonGroup::idClicked, this, [this](int i) { modusKlick(i); });
    spielEinrichten();
}

void Form15::spielEinrichten()
{
    // In star games the title says that only the main numbers are counted.
    frame1()->setTitle(core::hatSterne(spielArt()) ? art().titel + QStringLiteral(" (ohne Sternzahlen)") : art().titel);
    const bool sechs = !core::hatSterne(spielArt());
    tafel().sechsteSpalte(sechs);
    // Label9_10 belongs to the sixth column, so it appears only in games without stars and never
    // in "abwechselnd". modusKlick applies the same rule to labels 7..10.
    tafel().label9[10]->setVisible(sechs && modus() != ParitaetModus::Abwechselnd);
}

ParitaetModus Form15::modus() const
{
    if (option3_[0]->isChecked())
        return ParitaetModus::Abwechselnd;
    return option3_[1]->isChecked() ? ParitaetModus::Nachfolgend : ParitaetModus::Absolut;
}

void Form15::modusKlick(int i)
{
    leer();
    Zweizeilentafel& z = tafel();
    z.zeilenText[1]->setVisible(true);
    z.zeilenText[2]->setVisible(true);
    z.option2[1]->setVisible(true);
    z.option2[2]->setVisible(true);
    // Mode 2 ("absolut") is the only one without a proposal. Frame6 is shown exactly when the
    // proposal line is hidden.
    const bool vorschlag = i != 2;
    vorschl()->setVisible(vorschlag);
    z.vorschlag[0]->setVisible(vorschlag);
    frame6_->setVisible(!vorschlag);
    for (int j = 7; j <= 10; ++j)
        z.label9[static_cast<std::size_t>(j)]->setVisible(i != 0 && (j != 10 || !core::hatSterne(spielArt())));
    // "abwechselnd" uses a single row. Rows 1 and 2 are hidden, row 1 is checked and zeile_ is set
    // to 1, so a later hit list reads the first row.
    if (i == 0) {
        frame2_->setTitle(QStringLiteral("gerade, ungerade abwechselnde Zahlen"));
        z.zeilenText[2]->setVisible(false);
        z.zeilenText[1]->setVisible(false);
        z.option2[2]->setVisible(false);
        z.option2[1]->setChecked(true);
        zeile_ = 1;
        z.option2[1]->setVisible(false);
    } else if (i == 1) {
        frame2_->setTitle(QStringLiteral("gerade oder ungerade nachfolgende Zahlen"));
    } else {
        frame2_->setTitle(QStringLiteral("gerade oder ungerade Zahlen"));
    }
}

void Form15::okKlick()
{
    switch (modus()) {
    case ParitaetModus::Abwechselnd:
        wieoft1();
        break;
    case ParitaetModus::Nachfolgend:
        wieoft();
        break;
    case ParitaetModus::Absolut:
        wieoft2();
        break;
    }
}

void Form15::wieoft() { rechnen(ParitaetModus::Nachfolgend); }
void Form15::wieoft1() { rechnen(ParitaetModus::Abwechselnd); }
void Form15::wieoft2() { rechnen(ParitaetModus::Absolut); }

void Form15::rechnen(ParitaetModus m)
{
    zaehlenUndZeigen([m](const Periode& p) { return paritaetZaehlen(p, m); },
                     [this, m](const Periode& p) { return vorschlagen(p, m); });
}

// Returns whether the mode has a proposal. In "nachfolgend", anzahl[1] and anzahl[2] give the even
// and odd proposals; in "abwechselnd", only anzahl[1] is used.
bool Form15::vorschlagen(const Periode& p, ParitaetModus m)
{
    const int b = p.zahlenJeTipp;
    if (m == ParitaetModus::Nachfolgend) {
        const QString gerade = paritaetVorschlag(ergebnis_.anzahl[1], p.n(), b);
        const QString ungerade = paritaetVorschlag(ergebnis_.anzahl[2], p.n(), b);
        vorschlagZeigen(QStringLiteral(" Vorschlag: max. ") + gerade + QStringLiteral(" gerade, ") + ungerade + QStringLiteral(" ungerade nachfolgende"),
                        gerade, ungerade);
    } else if (m == ParitaetModus::Abwechselnd) {
        const QString wechsel = paritaetVorschlag(ergebnis_.anzahl[1], p.n(), b);
        vorschlagZeigen(QStringLiteral(" Vorschlag: max. ") + wechsel + QStringLiteral(" abwechselnde Zahlen"), wechsel, QString());
    }
    return m != ParitaetModus::Absolut; // no proposal in this mode
}

void Form15::leer()
{
    tafelLeeren();
    leerRahmen();
}

// In "absolut" the returned set stays empty, so no filter entry is written.
pool::FilterTexte Form15::vorschlagTexte() const
{
    pool::FilterTexte t;
    if (modus() == ParitaetModus::Abwechselnd) {
        t[pool::alternatingMax] = vorschlagWert(1);
    } else if (modus() == ParitaetModus::Nachfolgend) {
        t[pool::evenRunMax] = vorschlagWert(1);
        t[pool::oddRunMax] = vorschlagWert(2);
    }
    return t;
}
} // namespace stats
