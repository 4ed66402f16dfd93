/*
 * Shows a saved game and prints its tips onto original play slips, or into a PDF when the print
 * goes to a file. A click in List2 opens the game in `spiel_`, counts its distinct numbers and
 * shows tips, slips and price. OK then unlocks the print buttons. The slip range boxes and the
 * four margin boxes in mm are kept valid by `bereichGeaendert`, `bereichVerlassen`,
 * `einstellungGeaendert` and the key filter. The marker label in the corner picture follows the
 * typed top and left margins relative to the stored ones, and `DruckVerbindung` can read the open
 * game's tips through `offeneTipps` until the window is destroyed.
 */
#include "output/form58.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/routines.h"
#include "output/druckverbindung.h"
#include "output/scheindruck.h"
#include "platform/drucker.h"
#include "platform/fenster.h"
#include "platform/flaggen.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "pool/zahlenpool.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>
#include <bitset>

namespace output {

namespace {

// The marker's home position in twips, which is where it stands when the typed margins equal the
// stored ones.
constexpr double kMarkerLinks = 765;
constexpr double kMarkerOben = 1200;
// At 15 twips per pixel the home position lands at pixel (51, 80) of the picture: 765 / 15 and
// 1200 / 15.
constexpr double kTwipsJePixel = 15;

// The questions asked before a print; `druckFreigeben` lets a print start only when the answer is
// Yes.
const QString kFrageDruck = QStringLiteral("Spiel wird auf Wettscheine gedruckt. Drucker bereit  ");
const QString kFrageTestdruck = QStringLiteral("Testdruck. Drucker bereit ");
const QString kGespeichert = QStringLiteral("Die Druckeinstellungen sind gespeichert ");

// Maps the slip type to the name of the preview window that `scheinKlick` opens; every type other
// than Euro and Traum gets Form59.
const char* vorschauName(ScheinTyp typ)
{
    switch (typ) {
    case ScheinTyp::Euro:
        return "Form60";
    case ScheinTyp::Traum:
        return "Form57";
    default:
        return "Form59";
    }
}

// The picture under the marker: the top-left corner of a play slip with its first cells.
class EckBild : public QWidget {
public:
    // The fixed size holds the whole cell grid: six columns from x 51, 16 apart, end at 51 + 5·16
    // + 13 = 144 < 150, and four rows from y 80, 14 apart, end at 80 + 3·14 + 11 = 133 < 140.
    explicit EckBild(QWidget* eltern) : QWidget(eltern)
    {
        setObjectName(platform::indexName("Picture1", 0));
        // Four rows of cells from the marker's home position, whole, with a margin below.
        setFixedSize(150, 140);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 250, 240));
        p.setPen(QColor(220, 60, 60));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // Cells from the home position of the marker on (Left 765, Top 1200 twips).
        const int x0 = static_cast<int>(kMarkerLinks / kTwipsJePixel);
        const int y0 = static_cast<int>(kMarkerOben / kTwipsJePixel);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c)
                p.drawRect(x0 + c * 16, y0 + r * 14, 13, 11);
    }
};

// Creates a centred box whose validator, parented to the box and deleted with it, refuses any text
// that does not match the pattern as a whole.
QLineEdit* neueBox(QWidget* eltern, const QString& name, const QString& muster)
{
    auto* b = platform::neuesFeld(eltern, name);
    b->setAlignment(Qt::AlignCenter);
    // Also what is pasted holds only these characters.
    b->setValidator(new QRegularExpressionValidator(QRegularExpression(muster), b));
    return b;
}

} // namespace

