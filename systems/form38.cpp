#include "systems/form38.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/preis.h"
#include "core/routines.h"
#include "core/spieldatei.h"
#include "platform/fenster.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "pool/filter.h"
#include "pool/zahlenpool.h"
#include "systems/fensterteile.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace systems {

using platform::neuesLabel;
using teile::arrayName;

namespace {

QListWidget* liste(const QString& name, const QString& tip, QWidget* eltern)
{
    auto* l = new QListWidget(eltern);
    l->setObjectName(name);
    l->setToolTip(tip);
    return l;
}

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
    State validate(QString& text, int& pos) const override
    {
        const QString sauber = spielNameBereinigen(text);
        if (sauber != text) {
            pos = std::min<int>(pos, static_cast<int>(sauber.size()));
            text = sauber;
        }
        return Acceptable;
    }
};

QString groesseText(int n, const QString& maske)
{
    const auto c = core::systemGroesse(n);
    return c ? core::formatMaske(static_cast<std::int64_t>(*c), maske) : QString();
}

const QString kMaskeRows = QStringLiteral("##,###,##0 ");
const QString kMaskeGroesse = QStringLiteral("##,###,### ");

// The rows of a system file as shown ("0 " when there is no such file).
QString zeilenText(const QString& pfad)
{
    return core::formatMaske(static_cast<std::int64_t>(systemZeilen(pfad)), kMaskeRows);
}

// The same, but empty when there is no such file.
QString vorhandeneZeilen(const QString& pfad)
{
    return QFileInfo::exists(pfad) ? zeilenText(pfad) : QString();
}

} // namespace

Spielbauer::Spielbauer(bool euro) : euro_(euro)
{
    aufbauen();
}

QString Spielbauer::arbeitsDatei() const
{
    return core::modul().pfad(euro_ ? QStringLiteral("/Spiele/tempeu.dat") : QStringLiteral("/Spiele/temp.dat"));
}

QString Spielbauer::reduktionsDatei() const
{
    return core::modul().pfad(euro_ ? QStringLiteral("/Spiele/tempeu1.dat") : QStringLiteral("/Spiele/temp1.dat"));
}

QListWidget* Spielbauer::systemListe() const
{
    return euro_ ? list3_ : list2_;
}

