// The game builder: opening, the pool, counts and stakes, modes and classes.
#include "systems/form38.h"

#include "core/format.h"
#include "core/module1.h"
#include "core/preis.h"
#include "core/routines.h"
#include "core/spieldatei.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "pool/zahlenpool.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace systems {

namespace {

// Empty when core::systemGroesse has no value for n; otherwise the size is formatted with the
// given mask.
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

// The flag picks the Form48 or Form38 table once; aufbauen then creates the controls that every
// later method uses.
Spielbauer::Spielbauer(bool euro) : art_(euro ? kForm48 : kForm38)
{
    aufbauen();
}

QString Spielbauer::arbeitsDatei() const
{
    return core::modul().pfad(QLatin1String(art_.arbeitsDatei));
}

QString Spielbauer::reduktionsDatei() const
{
    return core::modul().pfad(QLatin1String(art_.reduktionsDatei));
}

QListWidget* Spielbauer::systemListe() const
{
    // The two windows swap list roles: Form38 keeps systems in List2 and games in List4, while
    // Form48 keeps systems in List3 and games in List2.
    return art_.eigeneSystemListe ? list2_ : list3_;
}

QListWidget* Spielbauer::spieleListe() const
{
    return art_.eigeneSystemListe ? list4_ : list2_;
}

// --- opening and the pool -----------------------------------------------------------

void Spielbauer::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // offen_ makes oeffnen run only on the first show after each close; closeEvent clears it
    // again.
    if (!offen_) {
        offen_ = true;
        oeffnen();
    }
}

void Spielbauer::oeffnen()
{
    // The window keeps the game it is opened for until it is closed.
    const core::Module1& mod = core::modul();
    // festesSpiel 0 means the game currently set in the module; Form48 always uses its fixed game.
    spielArt_ = art_.festesSpiel ? art_.festesSpiel : mod.spielArt;
    const core::GameProfile* p = core::profil(spielArt_);
    praefix_ = p ? QString::fromLatin1(p->filePrefix) : QString();
    hoechste_ = core::hoechsteZahl(spielArt_);
    // Lotto Plus tips cost the 6 aus 45 price plus the surcharge, as in every other window.
    preisCent_ = mod.spielArt == spielArt_ ? (core::tippPreisVon(spielArt_) + 50) / 100 : 0;
    traum_ = core::hatTraumzahl(spielArt_);
    satzLaenge_ = core::zeilenZiffern(spielArt_);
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
    deckelFremd_->setCurrentIndex(art_.eigeneSystemListe ? 1 : 0);
    list1_->clear();
    list3_->clear();
    text1_->clear();
    text3_->clear();
    text2_->setText(QStringLiteral("0,00 "));
    label9_4_->setText(QStringLiteral(" "));
    // systemZeilen_ is checked for null here; systemListeKlick writes it only when the window has
    // its own system list.
    if (systemZeilen_)
        systemZeilen_->clear();
    fremdZeilen_->clear();

    QListWidget* spiele = spieleListe();
    spiele->clear();
    spiele->addItems(pool::gespeicherteSpiele(mod.programmOrdner, praefix_));
    systemListe()->clear();
    systemListe()->addItems(ordnerNamen(garantieOrdner(), QLatin1String(art_.garantieMuster)));

    if (!art_.euro) {
        // Form38 shows number cells only up to the game's highest number, and star cells only for
        // a game with a Traumzahl.
        for (int i = 1; i <= art_.zellen; ++i)
            zah_[i]->setVisible(i <= hoechste_);
        for (int i = 1; i <= art_.sterne; ++i)
            stZahlen_[i]->setVisible(traum_);
    }
    // The cells are cleared and the fresh state is set before laden, which then enables or
    // disables Starten by the loaded pool size.
    zellenLeeren();
    zustandFrisch();
    laden();
    // Form48 applies the full class after loading, so the label shows the rows of the stored full
    // system for this pool size.
    if (art_.euro)
        klasseKlick(volleKlasse());
}

QString Spielbauer::garantieOrdner() const
{
    return core::modul().pfad(QLatin1String(art_.garantieOrdner));
}

QString Spielbauer::garantiePfad(const QString& name) const
{
    return core::modul().pfad(garantieRelativ(art_.euro, name));
}