// Builds the window for the current game type, fills List2 with the saved games of that type and
// places the marker for the stored print settings.
Form58::Form58()
{
    // Closing the window destroys it, so the destructor runs and withdraws the tip offer that
    // captures this.
    setAttribute(Qt::WA_DeleteOnClose);
    auto& m = core::modul();
    spielArt_ = m.spielArt;
    // The callback captures this, so it stays valid only while the window lives; the destructor
    // withdraws it.
    DruckVerbindung::verbindung().anbieten(spielArt_, [this](qint64 hoechstens) { return offeneTipps(hoechstens); });
    typ_ = scheinTyp(spielArt_);
    // Fields per slip for this slip type, used to turn a tip count into a slip count.
    jeSchein_ = slipLayout(typ_).felder;
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Druck auf orig. Wettscheine]")));

    const auto [haupt, oben] = platform::spaltenFenster(this);

    // The game, its tips and its price.
    auto* links = platform::neueSpalte(oben);
    auto* spielFrame = new QGroupBox(QStringLiteral("Spiel"), this);
    auto* sf = new QVBoxLayout(spielFrame);
    list2_ = platform::neueListe(spielFrame, QStringLiteral("List2"), QStringLiteral("gespeicherte Spiele"));
    label7_ = platform::neuesLabel(spielFrame, QStringLiteral("Label7"));
    label5_2_ = platform::neuesLabel(spielFrame, platform::indexName("Label5", 2));
    sf->addWidget(list2_);
    sf->addWidget(label7_);
    sf->addWidget(label5_2_);
    links->addWidget(spielFrame);
    auto* preisFrame = new QGroupBox(QStringLiteral("Preis ohne Joker"), this);
    auto* pf = new QVBoxLayout(preisFrame);
    label13_ = platform::neuesLabel(preisFrame, QStringLiteral("Label13"));
    label13_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pf->addWidget(label13_);
    links->addWidget(preisFrame);

    auto* mitte = platform::neueSpalte(oben);
    const platform::Flaggen flaggen = platform::flaggenAnlegen(this);
    auto* bilder = new QHBoxLayout;
    bilder->addWidget(flaggen.oesterreich);
    bilder->addWidget(flaggen.europa);
    bilder->addStretch();
    mitte->addLayout(bilder);
    platform::flaggeZeigen(flaggen, spielArt_);

    // The slip range.
    drucke_ = platform::neuerRahmen(this, QStringLiteral("drucke"), QStringLiteral("drucke"));
    auto* df = new QGridLayout(drucke_);
    // Range boxes take digits only, so a slip number is never negative.
    text3_1_ = neueBox(drucke_, platform::indexName("Text3", 1), QStringLiteral("[0-9]*"));
    text3_2_ = neueBox(drucke_, platform::indexName("Text3", 2), QStringLiteral("[0-9]*"));
    auto* command3 = platform::neuerKnopf(drucke_, QStringLiteral("Command3"), QStringLiteral("alle"), QStringLiteral("alle Scheine"));
    df->addWidget(new QLabel(QStringLiteral("Schein"), drucke_), 0, 0);
    df->addWidget(text3_1_, 0, 1);
    df->addWidget(new QLabel(QStringLiteral("bis"), drucke_), 0, 2);
    df->addWidget(text3_2_, 0, 3);
    df->addWidget(command3, 0, 4);
    df->addWidget(new QLabel(QStringLiteral("Joker und Spieldauer"), drucke_), 1, 0, 1, 5);
    df->addWidget(new QLabel(QStringLiteral("händisch ankreuzen"), drucke_), 2, 0, 1, 5);
    mitte->addWidget(drucke_);

    // The print settings of the slip type, in the place of the range frame.
    frame6_ = platform::neuerRahmen(this, QStringLiteral("Frame6"), QStringLiteral("Eingabe in mm"));
    auto* ef = new QGridLayout(frame6_);
    const char16_t* beschriftung[4][2] = {
        {u"Rand oben", u""}, {u"Rand links", u""}, {u"Zeilen-", u"Abstand"}, {u"Zeichen-", u"Abstand"}};
    for (int i = 0; i < 4; ++i) {
        // Settings boxes take digits and the comma, which serves as the decimal separator for the
        // mm values.
        text4_[i] = neueBox(frame6_, platform::indexName("Text4", i + 1), QStringLiteral("[0-9,]*"));
        ef->addWidget(new QLabel(QString::fromUtf16(beschriftung[i][0]), frame6_), 0, i);
        ef->addWidget(new QLabel(QString::fromUtf16(beschriftung[i][1]), frame6_), 1, i);
        ef->addWidget(text4_[i], 2, i);
    }
    auto* speichern = platform::neuerKnopf(frame6_, QStringLiteral("speichern"), QStringLiteral("X"),
                                 QStringLiteral("speichern der Druckeinstellung"));
    ef->addWidget(speichern, 2, 4);
    ef->addWidget(new QLabel(QStringLiteral("speichern"), frame6_), 1, 4);
    mitte->addWidget(frame6_);
    // Starts hidden; `command1Klick` swaps it with the range frame in the same place.
    frame6_->hide();

    auto* zahlen = new QHBoxLayout;
    label1_1_ = platform::neuesLabel(this, platform::indexName("Label1", 1));
    label1_1_->setMinimumWidth(30);
    label1_1_->setAlignment(Qt::AlignCenter);
    zahlen->addWidget(new QLabel(QStringLiteral("Spiel mit"), this));
    zahlen->addWidget(label1_1_);
    zahlen->addWidget(new QLabel(QStringLiteral("Zahlen"), this));
    zahlen->addStretch();
    mitte->addLayout(zahlen);
    mitte->addStretch();

    // The picture with the marker that follows the margins.
    auto* bild = new EckBild(this);
    // The marker is a child of the picture, so `markerSetzen` moves it in the picture's own pixel
    // coordinates.
    label10_ = platform::neuesLabel(bild, QStringLiteral("Label10"), QStringLiteral("X"));
    QFont gross = label10_->font();
    gross.setPointSize(20);
    gross.setBold(true);
    label10_->setFont(gross);
    label10_->adjustSize();
    oben->addWidget(bild, 0, Qt::AlignTop);

    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    command1_ = platform::neuerKnopf(this, QStringLiteral("Command1"), QStringLiteral("Druckeinstellung"));
    command2_ = platform::neuerKnopf(this, QStringLiteral("Command2"), QStringLiteral("Testdruck"));
    druck_ = platform::neuerKnopf(this, QStringLiteral("druck"), QStringLiteral("jetzt drucken"), QStringLiteral("Spiel wird gedruckt"));
    schein_ = platform::neuerKnopf(this, QStringLiteral("Schein"), QStringLiteral("Wettschein"));
    ok_ = platform::neuerKnopf(this, QStringLiteral("ok"), QStringLiteral("OK"));
    auto* anl = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"), QStringLiteral("Hilfe"));
    auto* beenden = platform::neuerKnopf(this, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    for (QPushButton* k : {ok_, command1_, command2_, druck_, schein_, anl})
        knoepfe->addWidget(k);
    knoepfe->addStretch();
    knoepfe->addWidget(beenden);
    haupt->addWidget(platform::neuesLabel(this, QStringLiteral("Label100"), core::fussText()));

    // Nothing can be printed before a game is read: `list2Klick` enables Wettschein and OK, and
    // `okKlick` enables the rest.
    for (QPushButton* k : {command1_, command2_, druck_, schein_, ok_})
        k->setEnabled(false);

    // A game is chosen by a click, also on the chosen one, and by the keys that move the highlight.
    platform::beiListenKlick(list2_, this, [this](int zeile) { list2Klick(zeile); });
    connect(ok_, &QPushButton::clicked, this, [this] { okKlick(); });
    connect(command1_, &QPushButton::clicked, this, [this] { command1Klick(); });
    connect(command3, &QPushButton::clicked, this, [this] { command3Klick(); });
    connect(speichern, &QPushButton::clicked, this, [this] { speichernKlick(); });
    connect(command2_, &QPushButton::clicked, this, [this] { testdruckKlick(); });
    connect(druck_, &QPushButton::clicked, this, [this] { druckKlick(); });
    connect(schein_, &QPushButton::clicked, this, [this] { scheinKlick(); });
    connect(anl, &QPushButton::clicked, this, [] { platform::hilfeOnline(core::HelpTopic::Form58); });
    connect(beenden, &QPushButton::clicked, this, &QWidget::close);
    text3_1_->setText(QStringLiteral("1")); // as the window opens, before any range rule
    // The filter handles keys and focus loss, and each text change re-checks the range against the
    // slip count.
    for (QLineEdit* b : {text3_1_, text3_2_}) {
        b->installEventFilter(this);
        connect(b, &QLineEdit::textChanged, this, [this, b] { bereichGeaendert(b); });
    }

    list2_->addItems(pool::gespeicherteSpiele(m.programmOrdner, m.spielPraefix()));

    // The stored settings, and the marker at home for them.
    const PrintSettings s = printSettingsLesen(spielArt_);
    // The stored margins become the reference: the marker moves by typed minus stored, so the
    // stored values show it at home.
    referenzOben_ = s.oben;
    referenzLinks_ = s.links;
    const QString werte[4] = {floatText(s.oben), floatText(s.links), s.zeile, s.zeichen};
    for (int i = 0; i < 4; ++i) {
        // The text is set before the signal is connected, so filling the boxes does not run
        // `einstellungGeaendert`.
        text4_[i]->setText(werte[i]);
        text4_[i]->installEventFilter(this);
        connect(text4_[i], &QLineEdit::textChanged, this, [this, i] { einstellungGeaendert(i); });
    }
    markerSetzen({kMarkerLinks, kMarkerOben});
}