void Spielbauer::aufbauen()
{
    setObjectName(euro_ ? QStringLiteral("Form48") : QStringLiteral("Form38"));
    auto* haupt = new QVBoxLayout(this);

    // Button bar.
    auto* leiste = new QHBoxLayout;
    const char* modi[] = {"Systemspiel", "Zufallspiel", "Fremdsystem"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromUtf8(modi[i]), this);
        o->setObjectName(arrayName("Option2", i));
        option2_.push_back(o);
        leiste->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, i] { modusKlick(i); });
    }
    option2_[0]->setChecked(true);
    check1_ = new QCheckBox(QStringLiteral("mit Filter"), this);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setChecked(true);
    connect(check1_, &QCheckBox::clicked, this, &Spielbauer::check1Klick);
    leiste->addWidget(check1_);
    starten_ = platform::neuerKnopf(this, QStringLiteral("starten"), QStringLiteral("starten"));
    speichern_ = platform::neuerKnopf(this, QStringLiteral("speichern"), QStringLiteral("speichern"));
    neues_ = platform::neuerKnopf(this, QStringLiteral("neues"), QStringLiteral("neues Spiel"));
    beenden_ = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    anl_ = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"));
    anl_->setToolTip(QStringLiteral("Hilfe"));
    spzahlen_ = platform::neuerKnopf(this, QStringLiteral("Spzahlen"), QStringLiteral("Spielzahlen"));
    filter_ = platform::neuerKnopf(this, QStringLiteral("Filter"), QStringLiteral("Filter"));
    for (QPushButton* b : {starten_, speichern_, neues_, beenden_, anl_, spzahlen_, filter_})
        leiste->addWidget(b);
    haupt->addLayout(leiste);

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte);

    // Pool frame.
    auto* poolRahmen = new QGroupBox(euro_ ? QStringLiteral("Wahlzahlen") : QStringLiteral("SPIEL erstellen"), this);
    poolRahmen->setObjectName(QStringLiteral("Poolrahmen"));
    auto* poolLayout = new QVBoxLayout(poolRahmen);
    auto* zaehler = new QHBoxLayout;
    if (euro_) {
        zaehler->addWidget(neuesLabel(poolRahmen, arrayName("Label7", 5), QStringLiteral("Wahl")));
        label1_ = neuesLabel(poolRahmen, QStringLiteral("Label1"), QStringLiteral("0"));
        zaehler->addWidget(label1_);
        zaehler->addWidget(neuesLabel(poolRahmen, arrayName("Label7", 0), QStringLiteral("Stern")));
        label4_ = neuesLabel(poolRahmen, QStringLiteral("Label4"), QStringLiteral("0"));
        zaehler->addWidget(label4_);
    } else {
        zaehler->addWidget(neuesLabel(poolRahmen, QStringLiteral("SpielMit"), QStringLiteral("Spiel mit")));
        label1_ = neuesLabel(poolRahmen, QStringLiteral("Label1"), QStringLiteral(" "));
        zaehler->addWidget(label1_);
        zaehler->addWidget(neuesLabel(poolRahmen, arrayName("Label7", 5), QStringLiteral("Zahlen")));
    }
    zaehler->addStretch();
    poolLayout->addLayout(zaehler);
    auto* raster = new QGridLayout;
    const int zellen = euro_ ? 50 : 45;
    const int breite = euro_ ? 5 : 6;
    zah_.assign(zellen + 1, nullptr);
    for (int i = 1; i <= zellen; ++i) {
        zah_[i] = zelle(arrayName(euro_ ? "Zahlen" : "Zah", i), poolRahmen);
        raster->addWidget(zah_[i], (i - 1) / breite, (i - 1) % breite);
    }
    poolLayout->addLayout(raster);
    auto* sternReihe = new QHBoxLayout;
    const int sterne = euro_ ? 12 : 5;
    stZahlen_.assign(sterne + 1, nullptr);
    if (euro_)
        sternReihe->addWidget(neuesLabel(poolRahmen, arrayName("Label12", 0), QStringLiteral("Sternzahlen")));
    for (int i = 1; i <= sterne; ++i) {
        stZahlen_[i] = zelle(arrayName("StZahlen", i), poolRahmen);
        sternReihe->addWidget(stZahlen_[i]);
        stZahlen_[i]->setVisible(euro_);
    }
    sternReihe->addStretch();
    poolLayout->addLayout(sternReihe);
    poolLayout->addStretch();
    mitte->addWidget(poolRahmen);

    // Frame "Garantie" with the classes.
    auto* rechts = new QVBoxLayout;
    mitte->addLayout(rechts);
    garantie_ = new QGroupBox(QStringLiteral("Garantie"));
    garantie_->setObjectName(QStringLiteral("Garantie"));
    auto* gLayout = new QVBoxLayout(garantie_);
    option3_.assign(7, nullptr);
    const int kVon = euro_ ? 2 : 3;
    for (int k = kVon; k <= volleKlasse(); ++k) {
        auto* o = new QRadioButton(QString::number(k) + QStringLiteral("er"), garantie_);
        o->setObjectName(arrayName("Option3", k));
        option3_[k] = o;
        gLayout->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, k] { klasseKlick(k); });
    }
    option3_[volleKlasse()]->setChecked(true);
    check2_ = new QCheckBox(garantie_);
    check2_->setObjectName(QStringLiteral("Check2"));
    check2_->setToolTip(QStringLiteral("Garantiespiel"));
    connect(check2_, &QCheckBox::clicked, this, &Spielbauer::check2Klick);
    gLayout->addWidget(check2_);
    if (!euro_) {
        list2_ = liste(QStringLiteral("List2"), QStringLiteral("gespeicherte Platzhalter"), garantie_);
        list2_->setSortingEnabled(true);
        gLayout->addWidget(neuesLabel(garantie_, QStringLiteral("PlatzhalterLabel"), QStringLiteral("Platzhalter")));
        gLayout->addWidget(list2_);
        label5_ = neuesLabel(garantie_, QStringLiteral("Label5"));
        label5_->setToolTip(QStringLiteral("Anzahl der Tipps"));
        gLayout->addWidget(label5_);
        platform::beiListenKlick(list2_, this, [this](int) { systemListeKlick(); });
    }
    deckelGarantie_ = deckel(QStringLiteral("DeckelGarantie"), garantie_, this);
    rechts->addWidget(deckelGarantie_);

    // Foreign systems (Form38: own frame) or the shared List3 (Form48).
    auto* fremdRahmen = new QGroupBox(euro_ ? QString() : QStringLiteral("Fremdsystem"));
    fremdRahmen->setObjectName(QStringLiteral("Fremdsystem"));
    auto* fLayout = new QVBoxLayout(fremdRahmen);
    list3_ = liste(QStringLiteral("List3"),
                   euro_ ? QStringLiteral("gespeicherte Platzhalter") : QStringLiteral("gespeicherte Fremdsysteme"),
                   fremdRahmen);
    list3_->setSortingEnabled(true);
    fLayout->addWidget(neuesLabel(fremdRahmen, QStringLiteral("Platzhalter3"), QStringLiteral("Platzhalter")));
    fLayout->addWidget(list3_);
    if (euro_) {
        label6_ = neuesLabel(fremdRahmen, QStringLiteral("Label6"));
        label6_->setToolTip(QStringLiteral("Tipps"));
        fLayout->addWidget(label6_);
    } else {
        label4_ = neuesLabel(fremdRahmen, QStringLiteral("Label4"));
        label4_->setToolTip(QStringLiteral("Anzahl der Tipps"));
        fLayout->addWidget(label4_);
    }
    platform::beiListenKlick(list3_, this, [this](int) { fremdListeKlick(); });
    deckelFremd_ = deckel(QStringLiteral("DeckelFremd"), fremdRahmen, this);
    rechts->addWidget(deckelFremd_);

    // Frame "Spiel": saved games, name box, built tips.
    auto* spielRahmen = new QGroupBox(QStringLiteral("Spiel"), this);
    spielRahmen->setObjectName(QStringLiteral("SpielRahmen"));
    auto* sLayout = new QVBoxLayout(spielRahmen);
    QListWidget* spiele = liste(euro_ ? QStringLiteral("List2") : QStringLiteral("List4"),
                                QStringLiteral("gespeicherte Spiele"), spielRahmen);
    spiele->setSortingEnabled(true);
    spiele->installEventFilter(this);
    if (euro_)
        list2_ = spiele;
    else
        list4_ = spiele;
    sLayout->addWidget(spiele);
    text1_ = new QLineEdit(spielRahmen);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setToolTip(QStringLiteral("Name des Spieles"));
    // The validator keeps at most 8 letters and digits, also of pasted text.
    namensPruefer_ = new NamensPruefer(text1_);
    text1_->setValidator(namensPruefer_);
    text1_->setEnabled(false);
    text1_->installEventFilter(this);
    sLayout->addWidget(text1_);
    sLayout->addWidget(neuesLabel(spielRahmen, QStringLiteral("Label2"), QStringLiteral("speichern mit Enter")));
    list1_ = liste(QStringLiteral("List1"), QStringLiteral("erstellte Tipps, löschen mit F2"), spielRahmen);
    list1_->setUniformItemSizes(true);
    list1_->setStyleSheet(QStringLiteral("QListWidget { color: red; font-family: monospace; }"));
    list1_->installEventFilter(this);
    {
        // Wide enough for the longest tip line (a loaded 6 aus 45 game shows field 7) beside the scroll bar.
        QFont fest = list1_->font();
        fest.setFamily(QStringLiteral("monospace"));
        fest.setStyleHint(QFont::TypeWriter);
        const int zeichen = euro_ ? 39 : 45;
        list1_->setMinimumWidth(QFontMetrics(fest).horizontalAdvance(QString(zeichen + 2, QLatin1Char('0'))) +
                                list1_->verticalScrollBar()->sizeHint().width() + 2 * list1_->frameWidth());
    }
    sLayout->addWidget(list1_);
    auto* redLeiste = new QHBoxLayout;
    reduzieren_ = platform::neuerKnopf(spielRahmen, QStringLiteral("reduzieren"), QStringLiteral("reduzieren"));
    reduzieren_->setToolTip(QStringLiteral("Tipps reduzieren"));
    vorher_ = platform::neuerKnopf(spielRahmen, QStringLiteral("vorher"), QStringLiteral("X"));
    vorher_->setToolTip(QStringLiteral("Kürzung zurücksetzen"));
    kueOK_ = platform::neuerKnopf(spielRahmen, QStringLiteral("KueOK"), QStringLiteral("OK"));
    kueOK_->setToolTip(QStringLiteral("Kürzung übernehmen"));
    for (QPushButton* b : {reduzieren_, vorher_, kueOK_}) {
        b->setEnabled(false);
        redLeiste->addWidget(b);
    }
    sLayout->addLayout(redLeiste);
    mitte->addWidget(spielRahmen);

    // Result frame.
    auto* ergebnis = new QHBoxLayout;
    ergebnis->addWidget(neuesLabel(this, QStringLiteral("Tipps"), QStringLiteral("Tipps")));
    text3_ = new QLineEdit(this);
    text3_->setObjectName(QStringLiteral("Text3"));
    text3_->setEnabled(false);
    text3_->installEventFilter(this);
    ergebnis->addWidget(text3_);
    ergebnis->addWidget(neuesLabel(this, arrayName("Label3", 1), QStringLiteral("von")));
    label9_4_ = neuesLabel(this, arrayName("Label9", 4), QStringLiteral(" "));
    ergebnis->addWidget(label9_4_);
    ergebnis->addWidget(neuesLabel(this, arrayName("Label3", 2), QStringLiteral("Einsatz in Euro")));
    text2_ = new QLineEdit(QStringLiteral("0,00 "), this);
    text2_->setObjectName(QStringLiteral("Text2"));
    text2_->setEnabled(false);
    text2_->installEventFilter(this);
    ergebnis->addWidget(text2_);
    if (!euro_) {
        label6_ = neuesLabel(this, QStringLiteral("Label6"), QStringLiteral(" bitte warten ..."));
        label6_->hide();
        ergebnis->addWidget(label6_);
    }
    ergebnis->addStretch();
    haupt->addLayout(ergebnis);
    label100_ = neuesLabel(this, QStringLiteral("Label100"));
    haupt->addWidget(label100_);

    connect(starten_, &QPushButton::clicked, this, &Spielbauer::startenKlick);
    connect(reduzieren_, &QPushButton::clicked, this, &Spielbauer::reduzierenKlick);
    connect(vorher_, &QPushButton::clicked, this, [this] { vorherKlick(true); });
    connect(kueOK_, &QPushButton::clicked, this, &Spielbauer::kueOKKlick);
    connect(neues_, &QPushButton::clicked, this, &Spielbauer::neuesSpiel);
    connect(beenden_, &QPushButton::clicked, this, &Spielbauer::beendenKlick);
    connect(speichern_, &QPushButton::clicked, this, &Spielbauer::speichernKlick);
    connect(spzahlen_, &QPushButton::clicked, this, &Spielbauer::spzahlenKlick);
    connect(filter_, &QPushButton::clicked, this, &Spielbauer::filterKlick);
    connect(anl_, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form38); });
    connect(text3_, &QLineEdit::textEdited, this, &Spielbauer::anzahlGetippt);
    connect(text2_, &QLineEdit::textEdited, this, &Spielbauer::einsatzGetippt);
}