void Spielbauer::zellenLeeren()
{
    for (size_t i = 1; i < zah_.size(); ++i)
        zah_[i]->clear();
    if (art_.euro)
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
        // No more numbers are taken than the game has; further pool entries are ignored.
        if (static_cast<int>(wahlZahlen_.size()) >= hoechste_)
            break;
        wahlZahlen_.push_back(z);
        zelleZeigen(z);
    }
    wahlSterne_.clear();
    if (!art_.euro) {
        // Form38 clears the first five star cells before the pool's stars are shown.
        for (int i = 1; i <= 5; ++i)
            stZahlen_[i]->clear();
    }
    for (int s : p.sterne) {
        wahlSterne_.push_back(s);
        sternZeigen(s);
    }
    zaehlerZeigen(static_cast<int>(wahlZahlen_.size()), static_cast<int>(wahlSterne_.size()));
    // Form48 stops here: it sets no size label and does not touch Starten.
    if (art_.euro)
        return;
    // Only a pool smaller than the game's range gets a computed size; a pool of every number
    // leaves the label as it was.
    if (n() < hoechste_)
        setLabel94(groesseText(n(), kMaskeGroesse));
    starten_->setEnabled(n() >= 1);
}

// The counters are kept here and only shown in their labels.
void Spielbauer::zaehlerZeigen(int zahlen, int sterne)
{
    anzahlZahlen_ = zahlen;
    zahlenZaehler_->setText(QString::number(zahlen));
    if (sternZaehler_) {
        anzahlSterne_ = sterne;
        sternZaehler_->setText(QString::number(sterne));
    }
}

int Spielbauer::klasse() const
{
    // Scans the four classes from volleKlasse() - 3 up to volleKlasse(), skipping missing buttons,
    // and returns the first checked one; with none checked the full class is assumed.
    for (int k = volleKlasse() - 3; k <= volleKlasse(); ++k)
        if (option3_[k] && option3_[k]->isChecked())
            return k;
    return volleKlasse();
}

Spielbauer::Modus Spielbauer::modus() const
{
    // Button 0, or no checked button, counts as System.
    if (option2_[1]->isChecked())
        return Zufall;
    if (option2_[2]->isChecked())
        return Fremd;
    return System;
}

bool Spielbauer::gewechselt() const
{
    return platform::spielGewechseltMelden(spielArt_);
}

// --- counts and stakes ----------------------------------------------------------------

void Spielbauer::setLabel94(const QString& text)
{
    label9_4_->setText(text);
    // Form38: the stake follows the size of the chosen system.
    const qint64 v = anzahlVon(text);
    if (art_.einsatzPruefen && v > 0)
        text2_->setText(einsatzText(v * preisCent_));
}

void Spielbauer::setAnzahl(qint64 anzahl, bool plain)
{
    // Written by a build, a load or F2: every tip keeps its stake.
    text3_->setText(plain ? QString::number(anzahl) : anzahlText(anzahl));
    text2_->setText(einsatzText(anzahl * preisCent_));
}

// The stake box with nothing built; Form48 leaves it empty.
void Spielbauer::einsatzLeeren()
{
    text2_->setText(art_.euro ? QString() : QStringLiteral("0,00 "));
}

void Spielbauer::anzahlGetippt()
{
    const qint64 anzahl = anzahlVon(text3_->text());
    text2_->setText(einsatzText(anzahl * preisCent_));
    // Form38 shows the stake first, then clears both count and stake if the count is not allowed
    // for the pool size.
    if (art_.einsatzPruefen && !anzahlErlaubt(anzahl, n())) {
        text3_->clear();
        text2_->setText(QStringLiteral("0,00 "));
    }
}

void Spielbauer::einsatzGetippt()
{
    if (!art_.einsatzPruefen)
        return;
    const auto cent = einsatzCentVon(text2_->text());
    // Only a stake that parses and is not allowed gets cleared; text that does not parse stays.
    if (cent && !einsatzErlaubt(*cent, n(), preisCent_))
        text2_->clear();
}

// --- modes, classes, filter switches ---------------------------------------------------------

void Spielbauer::captionRegel()
{
    const bool voll = klasse() == volleKlasse();
    // The title reads "möglich" only for a class below the full one, with the guarantee game off
    // and the filter on.
    garantie_->setTitle(voll || check2_->isChecked() || !check1_->isChecked() ? QStringLiteral("Garantie")
                                                                                  : QStringLiteral("möglich"));
}