// Withdraws the callback registered in the constructor before the object it captures is gone.
Form58::~Form58()
{
    DruckVerbindung::verbindung().zurueckziehen();
}

// Hands out the open game's tips from the first one, capped at the limit: a game of 250 tips asked
// for 100 gives `block(1, 100)`; with no game open it gives an empty array.
QByteArray Form58::offeneTipps(qint64 hoechstens)
{
    if (!spiel_.offen())
        return {};
    return spiel_.block(1, std::min(spiel_.anzahl(), hoechstens));
}

void Form58::vorschauSchliessen()
{
    DruckVerbindung::verbindung().vorschauenSchliessen();
}

// Opens the chosen game, counts its numbers and shows tips, slips and price; on any failure it
// clears the game and locks every print button.
void Form58::list2Klick(int zeile)
{
    // A row outside the list, such as -1 for no selection, changes nothing.
    if (zeile < 0 || zeile >= list2_->count())
        return;
    // A preview shows the game it was opened for; a new choice closes it.
    vorschauSchliessen();
    // The old game and its labels are cleared first, so a failed open leaves nothing of the
    // previous game on show.
    spiel_.schliessen();
    label1_1_->clear();
    label7_->clear();
    spielName_ = list2_->item(zeile)->text();
    QString fehler;
    bool gelesen = spiel_.oeffnen(core::spielDateiPfad(spielName_), &fehler);
    // A read error while counting counts as a failed open; the error text comes from the file, and
    // the file is closed again.
    if (gelesen && !zahlenZaehlen()) {
        fehler = spiel_.leseFehler();
        spiel_.schliessen();
        gelesen = false;
    }
    if (!gelesen) {
        spielName_.clear();
        tipps_ = 0;
        scheine_ = 0;
        label5_2_->clear();
        label13_->clear();
        for (QPushButton* k : {command1_, command2_, druck_, schein_, ok_})
            k->setEnabled(false);
        platform::meldung(platform::Error, fehler);
        return;
    }
    tipps_ = spiel_.anzahl();
    // The slip count comes from `scheinAnzahl` with the tips and the fields per slip of this slip
    // type.
    scheine_ = scheinAnzahl(tipps_, jeSchein_);
    label7_->setText(core::strZahl(static_cast<std::int64_t>(tipps_)) + QStringLiteral(" Tipps"));
    label5_2_->setText(core::strZahl(static_cast<std::int64_t>(tipps_)) + QStringLiteral(" Tipps = ") +
                       core::strZahl(static_cast<std::int64_t>(scheine_)) + QStringLiteral(" Schein(e)"));
    // This runs `bereichGeaendert`; with 0 slips the "0" is below 1 and so is cleared, leaving
    // both boxes empty.
    text3_2_->setText(QString::number(scheine_));
    // No slips, no range: the first slip would only wait to be refused.
    if (scheine_ < 1)
        text3_1_->clear();

    // The price of the window's own game, whatever is current now.
    auto& m = core::modul();
    const core::GameProfile* profil = core::profil(spielArt_);
    // The per-tip price comes from the profile's price record, or from record 1 when the game type
    // has no profile.
    core::Currency jeTipp = core::wertZuCurrency(m.parameterLesen(profil ? profil->priceRecord : 1).value1);
    // A non-zero surcharge record adds its value to each tip.
    if (const int aufpreis = core::aufpreisSatz(spielArt_))
        jeTipp += core::wertZuCurrency(m.parameterLesen(aufpreis).value1);
    // With a per-tip price of 1.20 plus a surcharge of 0.50, 10 tips show 17.00.
    label13_->setText(core::formatMaske(core::currencyZuWert(jeTipp * tipps_), QStringLiteral("##,###,##0.00 ")));

    // OK is enabled again after each new choice, and the print buttons stay locked until it is
    // clicked.
    schein_->setEnabled(true);
    ok_->setEnabled(true);
    command1_->setEnabled(false);
    command2_->setEnabled(false);
    druck_->setEnabled(false);
}