// --- opening and the pool -----------------------------------------------------------

void Spielbauer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!offen_) {
        offen_ = true;
        oeffnen();
    }
}

void Spielbauer::oeffnen()
{
    // The window keeps the game it is opened for until it is closed.
    const core::Module1& mod = core::modul();
    spielArt_ = euro_ ? 2 : mod.spielArt;
    const core::GameProfile* p = core::profil(spielArt_);
    praefix_ = p ? QString::fromLatin1(p->filePrefix) : QString();
    hoechste_ = p ? p->highestNumber : 45;
    // Lotto Plus tips cost the 6 aus 45 price plus the surcharge, as in every other window.
    preisCent_ = mod.spielArt == spielArt_ ? (core::tippPreisVon(spielArt_) + 50) / 100 : 0;
    satzLaenge_ = (euro_ || spielArt_ == 4) ? 14 : 12;
    geladen_ = false;

    setWindowTitle(QStringLiteral("ZIFFERON   [Spiel erstellen]") + (p ? QString::fromUtf16(p->banner) : QString()));
    label100_->setText(core::fussText());

    // Design state.
    option2_[0]->setChecked(true);
    option3_[volleKlasse()]->setChecked(true);
    check1_->setChecked(true);
    check2_->setChecked(false);
    check2_->setVisible(true);
    garantie_->setTitle(QStringLiteral("Garantie"));
    deckelGarantie_->setCurrentIndex(0);
    deckelFremd_->setCurrentIndex(euro_ ? 0 : 1);
    list1_->clear();
    list3_->clear();
    text1_->clear();
    text3_->clear();
    text2_->setText(QStringLiteral("0,00 "));
    label9_4_->setText(QStringLiteral(" "));
    if (label5_)
        label5_->clear();
    if (!euro_)
        label4_->clear();
    else
        label6_->clear();

    QListWidget* spiele = euro_ ? list2_ : list4_;
    spiele->clear();
    spiele->addItems(pool::gespeicherteSpiele(mod.programmOrdner, praefix_));
    systemListe()->clear();
    systemListe()->addItems(ordnerNamen(garantieOrdner(), euro_ ? QStringLiteral("*.ega*") : QStringLiteral("*.gar*")));

    if (!euro_) {
        const bool traum = spielArt_ == 4;
        for (int i = 41; i <= 45; ++i)
            zah_[i]->setVisible(!traum);
        for (int i = 1; i <= 5; ++i)
            stZahlen_[i]->setVisible(traum);
    }
    zellenLeeren();
    zustandFrisch();
    laden();
    if (euro_)
        klasseKlick(5);
}

QString Spielbauer::garantieOrdner() const
{
    return core::modul().pfad(euro_ ? QStringLiteral("/Garantie/EU") : QStringLiteral("/Garantie"));
}

QString Spielbauer::garantiePfad(const QString& name) const
{
    return core::modul().pfad(garantieRelativ(euro_, name));
}

void Spielbauer::zellenLeeren()
{
    for (size_t i = 1; i < zah_.size(); ++i)
        zah_[i]->clear();
    if (euro_)
        for (size_t i = 1; i < stZahlen_.size(); ++i)
            stZahlen_[i]->clear();
}

