// The controls of the game builder, section by section; what differs between
// Form38 and Form48 comes from the window's BauerArt.
#include "systems/form38.h"

#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>

namespace systems {

using platform::neuesLabel;

namespace {

// Builds one fixed-size cell with a border for the pool grid or the star row. The fixed 26×22 size
// keeps the grid from shifting as cells get text or are cleared.
QLabel* zelle(const QString& name, QWidget* eltern)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(name);
    l->setFixedSize(26, 22);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #c04040; background: white; font-weight: bold; }"));
    return l;
}

// A cover panel: page 0 the covered controls, page 1 a plain picture.
QStackedWidget* deckel(const QString& name, QWidget* inhalt, QWidget* eltern)
{
    // The content is added first, so it is page 0 and is shown at the start. Switching to page 1
    // shows the picture in the same space, because a stacked widget sizes itself to its largest
    // page.
    auto* s = new QStackedWidget(eltern);
    s->setObjectName(name);
    s->addWidget(inhalt);
    auto* bild = new QLabel(s);
    bild->setObjectName(name + QStringLiteral("Bild"));
    bild->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:1, "
                                       "stop:0 #f4e4a0, stop:1 #d09030); border: 1px solid #806020; }"));
    s->addWidget(bild);
    return s;
}

// Letters and digits only, at most 8, also for pasted text.
class NamensPruefer : public QValidator {
public:
    using QValidator::QValidator;
    // The text is rewritten in place to its cleaned form. The result is always Acceptable, so the
    // line edit never keeps an intermediate or rejected state and takes every edit, typed or
    // pasted, in that cleaned form.
    State validate(QString& text, int& pos) const override
    {
        const QString sauber = spielNameBereinigen(text);
        if (sauber != text) {
            // If cleaning shortened the text below the cursor position, the cursor moves to the
            // new end. For example, a cursor at 12 after a paste ends up at 8 when the cleaned
            // text has 8 characters.
            pos = std::min<int>(pos, static_cast<int>(sauber.size()));
            text = sauber;
        }
        return Acceptable;
    }
};

} // namespace

// The window's object name comes from its BauerArt, so tests can find each variant by name. The
// order is the button bar, then the middle row (pool, a right-hand column with guarantee over
// foreign systems, then the game frame), then the result row and Label100. verbinden runs last
// because it connects controls that the builders create.
void Spielbauer::aufbauen()
{
    setObjectName(QLatin1String(art_.name));
    auto* haupt = new QVBoxLayout(this);
    knopfLeisteBauen(haupt);

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte);
    mitte->addWidget(poolRahmenBauen());
    auto* rechts = platform::neueSpalte(mitte);
    rechts->addWidget(garantieRahmenBauen());
    rechts->addWidget(fremdRahmenBauen());
    mitte->addWidget(spielRahmenBauen());

    ergebnisRahmenBauen(haupt);
    label100_ = neuesLabel(this, QStringLiteral("Label100"));
    haupt->addWidget(label100_);
    verbinden();
}

// Button bar.
void Spielbauer::knopfLeisteBauen(QBoxLayout* haupt)
{
    auto* leiste = new QHBoxLayout;
    // The order of these captions matches the Modus enum (System 0, Zufall 1, Fremd 2), and the
    // index i is what modusKlick receives.
    const char* modi[] = {"Systemspiel", "Zufallspiel", "Fremdsystem"};
    for (int i = 0; i < 3; ++i) {
        auto* o = platform::neueWahl(this, platform::indexName("Option2", i), QString::fromUtf8(modi[i]));
        option2_.push_back(o);
        leiste->addWidget(o);
        // clicked is emitted only on user activation, not by setChecked. So the default selection
        // below does not run modusKlick.
        connect(o, &QRadioButton::clicked, this, [this, i] { modusKlick(i); });
    }
    // Each window opens in mode System.
    option2_[0]->setChecked(true);
    check1_ = platform::neuesKaestchen(this, QStringLiteral("Check1"), QStringLiteral("mit Filter"));
    // The filter is on by default. As with the radio buttons, setChecked does not emit clicked, so
    // check1Klick does not run here.
    check1_->setChecked(true);
    connect(check1_, &QCheckBox::clicked, this, &Spielbauer::check1Klick);
    leiste->addWidget(check1_);
    starten_ = platform::neuerKnopf(this, QStringLiteral("starten"), QStringLiteral("starten"));
    speichern_ = platform::neuerKnopf(this, QStringLiteral("speichern"), QStringLiteral("speichern"));
    neues_ = platform::neuerKnopf(this, QStringLiteral("neues"), QStringLiteral("neues Spiel"));
    beenden_ = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    anl_ = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"), QStringLiteral("Hilfe"));
    spzahlen_ = platform::neuerKnopf(this, QStringLiteral("Spzahlen"), QStringLiteral("Spielzahlen"));
    filter_ = platform::neuerKnopf(this, QStringLiteral("Filter"), QStringLiteral("Filter"));
    for (QPushButton* b : {starten_, speichern_, neues_, beenden_, anl_, spzahlen_, filter_})
        leiste->addWidget(b);
    haupt->addLayout(leiste);
}