bool Form58::zahlenZaehlen()
{
    const int hoechste = core::hoechsteZahl(spielArt_);
    const int jeTipp = core::hauptZahlen(spielArt_);
    // Bit z stands for number z; bit 0 stays unused.
    std::bitset<64> gesehen;
    const auto ende = spiel_.fuerJedenBlock([&](qint64, const char* saetze, qint64 anzahl) {
        for (qint64 i = 0; i < anzahl; ++i) {
            const QByteArrayView satz(saetze + i * core::kGameRecordLaenge, core::kGameRecordLaenge);
            for (int k = 0; k < jeTipp; ++k) {
                // The first `jeTipp` fields of a record are the main numbers, two characters each
                // at offset 2k; values outside 1..hoechste are not counted.
                const int z = core::feldZahl(satz.sliced(2 * k, 2));
                if (z >= 1 && z <= hoechste)
                    gesehen.set(z);
            }
        }
        return static_cast<int>(gesehen.count()) < hoechste; // all numbers seen: no need to read on
    });
    if (ende == core::SpielDatei::Durchgang::Lesefehler)
        return false;
    // Shows the count of distinct numbers: tips 1 2 3 and 2 3 4 show 4.
    label1_1_->setText(QString::number(gesehen.count()));
    return true;
}

void Form58::okKlick()
{
    command1_->setEnabled(true);
    command2_->setEnabled(true);
    druck_->setEnabled(true);
    ok_->setEnabled(false);
}