void Spielbauer::zelleZeigen(int zahl)
{
    if (zahl >= 1 && zahl < static_cast<int>(zah_.size()))
        zah_[zahl]->setText(QString::number(zahl));
}

void Spielbauer::sternZeigen(int stern)
{
    if (stern >= 1 && stern < static_cast<int>(stZahlen_.size()))
        stZahlen_[stern]->setText(QString::number(stern));
}

void Spielbauer::laden()
{
    const pool::Zahlenpool p = pool::poolLaden(core::modul().programmOrdner, spielArt_);
    zellenLeeren();
    wahlZahlen_.clear();
    for (int z : p.zahlen) {
        if (static_cast<int>(wahlZahlen_.size()) >= hoechste_)
            break;
        wahlZahlen_.push_back(z);
        zelleZeigen(z);
    }
    wahlSterne_.clear();
    if (!euro_) {
        for (int i = 1; i <= 5; ++i)
            stZahlen_[i]->clear();
    }
    for (int s : p.sterne) {
        wahlSterne_.push_back(s);
        sternZeigen(s);
    }
    label1_->setText(QString::number(wahlZahlen_.size()));
    if (euro_) {
        label4_->setText(QString::number(wahlSterne_.size()));
        return;
    }
    if (n() < hoechste_)
        setLabel94(groesseText(n(), kMaskeGroesse));
    starten_->setEnabled(n() >= 1);
}

int Spielbauer::n() const
{
    return static_cast<int>(core::wertVon(label1_->text()));
}

int Spielbauer::m() const
{
    return euro_ ? static_cast<int>(core::wertVon(label4_->text())) : 0;
}

int Spielbauer::klasse() const
{
    for (int k = volleKlasse() - 3; k <= volleKlasse(); ++k)
        if (option3_[k] && option3_[k]->isChecked())
            return k;
    return volleKlasse();
}

Spielbauer::Modus Spielbauer::modus() const
{
    if (option2_[1]->isChecked())
        return Zufall;
    if (option2_[2]->isChecked())
        return Fremd;
    return System;
}

bool Spielbauer::gewechselt() const
{
    if (core::modul().spielArt == spielArt_)
        return false;
    platform::meldung(platform::Error, core::StandardMessage::spielGewechselt);
    return true;
}

// --- counts and stakes ----------------------------------------------------------------

void Spielbauer::setLabel94(const QString& text)
{
    label9_4_->setText(text);
    // Form38: the stake follows the size of the chosen system.
    const qint64 v = anzahlVon(text);
    if (!euro_ && v > 0)
        text2_->setText(einsatzText(v * preisCent_));
}

void Spielbauer::setAnzahl(qint64 anzahl, bool plain)
{
    // Written by a build, a load or F2: every tip keeps its stake.
    text3_->setText(plain ? QString::number(anzahl) : anzahlText(anzahl));
    text2_->setText(einsatzText(anzahl * preisCent_));
}

void Spielbauer::anzahlGetippt()
{
    const qint64 anzahl = anzahlVon(text3_->text());
    text2_->setText(einsatzText(anzahl * preisCent_));
    if (!euro_ && !anzahlErlaubt(anzahl, n())) {
        text3_->clear();
        text2_->setText(QStringLiteral("0,00 "));
    }
}

void Spielbauer::einsatzGetippt()
{
    if (euro_)
        return;
    const auto cent = einsatzCentVon(text2_->text());
    if (cent && !einsatzErlaubt(*cent, n(), preisCent_))
        text2_->clear();
}

// --- modes, classes, filter switches ---------------------------------------------------------

void Spielbauer::captionRegel()
{
    const bool voll = klasse() == volleKlasse();
    garantie_->setTitle(voll || check2_->isChecked() || !check1_->isChecked() ? QStringLiteral("Garantie")
                                                                                  : QStringLiteral("möglich"));
}

void Spielbauer::modusKlick(int i)
{
    text2_->setText(QStringLiteral("0,00 "));
    text3_->clear();
    if (!euro_) {
        setLabel94(QString());
        if (check2_->isChecked()) {
            check2_->setChecked(false);
            check2Klick();
        }
    } else {
        label6_->clear();
        list3_->clear();
    }
    option2_[i]->setChecked(true);
    if (i == System) {
        garantie_->setEnabled(true);
        deckelGarantie_->setCurrentIndex(0);
        deckelFremd_->setCurrentIndex(euro_ ? 0 : 1);
        text3_->setEnabled(false);
        text2_->setEnabled(false);
        if (!euro_) {
            if (n() < 46)
                setLabel94(groesseText(n(), kMaskeGroesse));
        } else {
            list3_->addItems(ordnerNamen(garantieOrdner(), QStringLiteral("*.ega*")));
        }
        const bool warVoll = option3_[volleKlasse()]->isChecked();
        option3_[volleKlasse()]->setChecked(true);
        if (!warVoll)
            klasseKlick(volleKlasse());
        if (!euro_)
            list2_->setFocus();
    } else if (i == Zufall) {
        garantie_->setEnabled(false);
        deckelGarantie_->setCurrentIndex(1);
        deckelFremd_->setCurrentIndex(1);
        text3_->setEnabled(true);
        text2_->setEnabled(true);
        text3_->clear();
        text2_->setText(QStringLiteral("0,00 "));
        setLabel94(QString());
        text3_->setFocus();
    } else {
        if (!euro_)
            garantie_->setEnabled(false);
        deckelGarantie_->setCurrentIndex(1);
        deckelFremd_->setCurrentIndex(0);
        list3_->clear();
        const QStringList fremde = fremdSysteme(core::modul().pfad(QStringLiteral("/Fremd")), praefix_, n());
        list3_->addItems(fremde);
        if (!fremde.isEmpty()) {
            setLabel94(QString());
            if (!euro_) {
                list3_->setCurrentRow(0);
                fremdListeKlick();
                list3_->setFocus();
            }
        } else {
            platform::meldung(platform::Error, core::StandardMessage::keinFremdSystem(n()));
            modusKlick(System);
        }
    }
}