// Pool frame: the counters, the number cells and the star cells.
QWidget* Spielbauer::poolRahmenBauen()
{
    auto* poolRahmen = platform::neuerRahmen(this, QStringLiteral("Poolrahmen"), QString::fromUtf8(art_.poolTitel));
    auto* poolLayout = new QVBoxLayout(poolRahmen);
    auto* zaehler = new QHBoxLayout;
    // With a star counter there are two counters: Label1 for numbers and Label4 for stars, both
    // starting at "0". Without one, a single Label1 starts blank between "Spiel mit" and "Zahlen".
    // Label7_5 exists in both layouts with different text.
    if (art_.sternZaehler) {
        zaehler->addWidget(neuesLabel(poolRahmen, platform::indexName("Label7", 5), QStringLiteral("Wahl")));
        zahlenZaehler_ = neuesLabel(poolRahmen, QStringLiteral("Label1"), QStringLiteral("0"));
        zaehler->addWidget(zahlenZaehler_);
        zaehler->addWidget(neuesLabel(poolRahmen, platform::indexName("Label7", 0), QStringLiteral("Stern")));
        sternZaehler_ = neuesLabel(poolRahmen, QStringLiteral("Label4"), QStringLiteral("0"));
        zaehler->addWidget(sternZaehler_);
    } else {
        zaehler->addWidget(neuesLabel(poolRahmen, QStringLiteral("SpielMit"), QStringLiteral("Spiel mit")));
        zahlenZaehler_ = neuesLabel(poolRahmen, QStringLiteral("Label1"), QStringLiteral(" "));
        zaehler->addWidget(zahlenZaehler_);
        zaehler->addWidget(neuesLabel(poolRahmen, platform::indexName("Label7", 5), QStringLiteral("Zahlen")));
    }
    zaehler->addStretch();
    poolLayout->addLayout(zaehler);
    auto* raster = new QGridLayout;
    // One extra slot makes the index equal to the number shown; slot 0 stays null. For example, 45
    // cells give 46 entries.
    zah_.assign(art_.zellen + 1, nullptr);
    for (int i = 1; i <= art_.zellen; ++i) {
        zah_[i] = zelle(platform::indexName(art_.zellName, i), poolRahmen);
        // Cells are filled row by row. With a grid width of 10, number 23 goes to row (22/10)=2,
        // column 22%10=2.
        raster->addWidget(zah_[i], (i - 1) / art_.rasterBreite, (i - 1) % art_.rasterBreite);
    }
    poolLayout->addLayout(raster);
    auto* sternReihe = new QHBoxLayout;
    // Indexed like zah_: star i sits at stZahlen_[i], and slot 0 stays null.
    stZahlen_.assign(art_.sterne + 1, nullptr);
    if (art_.euro)
        sternReihe->addWidget(neuesLabel(poolRahmen, platform::indexName("Label12", 0), QStringLiteral("Sternzahlen")));
    for (int i = 1; i <= art_.sterne; ++i) {
        stZahlen_[i] = zelle(platform::indexName("StZahlen", i), poolRahmen);
        sternReihe->addWidget(stZahlen_[i]);
        // The star cells are created in both variants but are visible only for euro. Entries
        // 1..sterne are therefore never null, whichever window this is.
        stZahlen_[i]->setVisible(art_.euro);
    }
    sternReihe->addStretch();
    poolLayout->addLayout(sternReihe);
    poolLayout->addStretch();
    return poolRahmen;
}

