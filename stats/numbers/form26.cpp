/*
 * Builds the sum window and fills it from the loaded period. The parts are a choice of number sum
 * or digit sum, the possible lowest and highest sum, a sorted list of all sums, and the draws with
 * the lowest and highest sum with their dates. An average and a von/bis proposal complete the
 * view. `wieoft` runs `summen` in the chosen mode and records that mode in `vorschlagModus_`, so
 * `vorschlagTexte` writes to the sum or the digit-sum fields. Switching the mode clears the
 * results and reruns `spielEinrichten` for titles and possible sums. Detail opens the Form27
 * window modally while the game is unchanged.
 */
#include "stats/numbers/form26.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/textluecke.h"
#include "platform/zellenreihe.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stats {

namespace {
// Appended to frame titles in star games.
const QString kOhneSterne = QStringLiteral(" (ohne Sternzahlen)");
// `%1` takes the background: star yellow for star fields, white otherwise.
const QString kZahlZelle = QStringLiteral("QLabel { border: 1px solid black; background: %1; }");
} // namespace

Form26::Form26(QWidget* parent) : Statistikrahmen(QStringLiteral("Form26"), parent)
{
    using platform::neuesLabel;
    auto* oben = new QHBoxLayout;
    auto* modi = new QGroupBox(frame1());
    auto* m = new QHBoxLayout(modi);
    zahlensumme_ = knopfMitText<QRadioButton>(modi, m, QStringLiteral("Option1_1"), QStringLiteral("Label5_0"), QStringLiteral("Zahlensumme"));
    ziffernsumme_ = knopfMitText<QRadioButton>(modi, m, QStringLiteral("Option1_2"), QStringLiteral("Label5_1"), QStringLiteral("Ziffernsumme"));
    zahlensumme_->setChecked(true);
    oben->addWidget(modi);
    auto* frame4 = neueGruppe(QStringLiteral("Frame4"), QStringLiteral("Möglichkeit"));
    auto* f4 = new QGridLayout(frame4);
    f4->addWidget(neuesLabel(frame4, QStringLiteral("Label6_0"), QStringLiteral("niedrigste Summe = ")), 0, 0);
    moeglich_[1] = neuesLabel(frame4, QStringLiteral("Label13_1"));
    f4->addWidget(moeglich_[1], 0, 1);
    f4->addWidget(neuesLabel(frame4, QStringLiteral("Label6_1"), QStringLiteral("höchste Summe = ")), 1, 0);
    moeglich_[2] = neuesLabel(frame4, QStringLiteral("Label13_2"));
    f4->addWidget(moeglich_[2], 1, 1);
    oben->addWidget(frame4);
    oben->addStretch();
    inhalt()->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(neuesLabel(frame1(), QStringLiteral("Label14"), QStringLiteral("sortiert")));
    kopf->addWidget(neuesLabel(frame1(), QStringLiteral("Label3"), QStringLiteral("Summen")));
    links->addLayout(kopf);
    summenListe_ = new QListWidget(frame1());
    summenListe_->setObjectName(QStringLiteral("List1"));
    summenListe_->setFixedWidth(90);
    links->addWidget(summenListe_);
    listenPlatz_ = neuesLabel(frame1(), QStringLiteral("Label4"));
    links->addWidget(listenPlatz_);
    mitte->addLayout(links);

    frame2_ = neueGruppe(QStringLiteral("Frame2"), QStringLiteral("Summe der Zahlen"));
    auto* f2 = new QGridLayout(frame2_);
    // Row 0 is the lowest sum, row 1 the highest: a caption at grid row 0 or 2 with value in
    // column 1 and date over columns 2..4. The draw's cells go below in grid row 1 or 3.
    // `extremWerte_` slots 1 and 2 belong to the lowest, slots 3 and 4 to the highest, and slot 5
    // to the average.
    for (int zeile = 0; zeile < 2; ++zeile) {
        f2->addWidget(neuesLabel(frame2_, indexName("Label1", zeile), zeile == 0 ? QStringLiteral("niedrigste Summe") : QStringLiteral("höchste Summe")), 2 * zeile, 0);
        extremWerte_[static_cast<std::size_t>(2 * zeile + 1)] = neuesLabel(frame2_, indexName("Label9", 2 * zeile + 1));
        extremWerte_[static_cast<std::size_t>(2 * zeile + 2)] = neuesLabel(frame2_, indexName("Label9", 2 * zeile + 2));
        f2->addWidget(extremWerte_[static_cast<std::size_t>(2 * zeile + 1)], 2 * zeile, 1);
        f2->addWidget(extremWerte_[static_cast<std::size_t>(2 * zeile + 2)], 2 * zeile, 2, 1, 3);
        auto* reihe = new QHBoxLayout;
        QList<QWidget*> zellen;
        for (int i = 1; i <= 7; ++i) {
            QLabel* l = neuesLabel(frame2_, indexName(zeile == 0 ? "Label8" : "Label10", i));
            l->setFixedSize(28, 28);
            l->setAlignment(Qt::AlignCenter);
            (zeile == 0 ? niedrigsteZiehung_ : hoechsteZiehung_)[static_cast<std::size_t>(i)] = l;
            zellen << l;
        }
        platform::zellenReiheBauen(reihe, zellen);
        // The rows are kept so `spielEinrichten` can set the per-game gap with
        // `zellenLueckeSetzen`.
        zellenReihen_[static_cast<std::size_t>(zeile)] = reihe;
        f2->addLayout(reihe, 2 * zeile + 1, 0, 1, 5);
    }
    f2->addWidget(neuesLabel(frame2_, QStringLiteral("Label1_2"), QStringLiteral("Durchschnitt")), 4, 0);
    extremWerte_[5] = neuesLabel(frame2_, QStringLiteral("Label9_5"));
    f2->addWidget(extremWerte_[5], 4, 1);
    auto* vorschlag = new QHBoxLayout;
    QLabel* label11 = neuesLabel(frame2_, QStringLiteral("Label11"), QStringLiteral(" Vorschlag:  Summe von         bis"));
    for (int i = 0; i < 2; ++i)
        vorschlagText_[static_cast<std::size_t>(i)] = neuesLabel(frame2_, indexName("Label15", i));
    // Each bound after its own word: "von 88 bis 188".
    platform::werteInText(label11, {{vorschlagText_[0], QStringLiteral("von")}, {vorschlagText_[1], QStringLiteral("bis")}});
    vorschlag->addWidget(label11);
    vorschlag->addStretch();
    f2->addLayout(vorschlag, 5, 0, 1, 5);
    mitte->addWidget(frame2_);
    inhalt()->addLayout(mitte);

    detail_ = new QPushButton(QStringLiteral("Detail"), frame1());
    detail_->setObjectName(QStringLiteral("Detail"));
    detail_->setEnabled(false);
    steuerZeile()->insertWidget(1, detail_);

    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(zahlensumme_, 1);
    gruppe->addButton(ziffernsumme_, 2);
    // Button ids 1 and 2 are the same codes `modus()` returns.
    connect(gruppe, &QButtonGroup::idClicked, this, [this] { modusKlick(); });
    // The detail window would open for the current game.
    connect(detail_, &QPushButton::clicked, this, [this] {
        // The window opens only when `spielUnveraendert` holds; otherwise the click does nothing
        // here.
        if (spielUnveraendert())
            platform::fensterModal(QStringLiteral("Form27"));
    });
    connect(summenListe_, &QListWidget::currentRowChanged, this, [this](int j) {
        // Clearing the list reports row -1, which is skipped. Row 0 of 40 sums shows "1/40".
        if (j >= 0)
            listenPlatz_->setText(core::strZahl(j + 1) + QLatin1Char('/') + core::strZahl(summenListe_->count()));
    });
    spielEinrichten();
}