void Spielbauer::klasseKlick(int k)
{
    if (option3_[k])
        option3_[k]->setChecked(true);
    captionRegel();
    if (!euro_) {
        const QString name = systemName(n(), k);
        if (!check2_->isChecked() || n() >= 46) {
            if (QFileInfo::exists(garantiePfad(name))) {
                setLabel94(zeilenText(garantiePfad(name)));
                return;
            }
            if (k < 6 || n() >= 46) {
                setLabel94(QString());
                text2_->setText(QStringLiteral("0,00 "));
                return;
            }
        }
        setLabel94(groesseText(n(), kMaskeRows));
        return;
    }
    const int kk = check2_->isChecked() ? 5 : k;
    setLabel94(vorhandeneZeilen(garantiePfad(systemName(n(), kk))));
}

void Spielbauer::check1Klick()
{
    if (check1_->isChecked()) {
        check2_->setVisible(true);
        filter_->setEnabled(true);
        reduzieren_->setEnabled(list1_->count() > 0);
        captionRegel();
    } else {
        reduzieren_->setEnabled(false);
        if (check2_->isChecked()) {
            check2_->setChecked(false);
            check2Klick();
        }
        check2_->setVisible(false);
        filter_->setEnabled(false);
        garantie_->setTitle(QStringLiteral("Garantie"));
        if (!euro_)
            core::modul().ohneGezogene.clear();
    }
}

void Spielbauer::check2Klick()
{
    if (check2_->isChecked())
        garantie_->setTitle(QStringLiteral("Garantie"));
    else
        captionRegel();
    if (!euro_ && check2_->isChecked()) {
        if (n() < 46)
            setLabel94(groesseText(n(), kMaskeRows));
        return;
    }
    // EuroMillionen's guarantee game shows the rows of the full system.
    const int k = check2_->isChecked() ? 5 : klasse();
    setLabel94(vorhandeneZeilen(garantiePfad(systemName(n(), k))));
}

void Spielbauer::systemListeKlick()
{
    if (euro_)
        return fremdListeKlick();
    if (QListWidgetItem* it = list2_->currentItem())
        label5_->setText(zeilenText(garantiePfad(it->text())));
}

void Spielbauer::fremdListeKlick()
{
    QListWidgetItem* it = list3_->currentItem();
    if (!it)
        return;
    const QString fremd = core::modul().pfad(QStringLiteral("/Fremd/") + it->text() + QStringLiteral(".frd"));
    if (!euro_) {
        label4_->setText(zeilenText(fremd));
        return;
    }
    if (modus() == System)
        label6_->setText(zeilenText(garantiePfad(it->text())));
    else if (modus() == Fremd)
        label6_->setText(zeilenText(fremd));
}

// --- states ------------------------------------------------------------------------

void Spielbauer::zustandFrisch()
{
    spzahlen_->setEnabled(true);
    starten_->setEnabled(euro_ || n() >= 1);
    filter_->setEnabled(check1_->isChecked());
    (euro_ ? list2_ : list4_)->setEnabled(true);
    for (QRadioButton* o : option2_)
        o->setEnabled(true);
    garantie_->setEnabled(modus() == System);
    for (QPushButton* b : {speichern_, neues_, vorher_, kueOK_, reduzieren_})
        b->setEnabled(false);
    beenden_->setEnabled(true);
    text1_->clear();
    text1_->setEnabled(false);
}

void Spielbauer::zustandGebaut()
{
    speichern_->setEnabled(true);
    neues_->setEnabled(true);
    reduzieren_->setEnabled(check1_->isChecked());
    beenden_->setEnabled(true);
}

void Spielbauer::arbeitsDateienLoeschen()
{
    QFile::remove(arbeitsDatei());
    QFile::remove(reduktionsDatei());
}

void Spielbauer::neuesSpiel()
{
    zustandFrisch();
    geladen_ = false;
    unentschieden_ = false;
    QFile::remove(reduktionsDatei());
    modusKlick(System);
    list1_->clear();
    text2_->setText(QStringLiteral("0,00 "));
    text3_->clear();
    if (euro_)
        klasseKlick(5);
    QFile::remove(arbeitsDatei());
    if (!euro_)
        for (int i = 1; i <= hoechste_ && i < static_cast<int>(zah_.size()); ++i)
            zah_[i]->clear();
    laden();
    zustandFrisch();
}

void Spielbauer::beendenKlick()
{
    if (list1_->count() > 0 && platform::meldung(platform::Question, core::StandardMessage::tippsVerwerfen) != platform::Yes)
        return;
    core::modul().ohneGezogene.clear();
    close();
}

void Spielbauer::closeEvent(QCloseEvent* e)
{
    // Closing in any way drops the built tips of this window.
    arbeitsDateienLoeschen();
    list1_->clear();
    offen_ = false;
    QWidget::closeEvent(e);
}

void Spielbauer::keyPressEvent(QKeyEvent* e)
{
    // Form38: "Startseite" is the cancel button.
    if (!euro_ && e->key() == Qt::Key_Escape && beenden_->isEnabled()) {
        beendenKlick();
        return;
    }
    QWidget::keyPressEvent(e);
}

void Spielbauer::spzahlenKlick()
{
    if (gewechselt())
        return;
    platform::fensterModal(QStringLiteral("Form30"));
    if (!euro_)
        for (int i = 1; i <= hoechste_ && i < static_cast<int>(zah_.size()); ++i)
            zah_[i]->clear();
    const bool warVoll = option3_[volleKlasse()]->isChecked();
    option3_[volleKlasse()]->setChecked(true);
    if (!warVoll)
        klasseKlick(volleKlasse());
    laden();
    // Reading a pool of every number leaves the size of the old pool standing:
    // show the size (and stake) of the new one, as the class handling does.
    if (!euro_ && n() >= hoechste_)
        klasseKlick(volleKlasse());
}

void Spielbauer::filterKlick()
{
    if (gewechselt())
        return;
    platform::fensterModal(QStringLiteral("Form33"));
}

// --- building ------------------------------------------------------------------------------