// Frame "Garantie" with the classes (Form38 also its systems), under its cover.
QWidget* Spielbauer::garantieRahmenBauen()
{
    // Created without a parent. It gets one when deckel puts it into the stacked cover as page 0.
    garantie_ = platform::neuerRahmen(nullptr, QStringLiteral("Garantie"), QStringLiteral("Garantie"));
    auto* gLayout = new QVBoxLayout(garantie_);
    // Seven slots indexed directly by class. Classes below kleinsteKlasse keep a null entry, so
    // volleKlasse (art_.felder) must not exceed 6.
    option3_.assign(7, nullptr);
    for (int k = art_.kleinsteKlasse; k <= volleKlasse(); ++k) {
        auto* o = platform::neueWahl(garantie_, platform::indexName("Option3", k),
                                     QString::number(k) + QStringLiteral("er"));
        option3_[k] = o;
        gLayout->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, k] { klasseKlick(k); });
    }
    // The full class, for example "6er", starts selected.
    option3_[volleKlasse()]->setChecked(true);
    check2_ = platform::neuesKaestchen(garantie_, QStringLiteral("Check2"));
    check2_->setToolTip(QStringLiteral("Garantiespiel"));
    connect(check2_, &QCheckBox::clicked, this, &Spielbauer::check2Klick);
    // Hidden without the filter, it keeps its room: nothing in the frame moves.
    QSizePolicy platzHalten = check2_->sizePolicy();
    // The hidden checkbox keeps its room in the layout, as described below.
    platzHalten.setRetainSizeWhenHidden(true);
    check2_->setSizePolicy(platzHalten);
    gLayout->addWidget(check2_);
    // Only when the window has its own system list does List2 hold systems here. Otherwise list2_
    // is set later to the saved-games list.
    if (art_.eigeneSystemListe) {
        list2_ = platform::neueListe(garantie_, QStringLiteral("List2"), QStringLiteral("gespeicherte Platzhalter"));
        list2_->setSortingEnabled(true);
        gLayout->addWidget(neuesLabel(garantie_, QStringLiteral("PlatzhalterLabel"), QStringLiteral("Platzhalter")));
        gLayout->addWidget(list2_);
        systemZeilen_ = neuesLabel(garantie_, QStringLiteral("Label5"));
        systemZeilen_->setToolTip(QStringLiteral("Anzahl der Tipps"));
        gLayout->addWidget(systemZeilen_);
        // The clicked row index is ignored; systemListeKlick reads the list itself.
        platform::beiListenKlick(list2_, this, [this](int) { systemListeKlick(); });
    }
    // The caller places the cover, not the frame. The frame is page 0 inside it.
    deckelGarantie_ = deckel(QStringLiteral("DeckelGarantie"), garantie_, this);
    return deckelGarantie_;
}

// Foreign systems (Form38: own frame) or the shared List3 (Form48), under its cover.
QWidget* Spielbauer::fremdRahmenBauen()
{
    // No parent here, for the same reason as the guarantee frame: the cover adopts it.
    auto* fremdRahmen = platform::neuerRahmen(nullptr, QStringLiteral("Fremdsystem"),
                                              QString::fromUtf8(art_.fremdTitel));
    auto* fLayout = new QVBoxLayout(fremdRahmen);
    list3_ = platform::neueListe(fremdRahmen, QStringLiteral("List3"), QString::fromUtf8(art_.fremdTip));
    list3_->setSortingEnabled(true);
    fLayout->addWidget(neuesLabel(fremdRahmen, QStringLiteral("Platzhalter3"), QStringLiteral("Platzhalter")));
    fLayout->addWidget(list3_);
    // Euro windows show the row count in Label6 with tooltip "Tipps". The others use Label4.
    if (art_.euro) {
        fremdZeilen_ = neuesLabel(fremdRahmen, QStringLiteral("Label6"));
        fremdZeilen_->setToolTip(QStringLiteral("Tipps"));
    } else {
        fremdZeilen_ = neuesLabel(fremdRahmen, QStringLiteral("Label4"));
        fremdZeilen_->setToolTip(QStringLiteral("Anzahl der Tipps"));
    }
    fLayout->addWidget(fremdZeilen_);
    platform::beiListenKlick(list3_, this, [this](int) { fremdListeKlick(); });
    deckelFremd_ = deckel(QStringLiteral("DeckelFremd"), fremdRahmen, this);
    return deckelFremd_;
}