void Spielbauer::modusKlick(int i)
{
    text2_->setText(QStringLiteral("0,00 "));
    text3_->clear();
    if (!art_.euro) {
        setLabel94(QString());
        // Leaving a mode switches the guarantee game off through check2Klick, so caption and label
        // follow the unchecked state.
        if (check2_->isChecked()) {
            check2_->setChecked(false);
            check2Klick();
        }
    } else {
        fremdZeilen_->clear();
        list3_->clear();
    }
    option2_[i]->setChecked(true);
    if (i == System) {
        garantie_->setEnabled(true);
        deckelGarantie_->setCurrentIndex(0);
        deckelFremd_->setCurrentIndex(art_.eigeneSystemListe ? 1 : 0);
        text3_->setEnabled(false);
        text2_->setEnabled(false);
        if (art_.eigeneSystemListe) {
            // Form38 computes a size only for pools under 46 numbers; Form48 instead refills List3
            // with the stored guarantee systems.
            if (n() < 46)
                setLabel94(groesseText(n(), kMaskeGroesse));
        } else {
            list3_->addItems(ordnerNamen(garantieOrdner(), QLatin1String(art_.garantieMuster)));
        }
        // klasseKlick is called only when the full class was not checked before; otherwise the
        // label set above stays.
        const bool warVoll = option3_[volleKlasse()]->isChecked();
        option3_[volleKlasse()]->setChecked(true);
        if (!warVoll)
            klasseKlick(volleKlasse());
        if (art_.eigeneSystemListe)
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
        if (!art_.euro)
            garantie_->setEnabled(false);
        deckelGarantie_->setCurrentIndex(1);
        deckelFremd_->setCurrentIndex(0);
        list3_->clear();
        const QStringList fremde = fremdSysteme(core::modul().pfad(QStringLiteral("/Fremd")), praefix_, n());
        list3_->addItems(fremde);
        // With foreign systems present, Form38 selects the first and shows its rows; Form48 leaves
        // the list unselected.
        if (!fremde.isEmpty()) {
            setLabel94(QString());
            if (!art_.euro) {
                list3_->setCurrentRow(0);
                fremdListeKlick();
                list3_->setFocus();
            }
        } else {
            platform::meldung(platform::Error, core::StandardMessage::keinFremdSystem(n()));
            // When no foreign system fits this pool, the window falls back to System mode after
            // the error; that branch does not recurse.
            modusKlick(System);
        }
    }
}

void Spielbauer::klasseKlick(int k)
{
    if (option3_[k])
        option3_[k]->setChecked(true);
    captionRegel();
    if (!art_.euro) {
        const QString name = systemName(n(), k);
        // Without the guarantee game, or with 46 or more numbers, a stored system file gives its
        // rows; without a file, a class below 6 or a large pool clears label and stake. Otherwise,
        // for example class 6 with 10 numbers and no file, or the guarantee game under 46 numbers,
        // the label shows the computed system size.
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
    // Form48 reads the stored file of the full class while the guarantee game is on; with no such
    // file the label is empty.
    const int kk = check2_->isChecked() ? volleKlasse() : k;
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
        // Unchecking the filter also switches the guarantee game off and hides it, and in Form38
        // resets the module's ohneGezogene flag.
        if (check2_->isChecked()) {
            check2_->setChecked(false);
            check2Klick();
        }
        check2_->setVisible(false);
        filter_->setEnabled(false);
        garantie_->setTitle(QStringLiteral("Garantie"));
        if (!art_.euro)
            core::modul().ohneGezogene = false;
    }
}

void Spielbauer::check2Klick()
{
    if (check2_->isChecked())
        garantie_->setTitle(QStringLiteral("Garantie"));
    else
        captionRegel();
    // Form38's guarantee game shows the computed size for pools under 46; larger pools keep the
    // label unchanged.
    if (!art_.euro && check2_->isChecked()) {
        if (n() < 46)
            setLabel94(groesseText(n(), kMaskeRows));
        return;
    }
    // EuroMillionen's guarantee game shows the rows of the full system.
    const int k = check2_->isChecked() ? volleKlasse() : klasse();
    setLabel94(vorhandeneZeilen(garantiePfad(systemName(n(), k))));
}