void Spielbauer::startenKlick()
{
    if (gewechselt())
        return;
    if (!euro_) {
        if (n() < 1) {
            platform::meldung(platform::Error, QStringLiteral("Es sind keine Spielzahlen vorhanden "));
            return;
        }
    } else {
        if (n() < 5) {
            platform::meldung(platform::Error, QStringLiteral("Es sind nicht genügend Spielzahlen vorhanden "));
            return;
        }
        if (m() < 2) {
            platform::meldung(platform::Error, QStringLiteral("Es sind nicht genügend Sternzahlen vorhanden "));
            return;
        }
    }
    if (modus() == Fremd) {
        // Both windows refuse a foreign system that does not fit the pool.
        if (QListWidgetItem* it = list3_->currentItem(); it && core::wertVon(fremdGroesseText(it->text())) != n()) {
            platform::meldung(platform::Error, QStringLiteral("Dieses Spiel benötigt ") + fremdGroesseText(it->text()) +
                                                   QStringLiteral(" Spielzahlen "));
            return;
        }
    }
    beenden_->setEnabled(false);
    std::sort(wahlZahlen_.begin(), wahlZahlen_.end());
    std::sort(wahlSterne_.begin(), wahlSterne_.end());
    spzahlen_->setEnabled(false);
    starten_->setEnabled(false);
    garantie_->setEnabled(false);
    (euro_ ? list2_ : list4_)->setEnabled(false);
    for (QRadioButton* o : option2_)
        o->setEnabled(false);

    const bool gemeldet = !tipps();
    if (list1_->count() == 0) {
        if (!gemeldet)
            platform::meldung(platform::Information, core::StandardMessage::keineTipps);
        platform::sanduhr(2);
        neuesSpiel();
    } else {
        zustandGebaut();
    }
    beenden_->setEnabled(true);
}

bool Spielbauer::tipps()
{
    arbeitsDateienLoeschen();
    unentschieden_ = false;
    list1_->clear();
    if (label6_ && !euro_) {
        label6_->show();
        label6_->repaint();
    }
    struct WarteLabel {
        QLabel* l;
        ~WarteLabel()
        {
            if (l)
                l->hide();
        }
    } warte{euro_ ? nullptr : label6_};

    switch (modus()) {
    case System: {
        const int k = klasse();
        if (check2_->isChecked() && check1_->isChecked())
            return garantieSpielZeigen(k);
        const QString name = systemName(n(), k);
        const QString pfad = garantiePfad(name);
        // A stored system is used when its file is there, whatever the list read at opening says.
        if (!QFileInfo::exists(pfad)) {
            QString fehler;
            BauErgebnis b;
            {
                platform::LangeSchleife schleife;
                b = systemBauen(n(), volleKlasse(), k, pfad, &fehler, [&](qint64 zeilen, qint64 untersucht) {
                    if (k < volleKlasse()) {
                        // Rows taken and candidates examined, shown when the loop repaints.
                        setAnzahl(zeilen);
                        setLabel94(anzahlText(untersucht));
                    }
                    if (laufHaken)
                        laufHaken();
                    return !schleife.abbrechen();
                });
            }
            if (b == BauErgebnis::Fehler) {
                platform::meldung(platform::Error, fehler);
                return false;
            }
            if (b != BauErgebnis::Gebaut) {
                text3_->clear();
                setLabel94(QString());
                return true;
            }
            setLabel94(anzahlText(systemZeilen(pfad)));
            if (systemListe()->findItems(name, Qt::MatchExactly).isEmpty() && (!euro_ || modus() == System))
                eintragSortiert(systemListe(), name);
        }
        return systemAnwendenUndZeigen(pfad);
    }
    case Zufall:
        return zufallZeigen();
    case Fremd: {
        QListWidgetItem* it = list3_->currentItem();
        if (!it) {
            platform::meldung(platform::Information, QStringLiteral("kein Platzhalter gewählt "));
            return true;
        }
        return systemAnwendenUndZeigen(core::modul().pfad(QStringLiteral("/Fremd/") + it->text() +
                                                          QStringLiteral(".frd")));
    }
    }
    return true;
}

Anwendung Spielbauer::anwendung() const
{
    Anwendung a;
    a.pool = wahlZahlen_;
    std::sort(a.pool.begin(), a.pool.end());
    a.felder = euro_ ? 5 : 6;
    a.satzLaenge = satzLaenge_;
    a.mitFilter = check1_->isChecked();
    if (a.mitFilter)
        a.filter = pool::filterLaden(spielArt_);
    a.filter[0] = 0;
    if (euro_)
        a.sterne = wahlSterne_;
    return a;
}

bool Spielbauer::garantieSpielZeigen(int k)
{
    const Anwendung a = anwendung();
    text3_->clear();
    text2_->setText(euro_ ? QString() : QStringLiteral("0,00 "));
    Ergebnis e;
    {
        platform::LangeSchleife schleife;
        e = garantieSpiel(a, k, arbeitsDatei(), [&](qint64 tipps, qint64) {
            setAnzahl(tipps);
            return !schleife.abbrechen();
        });
    }
    return ergebnisZeigen(e);
}

bool Spielbauer::zufallZeigen()
{
    text2_->setEnabled(false);
    text3_->setEnabled(false);
    const Anwendung a = anwendung();
    const qint64 anzahl = zufallsAnzahl(text3_->text(), text2_->text(), preisCent_, euro_);
    text2_->setText(euro_ ? QString() : QStringLiteral("0,00 "));
    text3_->clear();
    ZufallsErgebnis e;
    {
        platform::LangeSchleife schleife;
        e = zufallsTipps(a, anzahl, arbeitsDatei(), [&](qint64 tipps) {
            setAnzahl(tipps);
            return !schleife.abbrechen();
        });
    }
    if (!e.fehler.isEmpty()) {
        list1_->clear();
        text3_->clear();
        platform::meldung(platform::Error, e.fehler);
        return false;
    }
    // A cancel or the time limit keeps the tips made so far.
    listeFuellen(e.erste, false);
    if (e.tipps > 0)
        setAnzahl(e.tipps);
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        list1_->setFocus();
    }
    return true;
}

bool Spielbauer::systemAnwendenUndZeigen(const QString& systemPfad)
{
    const Anwendung a = anwendung();
    text3_->clear();
    text2_->setText(euro_ ? QString() : QStringLiteral("0,00 "));
    Ergebnis e;
    {
        platform::LangeSchleife schleife;
        e = systemAnwenden(systemPfad, a, arbeitsDatei(), [&](qint64, qint64 tipps) {
            // The boxes follow when the loop repaints, not per tip.
            setAnzahl(tipps);
            if (laufHaken)
                laufHaken();
            return !schleife.abbrechen();
        });
    }
    return ergebnisZeigen(e);
}