// Frame "Spiel": saved games, name box, built tips, the reduction buttons.
QWidget* Spielbauer::spielRahmenBauen()
{
    auto* spielRahmen = platform::neuerRahmen(this, QStringLiteral("SpielRahmen"), QStringLiteral("Spiel"));
    auto* sLayout = new QVBoxLayout(spielRahmen);
    // The object name comes from BauerArt. Key events on this list pass through
    // Spielbauer::eventFilter.
    QListWidget* spiele = platform::neueListe(spielRahmen, QLatin1String(art_.spieleListe),
                                              QStringLiteral("gespeicherte Spiele"));
    spiele->setSortingEnabled(true);
    spiele->installEventFilter(this);
    (art_.eigeneSystemListe ? list4_ : list2_) = spiele;
    sLayout->addWidget(spiele);
    text1_ = platform::neuesFeld(spielRahmen, QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Name des Spieles"));
    // The validator keeps at most 8 letters and digits, also of pasted text.
    namensPruefer_ = new NamensPruefer(text1_);
    text1_->setValidator(namensPruefer_);
    // The name field starts disabled. Its events, like those of List1, Text3 and Text2, go through
    // eventFilter.
    text1_->setEnabled(false);
    text1_->installEventFilter(this);
    sLayout->addWidget(text1_);
    sLayout->addWidget(neuesLabel(spielRahmen, QStringLiteral("Label2"), QStringLiteral("speichern mit Enter")));
    list1_ = platform::neueListe(spielRahmen, QStringLiteral("List1"),
                                 QStringLiteral("erstellte Tipps, löschen mit F2"));
    // Wide enough for the longest tip line (a loaded 6 aus 45 game shows field 7).
    platform::festeZeilen(list1_, art_.tippZeichen + 2, QStringLiteral("red"));
    list1_->installEventFilter(this);
    sLayout->addWidget(list1_);
    auto* redLeiste = new QHBoxLayout;
    reduzieren_ = platform::neuerKnopf(spielRahmen, QStringLiteral("reduzieren"), QStringLiteral("reduzieren"),
                                       QStringLiteral("Tipps reduzieren"));
    vorher_ = platform::neuerKnopf(spielRahmen, QStringLiteral("vorher"), QStringLiteral("X"),
                                   QStringLiteral("Kürzung zurücksetzen"));
    kueOK_ = platform::neuerKnopf(spielRahmen, QStringLiteral("KueOK"), QStringLiteral("OK"),
                                  QStringLiteral("Kürzung übernehmen"));
    // All three reduction buttons start disabled and are switched on elsewhere.
    for (QPushButton* b : {reduzieren_, vorher_, kueOK_}) {
        b->setEnabled(false);
        redLeiste->addWidget(b);
    }
    sLayout->addLayout(redLeiste);
    return spielRahmen;
}

// Result frame: count, rows and stake.
void Spielbauer::ergebnisRahmenBauen(QBoxLayout* haupt)
{
    auto* ergebnis = new QHBoxLayout;
    ergebnis->addWidget(neuesLabel(this, QStringLiteral("Tipps"), QStringLiteral("Tipps")));
    text3_ = platform::neuesFeld(this, QStringLiteral("Text3"));
    // The count field starts disabled. It is connected through textEdited, which fires only on
    // user input, so programmatic writes to the count do not run anzahlGetippt.
    text3_->setEnabled(false);
    text3_->installEventFilter(this);
    ergebnis->addWidget(text3_);
    ergebnis->addWidget(neuesLabel(this, platform::indexName("Label3", 1), QStringLiteral("von")));
    label9_4_ = neuesLabel(this, platform::indexName("Label9", 4), QStringLiteral(" "));
    // Room for the largest count, so that the stake beside it stays in place.
    label9_4_->setMinimumWidth(label9_4_->fontMetrics().horizontalAdvance(QStringLiteral(" ") + anzahlText(999'999'999)));
    ergebnis->addWidget(label9_4_);
    ergebnis->addWidget(neuesLabel(this, platform::indexName("Label3", 2), QStringLiteral("Einsatz in Euro")));
    // The stake field starts with "0,00 " and is disabled, like the count.
    text2_ = platform::neuesFeld(this, QStringLiteral("Text2"), QStringLiteral("0,00 "));
    text2_->setEnabled(false);
    text2_->installEventFilter(this);
    ergebnis->addWidget(text2_);
    // Only windows whose BauerArt asks for it get the hidden " bitte warten ..." label. Elsewhere
    // warten_ stays null.
    if (art_.warteLabel) {
        warten_ = neuesLabel(this, QStringLiteral("Label6"), QStringLiteral(" bitte warten ..."));
        warten_->hide();
        ergebnis->addWidget(warten_);
    }
    ergebnis->addStretch();
    haupt->addLayout(ergebnis);
}

// Connects the buttons and fields not already connected where they were built. It must run after
// every builder, since before that these pointers are still null.
void Spielbauer::verbinden()
{
    connect(starten_, &QPushButton::clicked, this, &Spielbauer::startenKlick);
    connect(reduzieren_, &QPushButton::clicked, this, &Spielbauer::reduzierenKlick);
    // The X button passes true to vorherKlick.
    connect(vorher_, &QPushButton::clicked, this, [this] { vorherKlick(true); });
    connect(kueOK_, &QPushButton::clicked, this, &Spielbauer::kueOKKlick);
    connect(neues_, &QPushButton::clicked, this, &Spielbauer::neuesSpiel);
    connect(beenden_, &QPushButton::clicked, this, &Spielbauer::beendenKlick);
    connect(speichern_, &QPushButton::clicked, this, &Spielbauer::speichernKlick);
    connect(spzahlen_, &QPushButton::clicked, this, &Spielbauer::spzahlenKlick);
    connect(filter_, &QPushButton::clicked, this, &Spielbauer::filterKlick);
    // Both windows open the same help topic, Form38.
    connect(anl_, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form38); });
    connect(text3_, &QLineEdit::textEdited, this, &Spielbauer::anzahlGetippt);
    // Like the count, the stake reacts only to user edits through textEdited.
    connect(text2_, &QLineEdit::textEdited, this, &Spielbauer::einsatzGetippt);
}

} // namespace systems