void Spielbauer::systemListeKlick()
{
    // Form48 has no system list of its own, so its List3 handles the click.
    if (!art_.eigeneSystemListe)
        return fremdListeKlick();
    if (QListWidgetItem* it = list2_->currentItem())
        systemZeilen_->setText(zeilenText(garantiePfad(it->text())));
}

void Spielbauer::fremdListeKlick()
{
    QListWidgetItem* it = list3_->currentItem();
    if (!it)
        return;
    const QString fremd = core::fremdSystemPfad(it->text());
    // Form38's List3 always holds foreign systems. Form48's holds guarantee systems in System mode
    // and foreign ones in Fremd mode, and in Zufall mode nothing is shown.
    if (art_.eigeneSystemListe)
        fremdZeilen_->setText(zeilenText(fremd));
    else if (modus() == System)
        fremdZeilen_->setText(zeilenText(garantiePfad(it->text())));
    else if (modus() == Fremd)
        fremdZeilen_->setText(zeilenText(fremd));
}

// --- states ------------------------------------------------------------------------

void Spielbauer::zustandFrisch()
{
    spzahlen_->setEnabled(true);
    // Form48 can always start; Form38 needs at least one pool number.
    starten_->setEnabled(art_.euro || n() >= 1);
    filter_->setEnabled(check1_->isChecked());
    spieleListe()->setEnabled(true);
    for (QRadioButton* o : option2_)
        o->setEnabled(true);
    garantie_->setEnabled(modus() == System);
    // The buttons that act on built tips stay off until zustandGebaut.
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
    if (art_.euro)
        klasseKlick(volleKlasse());
    QFile::remove(arbeitsDatei());
    if (!art_.euro)
        for (int i = 1; i <= hoechste_ && i < static_cast<int>(zah_.size()); ++i)
            zah_[i]->clear();
    laden();
    // zustandFrisch runs again at the end because modusKlick and laden change enabled states that
    // the first call set.
    zustandFrisch();
}

void Spielbauer::beendenKlick()
{
    // The question is asked only when the tip list is not empty; any answer but Yes keeps the
    // window open.
    if (list1_->count() > 0 && platform::meldung(platform::Question, core::StandardMessage::tippsVerwerfen) != platform::Yes)
        return;
    core::modul().ohneGezogene = false;
    close();
}

void Spielbauer::closeEvent(QCloseEvent* e)
{
    // Closing in any way drops the built tips of this window.
    arbeitsDateienLoeschen();
    list1_->clear();
    // Clearing offen_ lets the next show run oeffnen again.
    offen_ = false;
    QWidget::closeEvent(e);
}

void Spielbauer::keyPressEvent(QKeyEvent* e)
{
    // Form38: "Startseite" is the cancel button.
    if (art_.escapeBeendet && e->key() == Qt::Key_Escape && beenden_->isEnabled()) {
        beendenKlick();
        return;
    }
    // In Form48, with Beenden disabled, or for any other key, the event goes to the default
    // handling.
    QWidget::keyPressEvent(e);
}

void Spielbauer::spzahlenKlick()
{
    // A changed game stops here, before the modal pool editor opens.
    if (gewechselt())
        return;
    // The pool window runs modally; the cells are cleared and the pool is read back only after it
    // closes.
    platform::fensterModal(QStringLiteral("Form30"));
    if (!art_.euro)
        for (int i = 1; i <= hoechste_ && i < static_cast<int>(zah_.size()); ++i)
            zah_[i]->clear();
    const bool warVoll = option3_[volleKlasse()]->isChecked();
    option3_[volleKlasse()]->setChecked(true);
    if (!warVoll)
        klasseKlick(volleKlasse());
    laden();
    // Reading a pool of every number leaves the size of the old pool standing:
    // show the size (and stake) of the new one, as the class handling does.
    if (!art_.euro && n() >= hoechste_)
        klasseKlick(volleKlasse());
}

void Spielbauer::filterKlick()
{
    if (gewechselt())
        return;
    // Same guard as spzahlenKlick; nothing is reloaded afterwards.
    platform::fensterModal(QStringLiteral("Form33"));
}

} // namespace systems
