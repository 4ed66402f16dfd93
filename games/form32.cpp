/*
 * Generates random tips for the game kind that was active when the window opened, lists them,
 * shows one tip on the number grid with the numbers the run used, and saves them as a game. The
 * constructor reads the game kind and highest number from the shared module, builds two columns
 * and wires the signals; "OK" calls lauf, which builds a TippAuftrag, runs the generator inside a
 * cancellable long loop, and fills tipps_ and list1_ row for row. zahlen and zeigen then draw the
 * used numbers and the marks from tipps_. Any edit that changes the list (leer, lauf,
 * tippLoeschen) or deletes the game that held it clears gespeichertAls_, and tippsVerwerfen reads
 * it to decide whether discarding needs asking. The shared flag schnelltippsMitFilter is true only
 * while this window is visible in filter mode, and is reset when the window is destroyed.
 */
#include "games/form32.h"

#include "core/format.h"
#include "core/spieldatei.h"
#include "core/module1.h"
#include "core/routines.h"
#include "games/generator.h"
#include "games/namensfeld.h"
#include "games/spielsichern.h"
#include "games/tipzeile.h"
#include "platform/fenster.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "pool/filter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace games {

Form32::Form32(QWidget* eltern) : TippFenster(eltern)
{
    setObjectName(QStringLiteral("Form32"));
    // Closing deletes the window, so the destructor runs and resets the shared filter flag.
    setAttribute(Qt::WA_DeleteOnClose);
    // The game kind and highest number are taken once here; lauf later checks the kept kind with
    // platform::spielUnveraendert before each run.
    core::Module1& m = core::modul();
    spielArt_ = m.spielArt;
    hoechste_ = m.hoechsteZahl();
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Computertipps]")));

    const auto [haupt, oben] = platform::spaltenFenster(this);

    // Mode, count and run.
    auto* links = platform::neueSpalte(oben);
    auto* zeile0 = new QHBoxLayout;
    option0_ = platform::neueWahl(this, QStringLiteral("Option1_0"));
    option0_->setChecked(true);
    check1_ = platform::neuesKaestchen(this, QStringLiteral("Check1"));
    zeile0->addWidget(option0_);
    zeile0->addWidget(
        platform::neuesLabel(this, QStringLiteral("Label4_0"), QStringLiteral("Zufall-Tipps     Zahlenaufteilung")));
    zeile0->addWidget(check1_);
    zeile0->addStretch();
    links->addLayout(zeile0);
    auto* zeile1 = new QHBoxLayout;
    option1_ = platform::neueWahl(this, QStringLiteral("Option1_1"));
    filter_ = platform::neuerKnopf(this, QStringLiteral("Filter_0"), QStringLiteral("Filter"));
    // The filter button starts disabled to match Option1_0 being checked; modus enables it only in
    // filter mode.
    filter_->setEnabled(false);
    zeile1->addWidget(option1_);
    zeile1->addWidget(
        platform::neuesLabel(this, QStringLiteral("Label4_1"), QStringLiteral("Zufall-Tipps mit Filter")));
    zeile1->addWidget(filter_);
    zeile1->addStretch();
    links->addLayout(zeile1);

    auto* frame3 = platform::neuerRahmen(this, QStringLiteral("Frame3"), QStringLiteral("Tipps      Spiel"));
    auto* f3 = new QHBoxLayout(frame3);
    text2_ = platform::neuesFeld(frame3, QStringLiteral("Text2"));
    // Five characters at most; anzahlGeaendert further caps the value at kHoechsteTippAnzahl.
    text2_->setMaxLength(5);
    text2_->setFixedWidth(70);
    ok_ = platform::neuerKnopf(frame3, QStringLiteral("ok"), QStringLiteral("OK"));
    f3->addWidget(text2_);
    f3->addWidget(ok_);
    f3->addStretch();
    links->addWidget(frame3);

    list1_ = teile::tippListe(this, 300);
    list1_->setUniformItemSizes(true);
    links->addWidget(list1_, 1);
    links->addWidget(platform::neuesLabel(this, QStringLiteral("Label1_3"), QStringLiteral("Tipp löschen mit F2")));
    auto* zaehl = new QHBoxLayout;
    label1_0_ = platform::neuesLabel(this, QStringLiteral("Label1_0"), QStringLiteral("Zufall-Tipps"));
    label7_ = platform::neuesLabel(this, QStringLiteral("Label7"));
    zaehl->addWidget(label1_0_);
    zaehl->addStretch();
    zaehl->addWidget(label7_);
    links->addLayout(zaehl);

    // Grid, used numbers, saved games.
    auto* rechts = platform::neueSpalte(oben);
    frame2_ = platform::neuerRahmen(this, QStringLiteral("Frame2"), QStringLiteral("Tipp"));
    auto* f2 = new QHBoxLayout(frame2_);
    f2->addWidget(spielBild(frame2_));
    raster_ = zahlenRasterErzeugen(frame2_, hoechste_, QStringLiteral("Label3"), true, true);
    f2->addWidget(raster_.widget);
    rechts->addWidget(frame2_);

    auto* frame5 = platform::neuerRahmen(this, QStringLiteral("Frame5"), QStringLiteral("verwendete Zahlen"));
    auto* f5 = new QVBoxLayout(frame5);
    verwendet_ = zahlenRasterErzeugen(frame5, hoechste_, QStringLiteral("Label2"), false, false);
    f5->addWidget(verwendet_.widget);
    auto* analyse = new QHBoxLayout;
    analyse->addWidget(platform::neuesLabel(frame5, QStringLiteral("Label6"), QStringLiteral("Zahlenanalyse")));
    combo1_ = platform::neueAuswahl(frame5, QStringLiteral("Combo1"));
    combo1_->setMinimumWidth(120);
    analyse->addWidget(combo1_);
    analyse->addStretch();
    label1_1_ = platform::neuesLabel(frame5, QStringLiteral("Label1_1"));
    analyse->addWidget(platform::neuesLabel(frame5, QStringLiteral("Label1_2"), QStringLiteral("Spiel mit")));
    analyse->addWidget(label1_1_);
    analyse->addWidget(new QLabel(QStringLiteral("Zahlen"), frame5));
    f5->addLayout(analyse);
    rechts->addWidget(frame5);

    rechts->addLayout(teile::spielSpeichernZeile(this, QStringLiteral("Label5"), list2_, text1_, speichern_));

    auto* beendenKnopf = teile::fussKnoepfe(this, haupt, core::HelpTopic::Form32);

    // clicked fires only for user clicks; each mode switch empties the list because its tips were
    // made under the other mode.
    connect(option0_, &QRadioButton::clicked, this, [this] { modus(false); });
    connect(option1_, &QRadioButton::clicked, this, [this] { modus(true); });
    // toggled fires both when Option1_1 turns on and when it turns off, so the shared flag follows
    // the mode either way.
    connect(option1_, &QRadioButton::toggled, this, &Form32::filterModusMelden);
    // Switching the spread option also empties the list, as its tips no longer match the setting.
    connect(check1_, &QCheckBox::clicked, this, &Form32::leer);
    // The filter editor opens modally and reads the filter mode from the shared module.
    connect(filter_, &QPushButton::clicked, this, [] { platform::fensterModal(QStringLiteral("Form33")); });
    connect(text2_, &QLineEdit::textChanged, this, &Form32::anzahlGeaendert);
    // The count box takes digits only, and no backspace either.
    tasteSchlucken(text2_, Qt::Key_Backspace);
    connect(ok_, &QPushButton::clicked, this, &Form32::lauf);
    platform::beiListenKlick(list1_, this, [this](int zeile) { zeigen(zeile); });
    listenEreignisse(list1_, [this] { tippLoeschen(); }, {});
    listenEreignisse(list2_, [this] { spielLoeschen(); }, {});
    // The count box: an empty box gets the default when the focus moves on.
    listenEreignisse(text2_, {}, [this] {
        if (text2_->text().isEmpty())
            text2_->setText(QString::number(standardAnzahl()));
    });
    connect(speichern_, &QPushButton::clicked, this, &Form32::speichernKlick);
    connect(text1_, &NamensFeld::enterGedrueckt, this, &Form32::nameEnter);
    connect(text1_, &NamensFeld::verlassen, this, &Form32::nameVerlassen);
    connect(beendenKnopf, &QPushButton::clicked, this, [this] { beenden(); });

    // setText runs anzahlGeaendert through the connection above, which calls leer on the
    // still-empty widgets.
    text2_->setText(QString::number(standardAnzahl()));
}