bool Spielbauer::ergebnisZeigen(const Ergebnis& e)
{
    if (!e.fehler.isEmpty()) {
        list1_->clear();
        text3_->clear();
        platform::meldung(platform::Error, e.fehler);
        return false;
    }
    if (e.abgebrochen) {
        list1_->clear();
        text3_->clear();
        return true;
    }
    listeFuellen(e.erste, false);
    setAnzahl(e.tipps);
    if (euro_)
        label9_4_->setText(anzahlText(e.zeilen));
    if (list1_->count() > 0) {
        list1_->setCurrentRow(0);
        list1_->setFocus();
    }
    return true;
}

void Spielbauer::listeFuellen(const QByteArray& erste, bool geladen)
{
    QStringList zeilen;
    const qsizetype anzahl = erste.size() / 14;
    zeilen.reserve(anzahl);
    for (qsizetype t = 0; t < anzahl; ++t)
        zeilen.append(tippZeile(erste.constData() + t * 14, euro_, geladen));
    list1_->clear();
    list1_->addItems(zeilen);
}

void Spielbauer::eintragSortiert(QListWidget* l, const QString& name)
{
    l->addItem(name); // sorted lists put it in its place
}

// --- deleting a tip ------------------------------------------------------------------------------

void Spielbauer::tippLoeschen()
{
    const int zeile = list1_->currentRow();
    if (list1_->count() <= 1 || zeile < 0)
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::tippLoeschen) != platform::Yes)
        return;
    QString fehler;
    if (!arbeitsTippLoeschen(aktuelleDatei(), satzLaenge_, zeile + 1, &fehler)) {
        platform::meldung(platform::Error, fehler);
        return;
    }
    delete list1_->takeItem(zeile);
    const qint64 rest = arbeitsTipps(aktuelleDatei(), satzLaenge_);
    // The list shows the first 32730 tips: the next one moves up into it.
    if (rest >= kListenZeilen && list1_->count() < kListenZeilen) {
        const QByteArray s = listenBlock(aktuelleDatei(), satzLaenge_, kListenZeilen - 1, 1);
        if (s.size() == 14)
            list1_->addItem(tippZeile(s.constData(), euro_, geladen_));
    }
    setAnzahl(rest, true);
    list1_->setCurrentRow(std::max(0, zeile - 1));
    list1_->setFocus();
}

// --- reduction ------------------------------------------------------------------------------------

QString Spielbauer::aktuelleDatei() const
{
    // While a reduction is undecided, the list shows the reduction file.
    return unentschieden_ ? reduktionsDatei() : arbeitsDatei();
}

void Spielbauer::reduzierenKlick()
{
    if (platform::meldung(platform::Question, core::StandardMessage::neuerFilter) != platform::Yes)
        return;
    if (gewechselt())
        return;
    pool::FilterWerte filter = pool::filterLaden(spielArt_);
    filter[0] = 0;
    const qint64 gesamt = arbeitsTipps(arbeitsDatei(), satzLaenge_);
    setLabel94(anzahlText(gesamt));
    // Every reduction starts from the work file with a new, empty reduction file.
    unentschieden_ = false;
    vorher_->setEnabled(false);
    kueOK_->setEnabled(false);
    list1_->clear();
    speichern_->setEnabled(false);
    text3_->clear();
    text2_->setText(euro_ ? QString() : QStringLiteral("0,00 "));
    Reduktion r;
    {
        platform::LangeSchleife schleife;
        r = reduzieren(arbeitsDatei(), reduktionsDatei(), satzLaenge_, euro_ ? 5 : 6, filter,
                       [&](qint64, qint64 behalten) {
                           setAnzahl(behalten);
                           return !schleife.abbrechen();
                       });
    }
    if (!r.fehler.isEmpty()) {
        platform::meldung(platform::Error, r.fehler);
        vorherKlick(false);
    } else if (r.abgebrochen || r.behalten < 1 || r.behalten >= r.gesamt) {
        // Cancelled, or the reduction would keep every tip or none.
        vorherKlick(true);
    } else {
        unentschieden_ = true;
        geladen_ = false;
        listeFuellen(r.erste, false);
        setAnzahl(r.behalten);
        vorher_->setEnabled(true);
        kueOK_->setEnabled(true);
    }
    if (list1_->count() > 0)
        list1_->setCurrentRow(0);
    list1_->setFocus();
}

void Spielbauer::vorherKlick(bool melden)
{
    QFile::remove(reduktionsDatei());
    unentschieden_ = false;
    if (melden)
        platform::meldung(platform::Information, core::StandardMessage::keineReduzierung);
    geladen_ = false;
    listeFuellen(listenBlock(arbeitsDatei(), satzLaenge_, 0, kListenZeilen), false);
    setAnzahl(arbeitsTipps(arbeitsDatei(), satzLaenge_));
    vorher_->setEnabled(false);
    kueOK_->setEnabled(false);
    reduzieren_->setEnabled(true);
    speichern_->setEnabled(true);
}

void Spielbauer::kueOKKlick()
{
    QString fehler;
    if (!reduktionUebernehmen(reduktionsDatei(), arbeitsDatei(), &fehler)) {
        // The work file stays; the reduction may still be dropped with "X".
        platform::meldung(platform::Error, fehler);
        return;
    }
    unentschieden_ = false;
    setLabel94(anzahlText(arbeitsTipps(arbeitsDatei(), satzLaenge_)));
    vorher_->setEnabled(false);
    kueOK_->setEnabled(false);
    reduzieren_->setEnabled(true);
    speichern_->setEnabled(true);
}

// --- saving -------------------------------------------------------------------------------------------

void Spielbauer::speichernKlick()
{
    for (QPushButton* b : {speichern_, vorher_, kueOK_, reduzieren_})
        b->setEnabled(false);
    text1_->setValidator(namensPruefer_);
    text1_->clear();
    text1_->setEnabled(true);
    text1_->setFocus();
    label100_->setText(core::fussText());
}