// Each click swaps the range frame and the settings frame and gives the button the name of the
// frame it will show next.
void Form58::command1Klick()
{
    einstellungOffen_ = !einstellungOffen_;
    if (einstellungOffen_) {
        drucke_->hide();
        frame6_->show();
        command1_->setText(QStringLiteral("Anzahl Scheine"));
    } else {
        frame6_->hide();
        drucke_->show();
        command1_->setText(QStringLiteral("Druckeinstellung"));
    }
}

// Keeps a range box within 1..slips and the start no later than the end. With 3 slips, a typed 5
// is cleared; with start 3 and end 2, the end is cleared and then refilled when the box loses
// focus.
void Form58::bereichGeaendert(QLineEdit* box)
{
    const qint64 wert = core::wertVon(box->text());
    if (wert > scheine_) {
        box->clear();
        // Without slips no range is possible: the focus is left where it is.
        if (scheine_ > 0)
            box->setFocus();
    }
    // Zero, and anything the value check reads below 1, leaves the box empty.
    if (core::wertVon(box->text()) < 1)
        box->clear();
    if (core::wertVon(text3_1_->text()) > core::wertVon(text3_2_->text()))
        text3_2_->clear();
}

// Refills empty range boxes with the whole game, from slip 1 to the last slip.
void Form58::bereichVerlassen()
{
    // A game without tips has no range to fill in; both boxes stay empty.
    if (scheine_ < 1)
        return;
    if (text3_1_->text().isEmpty())
        text3_1_->setText(QStringLiteral("1"));
    if (text3_2_->text().isEmpty())
        text3_2_->setText(QString::number(scheine_));
}