Form32::~Form32()
{
    // Without this reset a filter editor opened later from another window would still see filter
    // mode.
    core::modul().schnelltippsMitFilter = false;
}

void Form32::setVisible(bool sichtbar)
{
    TippFenster::setVisible(sichtbar);
    // Showing or hiding changes isVisible, so the shared flag is recomputed after the base call.
    filterModusMelden();
}

void Form32::filterModusMelden()
{
    // The filter editor reads the mode from the shared module, also when another window opened it.
    core::modul().schnelltippsMitFilter = isVisible() && option1_->isChecked();
}

void Form32::setZeiten(std::chrono::milliseconds grenze, std::chrono::milliseconds sackgasse)
{
    // These take effect for the next run only, as lauf copies them into each TippAuftrag.
    zeitGrenze_ = grenze;
    sackgasse_ = sackgasse;
}

int Form32::standardAnzahl() const
{
    return core::tippsJeSchein(spielArt_);
}

void Form32::anzahlGeaendert()
{
    // Only digits, at most the largest count; a value below 1 empties the box.
    const QString text = text2_->text();
    QString ziffern;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            ziffern += c;
    // The box holds at most five characters, so the digits always fit a qint64; an empty box
    // counts as 0.
    const qint64 wert = ziffern.isEmpty() ? 0 : ziffern.toLongLong();
    QString neu = ziffern;
    // Example: "0" gives 0 and the box is emptied, while "07" gives 7 and stays as typed, since
    // the clean text equals the box text.
    if (wert < 1)
        neu.clear();
    else if (wert > kHoechsteTippAnzahl)
        neu = QString::number(kHoechsteTippAnzahl);
    if (neu != text) {
        text2_->setText(neu); // runs this again with the clean text
        return;
    }
    // Reached only on the pass where the text is already clean, so the list is cleared once per
    // real change.
    leer();
}