int Form26::modus() const
{
    // 1 for number sum, 2 for digit sum; `moeglicheSummen`, `summen` and `vorschlagModus_` all use
    // these codes.
    return zahlensumme_->isChecked() ? 1 : 2;
}

void Form26::spielEinrichten()
{
    const int spiel = spielArt();
    frame1()->setTitle(core::hatSterne(spiel) ? art().titel + kOhneSterne : art().titel);
    // Each of the seven cells of both rows is coloured by whether field i is a star field in this
    // game.
    for (int i = 1; i <= 7; ++i) {
        const bool stern = sternFeld(spiel, i);
        for (QLabel* l : {niedrigsteZiehung_[static_cast<std::size_t>(i)], hoechsteZiehung_[static_cast<std::size_t>(i)]})
            l->setStyleSheet(kZahlZelle.arg(stern ? platform::kSternGelb : QStringLiteral("white")));
    }
    // The seventh cell only shows when the game has an extra number.
    niedrigsteZiehung_[7]->setVisible(!core::ohneExtra(spiel));
    hoechsteZiehung_[7]->setVisible(!core::ohneExtra(spiel));
    for (QHBoxLayout* reihe : zellenReihen_)
        platform::zellenLueckeSetzen(reihe, spiel);
    // The possible sums depend on the mode, which is why a mode click reruns this method.
    const auto [wenigste, meiste] = moeglicheSummen(spiel, modus());
    moeglich_[1]->setText(QString::number(wenigste));
    moeglich_[2]->setText(QString::number(meiste));
    const QString rahmen = modus() == 1 ? QStringLiteral("Summe der Zahlen") : QStringLiteral("Quersumme der Ziffern");
    frame2_->setTitle(core::hatSterne(spiel) ? rahmen + kOhneSterne : rahmen);
}