void Spielbauer::speichern()
{
    const QString name = text1_->text();
    if (name.isEmpty() || !core::spielNameGueltig(name))
        return;
    const QString voll = praefix_ + name;
    QListWidget* spiele = euro_ ? list2_ : list4_;
    // A game of that name on disk, whatever its letter case and whatever the list says.
    const QDir ordner(core::modul().pfad(QStringLiteral("/Spiele")));
    QStringList gleich;
    for (const QString& d : ordner.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        if (d.compare(voll + QStringLiteral(".dat"), Qt::CaseInsensitive) == 0)
            gleich.append(d);
    if (!gleich.isEmpty() &&
        platform::meldung(platform::Question, core::StandardMessage::ueberschreiben) != platform::Yes) {
        text1_->setFocus();
        return;
    }
    const QString ziel = ordner.filePath(voll + QStringLiteral(".dat"));
    std::optional<std::vector<int>> traum;
    if (!euro_ && spielArt_ == 4)
        traum = wahlSterne_;
    QString fehler;
    bool ok;
    {
        platform::LangeSchleife warten;
        ok = spielAusArbeit(arbeitsDatei(), satzLaenge_, ziel, traum, &fehler);
    }
    if (!ok) {
        // The work file, the name and any old game stay.
        platform::meldung(platform::Error, core::spielNichtGespeichert(name, fehler));
        text1_->setFocus();
        return;
    }
    // Yes replaced the game of that name in any letter case.
    for (const QString& d : gleich)
        if (d != voll + QStringLiteral(".dat"))
            QFile::remove(ordner.filePath(d));
    for (int i = spiele->count() - 1; i >= 0; --i)
        if (spiele->item(i)->text().compare(voll, Qt::CaseInsensitive) == 0)
            delete spiele->takeItem(i);
    QFile::remove(arbeitsDatei());
    eintragSortiert(spiele, voll);
    platform::meldungGespeichert(name);
    text1_->clear();
    text1_->setEnabled(false);
    neuesSpiel();
}

void Spielbauer::text1Verlassen()
{
    text1_->clear();
    text1_->setEnabled(false);
    speichern_->setEnabled(list1_->count() > 0);
    reduzieren_->setEnabled(list1_->count() > 0 && check1_->isChecked());
    label100_->clear();
}

// --- saved games ------------------------------------------------------------------------------------------

void Spielbauer::spielLoeschen()
{
    QListWidget* spiele = euro_ ? list2_ : list4_;
    QListWidgetItem* it = spiele->currentItem();
    if (!it || !it->isSelected())
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::spielLoeschen) != platform::Yes)
        return;
    const QString name = it->text();
    if (!core::spielNameGueltig(name.mid(3)))
        return;
    QFile::remove(core::spielDateiPfad(name));
    delete spiele->takeItem(spiele->row(it));
    spiele->setCurrentItem(nullptr);
    if (euro_ && spiele->count() > 0)
        spiele->setCurrentRow(0);
}

void Spielbauer::spielLaden()
{
    QListWidget* spiele = euro_ ? list2_ : list4_;
    QListWidgetItem* it = spiele->currentItem();
    if (!it || !it->isSelected() || !spiele->isEnabled())
        return;
    if (gewechselt())
        return;
    const QString eintrag = it->text();
    const QString pfad = core::spielDateiPfad(eintrag);
    spiele->setEnabled(false);
    zellenLeeren();
    const qint64 gesamt = QFileInfo(pfad).size() / core::kGameRecordLaenge;
    setLabel94(anzahlText(gesamt));
    label9_4_->repaint();
    if (gesamt > kListenZeilen)
        platform::meldung(platform::Information, core::StandardMessage::nurErste32730);
    Geladen g;
    {
        platform::LangeSchleife schleife;
        g = spielInArbeit(pfad, arbeitsDatei(), satzLaenge_, euro_ ? 5 : 6, euro_, [&](qint64 t) {
            text3_->setText(anzahlText(t));
            return !schleife.abbrechen();
        });
    }
    if (!g.fehler.isEmpty()) {
        platform::meldung(platform::Error, g.fehler);
        text3_->clear();
        setLabel94(QString());
        laden();
        spiele->setEnabled(true);
        return;
    }
    if (g.abgebrochen) {
        list1_->clear();
        label9_4_->clear();
        text3_->clear();
        return;
    }
    geladen_ = true;
    listeFuellen(g.erste, !euro_);
    for (int z : g.zahlen)
        zelleZeigen(z);
    for (int s : g.sterne)
        sternZeigen(s);
    label1_->setText(QString::number(g.zahlen.size()));
    if (euro_)
        label4_->setText(QString::number(g.sterne.size()));
    setAnzahl(g.tipps);
    spzahlen_->setEnabled(false);
    starten_->setEnabled(false);
    garantie_->setEnabled(false);
    for (QRadioButton* o : option2_)
        o->setEnabled(false);
    text1_->setValidator(nullptr); // shows the full name, prefix and all
    text1_->setText(eintrag);
    text1_->setEnabled(false);
    if (!check1_->isChecked()) {
        check1_->setChecked(true);
        check1Klick();
    }
    neues_->setEnabled(true);
    reduzieren_->setEnabled(true);
    // A loaded game is saved again after a reduction, whose "OK" or "X" enables saving.
    speichern_->setEnabled(false);
}

// --- keys ----------------------------------------------------------------------------------------------------

bool Spielbauer::eventFilter(QObject* ziel, QEvent* e)
{
    QListWidget* spiele = euro_ ? list2_ : list4_;
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (ziel == list1_ && k->key() == Qt::Key_F2) {
            tippLoeschen();
            return true;
        }
        if (ziel == spiele) {
            if (k->key() == Qt::Key_F2) {
                spielLoeschen();
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                spielLaden();
                return true;
            }
        }
        if (ziel == text1_) {
            if (k->key() == Qt::Key_Backspace) {
                text1_->clear();
                return true;
            }
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                speichern();
                return true;
            }
        }
        if (ziel == text3_ || ziel == text2_) {
            // Digits only, the stake also "." and the decimal comma it is read
            // with; Backspace is dropped as well.
            if (k->key() == Qt::Key_Backspace || platform::fremdeTaste(*k, ziel == text2_ ? u".," : u""))
                return true;
        }
    } else if (e->type() == QEvent::MouseButtonPress) {
        if (ziel == text2_ && text2_->isEnabled())
            text3_->clear();
        else if (ziel == text3_ && text3_->isEnabled())
            text2_->setText(euro_ ? QString() : QStringLiteral("0,00 "));
    } else if (e->type() == QEvent::FocusOut) {
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        // A message box taking the focus is no leaving.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason) {
            if (ziel == text1_ && text1_->isEnabled())
                text1Verlassen();
            else if (ziel == spiele)
                spiele->clearSelection();
        }
    }
    return QWidget::eventFilter(ziel, e);
}

} // namespace systems