void Form32::modus(bool filter)
{
    // Each mode switch resets the module's ohneGezogene, as an allowed discard in tippsVerwerfen
    // does.
    core::modul().ohneGezogene = false;
    filter_->setEnabled(filter);
    // In filter mode the spread option is unchecked and disabled, so a run never asks for both.
    if (filter)
        check1_->setChecked(false);
    check1_->setEnabled(!filter);
    leer();
}

void Form32::leer()
{
    // Drops the tips and the saved state together; speichern_ stays disabled until the next run.
    tipps_.clear();
    gespeichertAls_.clear();
    list1_->clear();
    combo1_->clear();
    label1_1_->clear();
    label7_->clear();
    speichern_->setEnabled(false);
    label1_0_->setText(QStringLiteral("Zufall-Tipps"));
    frame2_->setTitle(QStringLiteral("Tipp"));
    // Loops over every number up to kGroessteZahl rather than hoechste_, so no mark or cell of any
    // game kind stays lit.
    for (int n = 1; n <= core::kGroessteZahl; ++n) {
        verwendet_.zellen[n]->clear();
        raster_.marken[n]->hide();
    }
}

void Form32::lauf()
{
    // Returns before anything is cleared, so a refused run keeps the listed tips.
    if (!platform::spielUnveraendert(spielArt_))
        return;
    // The list stays as it was: its tips were made while the draws could be read.
    if (option1_->isChecked() && !pool::filterLaufMoeglich())
        return;
    for (int n = 1; n <= core::kGroessteZahl; ++n)
        verwendet_.zellen[n]->clear();
    tipps_.clear();
    gespeichertAls_.clear();
    list1_->clear();
    combo1_->clear();
    speichern_->setEnabled(true);

    TippAuftrag a;
    a.spielArt = spielArt_;
    // An empty or zero count box falls back to the tips per slip of the game kind.
    a.anzahl = static_cast<int>(core::wertVon(text2_->text()));
    if (a.anzahl < 1)
        a.anzahl = standardAnzahl();
    a.filterModus = option1_->isChecked();
    a.aufteilung = check1_->isChecked();
    // A missing or unreadable filter set means no criterion is set.
    a.filter = pool::filterLaden(spielArt_);
    a.zeitGrenze = zeitGrenze_;
    a.sackgasseNach = sackgasse_;
    TippLauf ergebnis;
    {
        // The cancel callback captures the loop by reference, so tipps must return inside this
        // block where the loop still exists.
        platform::LangeSchleife schleife;
        a.abbrechen = [&schleife] { return schleife.abbrechen(); };
        ergebnis = tipps(a);
    }
    tipps_.reserve(ergebnis.tipps.size());
    QStringList zeilen;
    zeilen.reserve(static_cast<qsizetype>(ergebnis.tipps.size()));
    // Each tip becomes a record in tipps_ and a line in list1_ at the same index; zeigen and
    // tippLoeschen rely on rows and records matching.
    for (const core::Zahlen& t : ergebnis.tipps) {
        tipps_.push_back(spielSatz(spielArt_, t));
        zeilen.append(tippZeile(spielArt_, t)); // the line of that record, straight from the numbers
    }
    list1_->addItems(zeilen);
    // Only a run that made no tips at all gives a message; other early ends just list what was
    // made.
    if (ergebnis.ende == LaufEnde::KeineTipps)
        platform::meldung(platform::Information, core::StandardMessage::keineTipps);

    // The labels tell what is listed, also after a run that ended early.
    const int anzahl = static_cast<int>(tipps_.size());
    label1_0_->setText(core::strZahl(anzahl) + QStringLiteral(" Zufall-Tipps"));
    label7_->setText(core::strZahl(scheine(spielArt_, anzahl)) + QStringLiteral(" Schein(e)"));
    // The grid was cleared and the combo emptied above, which zahlen relies on to count from zero.
    zahlen();
    list1_->setFocus(Qt::OtherFocusReason);
    if (anzahl > 0) {
        list1_->setCurrentRow(0);
        zeigen(0);
    }
}