void Form26::modusKlick()
{
    // Clearing comes first because the shown results belong to the previous mode.
    leer();
    spielEinrichten();
}

void Form26::leer()
{
    fortschritt()->setValue(0);
    listenPlatz_->clear();
    vorschlagText_[0]->clear();
    vorschlagText_[1]->clear();
    vorschlag_ = {};
    summenListe_->clear();
    detail_->setEnabled(false);
    for (std::size_t i = 1; i <= 7; ++i) {
        niedrigsteZiehung_[i]->clear();
        hoechsteZiehung_[i]->clear();
    }
    for (std::size_t i = 1; i <= 5; ++i)
        extremWerte_[i]->clear();
    leerRahmen();
}

void Form26::okKlick()
{
    // `wieoft` appends with `addItems`, so the old list must go first or sums would pile up.
    summenListe_->clear();
    wieoft();
    detail_->setEnabled(true);
}

void Form26::zeileZeigen(std::array<QLabel*, 8>& zellen, int satz)
{
    const Periode& p = periode();
    // A record outside the period leaves the cells as they are.
    if (!p.imZeitraum(satz))
        return;
    const PeriodenZiehung& z = p.satz(satz);
    for (std::size_t i = 1; i <= 7; ++i)
        zellen[i]->setText(i <= 6 || z.zahlen[i] != 0 ? QString::number(z.zahlen[i]) : QString());
}

void Form26::wieoft()
{
    const Periode* geladen = rechnenVorbereiten();
    if (!geladen)
        return;
    const Periode& p = *geladen;
    platform::sanduhr(1);
    const SummenErgebnis e = summen(p, modus());
    // Recording the mode with the results lets `vorschlagTexte` choose its fields by the computed
    // values and not by the current radio button.
    vorschlagModus_ = modus();
    fortschritt()->setRange(0, std::max(1, e.n));
    QStringList zeilen;
    zeilen.reserve(e.n);
    // `e.sortiert` is read from index 1, giving n lines in sorted order.
    for (int k = 1; k <= e.n; ++k)
        zeilen.push_back(QString::number(e.sortiert[static_cast<std::size_t>(k)]));
    summenListe_->addItems(zeilen);
    fortschritt()->setValue(e.n);
    // Without a selected draw there is no extreme draw and nothing to propose.
    if (e.n > 0) {
        extremWerte_[1]->setText(QString::number(e.niedrigste));
        extremWerte_[2]->setText(p.satz(e.niedrigsteSatz).datumLang());
        zeileZeigen(niedrigsteZiehung_, e.niedrigsteSatz);
        extremWerte_[3]->setText(QString::number(e.hoechste));
        extremWerte_[4]->setText(p.satz(e.hoechsteSatz).datumLang());
        zeileZeigen(hoechsteZiehung_, e.hoechsteSatz);
    }
    extremWerte_[5]->setText(summenDurchschnitt(e));
    const auto [von, bis] = summenVorschlag(e);
    vorschlagText_[0]->setText(von);
    vorschlagText_[1]->setText(bis);
    vorschlag_ = {von, bis};
    berechnet();
    vorschl()->setEnabled(e.n > 0);
    platform::sanduhr(2);
    // Selecting row 0 fires `currentRowChanged`, which sets the "1/n" label; focus lets the keys
    // move through the list.
    if (summenListe_->count() > 0) {
        summenListe_->setCurrentRow(0);
        summenListe_->setFocus();
    }
}

pool::FilterTexte Form26::vorschlagTexte() const
{
    pool::FilterTexte t;
    const bool summe = vorschlagModus_ == 1;
    // Surrounding blanks are stripped before the bounds go into the filter fields.
    t[summe ? pool::sumFrom : pool::digitSumFrom] = vorschlag_[0].trimmed();
    t[summe ? pool::sumTo : pool::digitSumTo] = vorschlag_[1].trimmed();
    return t;
}
} // namespace stats