void Form58::command3Klick()
{
    text3_1_->setText(QStringLiteral("1"));
    text3_2_->setText(QString::number(scheine_));
}

// Keeps a settings box from being empty and moves the marker for changes to the top or left
// margin.
void Form58::einstellungGeaendert(int box)
{
    if (text4_[box]->text().isEmpty()) {
        text4_[box]->setText(QStringLiteral("0")); // runs this again for the "0"
        return;
    }
    double mm = 0;
    mmWert(text4_[box]->text(), &mm); // a text that is no number counts 0 here
    // Only the top and left margins move the marker; line and character spacing do not.
    if (box == 0)
        markerSetzen({marker_.x(), kMarkerOben + kTwipsJeMm * (mm - referenzOben_)});
    else if (box == 1)
        markerSetzen({kMarkerLinks + kTwipsJeMm * (mm - referenzLinks_), marker_.y()});
}

// Stores the marker in twips and places the label in pixels.
void Form58::markerSetzen(QPointF twips)
{
    marker_ = twips;
    // On screen the marker stays near its picture whatever was typed.
    const auto pixel = [](double t) { return static_cast<int>(std::clamp(t / kTwipsJePixel, -100.0, 1000.0)); };
    label10_->move(pixel(twips.x()), pixel(twips.y()));
}

// Checks all four settings texts; `masseAusTexten` returns the index of the first wrong one, or a
// negative value when all are valid.
bool Form58::masseLesen(DruckMasse* m)
{
    const int falsch = masseAusTexten({text4_[0]->text(), text4_[1]->text(), text4_[2]->text(), text4_[3]->text()}, m);
    if (falsch < 0)
        return true;
    platform::meldung(platform::Error, core::StandardMessage::falscheEingabe);
    // Shows the settings frame so that the wrong box can take the focus; the button is only
    // enabled after OK.
    if (!frame6_->isVisible() && command1_->isEnabled())
        command1Klick();
    text4_[falsch]->setFocus();
    return false;
}

void Form58::speichernKlick()
{
    // No `DruckMasse` is passed, since only the outcome of the check is used here.
    if (!masseLesen(nullptr))
        return;
    double oben = 0, links = 0;
    mmWert(text4_[0]->text(), &oben);
    mmWert(text4_[1]->text(), &links);
    PrintSettings s{static_cast<float>(oben), static_cast<float>(links), text4_[2]->text(), text4_[3]->text()};
    try {
        printSettingsSchreiben(spielArt_, s);
    } catch (const core::FileError& f) {
        // Not stored: the marker keeps showing the typed margins against the stored ones.
        platform::nichtGespeichert(QStringLiteral("Die Druckeinstellungen konnten nicht gespeichert werden."),
                                   QString::fromStdString(f.what()));
        return;
    }
    // The saved values become the reference, and because the boxes hold them, the marker goes back
    // home.
    referenzOben_ = s.oben;
    referenzLinks_ = s.links;
    markerSetzen({kMarkerLinks, kMarkerOben});
    platform::meldung(platform::Information, kGespeichert);
}

// The settings are checked first, so a wrong entry is reported before any question is asked.
bool Form58::druckFreigeben(DruckMasse* m, const QString& frage)
{
    return masseLesen(m) && platform::meldung(platform::Question, frage) == platform::Yes;
}