void Form32::zahlen()
{
    // Counts per number, indexed by the number itself and zero-initialised.
    std::array<int, core::kZahlPlaetze> anzahl{};
    int verschieden = 0;
    const int m = core::hauptZahlen(spielArt_);
    // Only the main positions 1..hauptZahlen are counted; extra numbers do not appear in the
    // analysis.
    for (const core::GameRecord& satz : tipps_)
        for (int k = 1; k <= m; ++k) {
            const int z = satz.zahl(k);
            // Numbers outside 1..kGroessteZahl are skipped so the array index stays in range.
            if (z < 1 || z > core::kGroessteZahl)
                continue;
            // Both callers clear the grid first: a number is new while it has no count.
            if (anzahl[z] == 0) {
                verwendet_.zellen[z]->setText(QString::number(z));
                ++verschieden;
            }
            ++anzahl[z];
        }
    // One entry per used number in ascending order: two tips that both hold 3 give the first entry
    // "3 = 2 x" when no smaller number is used.
    for (int z = 1; z <= hoechste_; ++z)
        if (anzahl[z] > 0)
            combo1_->addItem(core::strZahl(z) + QStringLiteral(" = ") + core::strZahl(anzahl[z]) + QStringLiteral(" x"));
    if (combo1_->count() > 0)
        combo1_->setCurrentIndex(0);
    // Distinct numbers: two six-number tips sharing one number give 11.
    label1_1_->setText(QString::number(verschieden));
}

void Form32::zeigen(int zeile)
{
    // Ignores rows outside the tips, such as -1 after the list was cleared.
    if (zeile < 0 || zeile >= static_cast<int>(tipps_.size()))
        return;
    for (int n = 1; n <= core::kGroessteZahl; ++n)
        raster_.marken[n]->hide();
    const core::GameRecord& satz = tipps_[static_cast<std::size_t>(zeile)];
    for (int k = 1; k <= core::hauptZahlen(spielArt_); ++k)
        if (const int z = satz.zahl(k); z >= 1 && z <= core::kGroessteZahl)
            raster_.marken[z]->show();
    // The title counts from 1, so row 0 shows as "Tipp1".
    frame2_->setTitle(QStringLiteral("Tipp") + core::strZahl(zeile + 1));
}

void Form32::tippLoeschen()
{
    const int zeile = gewaehlteZeile(list1_);
    // The last remaining tip cannot be deleted, and nothing happens without a selected row.
    if (tipps_.size() <= 1 || zeile < 0)
        return;
    if (platform::meldung(platform::Question, core::StandardMessage::tippLoeschen) != platform::Yes)
        return;
    // After deleting row 3 the selection moves to row 2; deleting row 0 keeps row 0.
    const int danach = zeile > 0 ? zeile - 1 : 0;
    tipps_.erase(tipps_.begin() + zeile);
    gespeichertAls_.clear(); // the saved game still holds the tip
    // takeItem removes the row from the list and hands over the item, which is deleted here; list
    // rows and tipps_ stay aligned.
    delete list1_->takeItem(zeile);
    combo1_->clear();
    for (int n = 1; n <= core::kGroessteZahl; ++n)
        verwendet_.zellen[n]->clear();
    const int anzahl = static_cast<int>(tipps_.size());
    label1_0_->setText(QString::number(anzahl) + QStringLiteral(" Zufall-Tipps"));
    label7_->setText(core::strZahl(scheine(spielArt_, anzahl)) + QStringLiteral(" Schein(e)"));
    zahlen();
    list1_->setCurrentRow(danach);
    zeigen(danach);
    list1_->setFocus(Qt::OtherFocusReason);
}

void Form32::spielLoeschen()
{
    const int zeile = gewaehlteZeile(list2_);
    // The name is read before the delete, since the row is gone afterwards.
    const QString name = zeile >= 0 ? list2_->item(zeile)->text() : QString();
    // gespeichertLoeschen does the asking and deleting; false means nothing was deleted and
    // nothing here changes.
    if (!teile::gespeichertLoeschen(list2_, core::spielDateiPfad,
                                    [this] { return platform::spielUnveraendert(spielArt_); }))
        return;
    if (name == gespeichertAls_) // the listed tips are kept nowhere now
        gespeichertAls_.clear();
    if (list2_->count() > 0)
        list2_->setCurrentRow(0);
}

void Form32::speichernKlick()
{
    // While a name is typed, saving and a new run are both disabled, so the tips being named
    // cannot be replaced.
    text1_->setEnabled(true);
    text1_->setFocus(Qt::OtherFocusReason);
    speichern_->setEnabled(false);
    ok_->setEnabled(false);
}

void Form32::nameEnter()
{
    // On failure nothing changes and the name field stays open for another try.
    const std::optional<QString> name = teile::alsSpielSpeichern(spielArt_, text1_, tipps_, list2_);
    if (!name)
        return;
    list2_->addItem(*name);
    // The listed tips now match this game, so tippsVerwerfen will not ask while they stay as they
    // are.
    gespeichertAls_ = *name;
    platform::meldungGespeichert(*name);
    text1_->clear();
    ok_->setEnabled(true);
    list1_->setFocus(Qt::OtherFocusReason);
    text1_->setEnabled(false);
}

void Form32::nameVerlassen()
{
    // After a successful save the field is already empty and disabled, so there is nothing to
    // cancel.
    if (!text1_->isEnabled() && text1_->text().isEmpty())
        return;
    // Leaving the field without saving cancels naming and gives back the save and OK buttons.
    text1_->clear();
    text1_->setEnabled(false);
    speichern_->setEnabled(true);
    ok_->setEnabled(true);
}

bool Form32::tippsVerwerfen()
{
    // Saved, the tips are asked for again once that game is deleted or changed outside the window.
    QByteArray inhalt;
    // All records in list order, joined; gespeichertIn compares them with the saved game file.
    for (const core::GameRecord& t : tipps_)
        inhalt += t.gameTip;
    const bool gesichert = !gespeichertAls_.isEmpty()
                           && gespeichertIn(core::modul().pfad(QStringLiteral("/Spiele")),
                                            gespeichertAls_ + QStringLiteral(".dat"), inhalt);
    // A count of 0 means nothing would be lost; an empty list also passes 0.
    if (!teile::tippsVerwerfenErlaubt(gesichert ? 0 : tipps_.size()))
        return false;
    // The flag is reset only when the discard is allowed.
    core::modul().ohneGezogene = false;
    return true;
}

} // namespace games