void Form58::testdruckKlick()
{
    DruckMasse m;
    if (!druckFreigeben(&m, kFrageTestdruck))
        return;
    platform::Drucker& d = platform::drucker();
    d.setSchrift(QStringLiteral("Arial"));
    d.setGroesse(10);
    // The proposed file sits under /Export/Spiele, as the slips of `druckKlick` do.
    d.setPdfVorschlag(core::modul().pfad(QStringLiteral("/Export/Spiele/Testdruck.pdf")));
    // The file name is reported only when the grid was printed into a file.
    if (gitterDrucken(typ_, m) && !d.pdfDatei().isEmpty())
        platform::meldung(platform::Information, QStringLiteral("Der Testdruck steht in %1 ").arg(d.pdfDatei()));
}

void Form58::druckKlick()
{
    DruckMasse m;
    if (!druckFreigeben(&m, kFrageDruck))
        return;
    // The game as it is now, through a handle of the print's own.
    core::SpielDatei datei;
    QString fehler;
    // No game name means no game was read successfully; an open failure without its own text gets
    // the standard message.
    if (spielName_.isEmpty() || !datei.oeffnen(core::spielDateiPfad(spielName_), &fehler)) {
        platform::meldung(platform::Error, fehler.isEmpty() ? core::StandardMessage::falscheEingabe : fehler);
        return;
    }
    // Without a printer the save dialog proposes a file beside the exports.
    platform::Drucker& d = platform::drucker();
    d.setPdfVorschlag(core::modul().pfad(QStringLiteral("/Export/Spiele/")) + spielName_
                      + QStringLiteral("-Wettscheine.pdf"));
    const bool gedruckt =
        scheineDrucken(typ_, datei, core::wertVon(text3_1_->text()), core::wertVon(text3_2_->text()), m, spielName_, &fehler);
    // An error text takes the place of the success message, even after a partial print.
    if (!fehler.isEmpty())
        platform::meldung(platform::Error, fehler);
    else if (gedruckt && !d.pdfDatei().isEmpty())
        platform::meldung(platform::Information, QStringLiteral("Die Wettscheine stehen in %1 ").arg(d.pdfDatei()));
}

// Opens the preview for this slip type, but only while a game is open.
void Form58::scheinKlick()
{
    if (!spiel_.offen())
        return;
    platform::fensterZeigen(QLatin1String(vorschauName(typ_)));
}

// Previews belong to the game, so they close with it before the window goes.
void Form58::closeEvent(QCloseEvent* e)
{
    vorschauSchliessen();
    spiel_.schliessen();
    e->accept();
}

// Filters the keys of the range and settings boxes and fills the range boxes on focus loss; events
// for other objects pass through unchanged.
bool Form58::eventFilter(QObject* ziel, QEvent* e)
{
    const bool bereich = ziel == text3_1_ || ziel == text3_2_;
    const bool einstellung = std::find(text4_.begin(), text4_.end(), ziel) != text4_.end();
    if (!bereich && !einstellung)
        return QWidget::eventFilter(ziel, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (einstellung && platform::istEnter(k->key())) {
            const auto i = std::find(text4_.begin(), text4_.end(), ziel) - text4_.begin();
            // Enter moves on to the next settings box and wraps from the fourth to the first: (3 +
            // 1) % 4 = 0.
            text4_[(i + 1) % 4]->setFocus();
            return true;
        }
        // Only digits (and the comma in the settings) reach the boxes; Backspace neither.
        if (k->key() == Qt::Key_Backspace)
            return true;
        if (platform::fremdeTaste(*k, einstellung ? u"," : u""))
            return true;
    } else if (bereich && e->type() == QEvent::FocusOut) {
        const auto grund = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window or opening a popup leaves the range boxes as typed; only a
        // move within the window fills them.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            bereichVerlassen();
    }
    return QWidget::eventFilter(ziel, e);
}

} // namespace output
