#include "stats/numbers/statistikrahmen.h"

#include "core/module1.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/flaggen.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"
#include "platform/tastenhalten.h"
#include "stats/numbers/form12.h"
#include "stats/numbers/haeufigkeit.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace stats {

namespace {

// Whether object name `name` is `n`, or an element "n_i" of an array named so.
bool benannt(const QString& name, const QString& n)
{
    if (name == n)
        return true;
    bool index = false;
    if (name.startsWith(n + QLatin1Char('_')))
        name.mid(n.size() + 1).toInt(&index);
    return index;
}

// Whether key `k` would click button `b`.
bool tasteKlickt(const QAbstractButton* b, const QKeyEvent* k)
{
    const int t = k->key();
    if (t == Qt::Key_Space || t == Qt::Key_Select)
        return true;
    if (t == Qt::Key_Enter || t == Qt::Key_Return) {
        // Only a button that may be the window's default button takes Enter; others pass it on.
        const auto* p = qobject_cast<const QPushButton*>(b);
        return p && (p->autoDefault() || p->isDefault());
    }
    // An arrow on the chosen option of a group chooses its neighbour.
    const bool pfeil = t == Qt::Key_Left || t == Qt::Key_Right || t == Qt::Key_Up || t == Qt::Key_Down;
    const bool exklusiv = b->group() ? b->group()->exclusive() : b->autoExclusive();
    return pfeil && b->isCheckable() && b->isChecked() && exklusiv;
}

// Whether key `k` on a list would choose another line or open the line's draw.
bool tasteWaehlt(const QKeyEvent* k)
{
    if (platform::zeilenTaste(k->key()) || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Return)
        return true;
    // Typing searches the lines.
    return !k->text().isEmpty() && k->text().front().isPrint();
}

// Whether event `e` on `ziel` uses a guarded control: what would click a
// button, move a scroll bar or choose a line of a list. Scroll bars take no
// focus; what moves one all the same is set back before its value changes.
bool benutzt(QObject* ziel, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(ziel);
    if (!w)
        return false;
    // A list's mouse events arrive at its viewport.
    auto* liste = qobject_cast<QAbstractItemView*>(w->parentWidget());
    if (liste && liste->viewport() != w)
        liste = nullptr;
    if (!(liste ? liste : w)->isEnabled())
        return false;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (liste)
            return liste->indexAt(m->position().toPoint()).isValid();
        if (qobject_cast<QAbstractSlider*>(w))
            return m->button() == Qt::LeftButton || m->button() == Qt::MiddleButton;
        return qobject_cast<QAbstractButton*>(w) && m->button() == Qt::LeftButton;
    }
    case QEvent::Wheel:
    case QEvent::ContextMenu: // the scroll bar's menu moves it
        return qobject_cast<QAbstractSlider*>(w) != nullptr;
    case QEvent::Shortcut:
        return qobject_cast<QAbstractButton*>(w) != nullptr;
    case QEvent::KeyPress:
        if (const auto* b = qobject_cast<QAbstractButton*>(w))
            return tasteKlickt(b, static_cast<QKeyEvent*>(e));
        return qobject_cast<QAbstractItemView*>(w) && tasteWaehlt(static_cast<QKeyEvent*>(e));
    default:
        return false;
    }
}

} // namespace

// Keeps the controls that compute from acting while another game is current.
// The user's input is taken before it reaches a control, so nothing moves and
// no scroll bar starts its repeat; a scroll bar that moves all the same (its
// repeat already running, a call) is set back before its value changes.
class Spielwache : public QObject {
public:
    explicit Spielwache(Statistikrahmen* rahmen) : QObject(rahmen), rahmen_(rahmen)
    {
        platform::tastenVerfolgen();
        // Enter that the control in focus leaves to the window clicks the window's default button.
        rahmen->installEventFilter(this);
    }
    void bewachen(QWidget* w);

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    bool gewechselt() const { return core::modul().spielArt != rahmen_->spielArt(); }
    void schieberZurueck(QAbstractSlider* s);
    void melden();
    // The guarded button the window clicks on Enter (null when none is its default button).
    QPushButton* standardKnopf() const;

    Statistikrahmen* rahmen_;
    QSet<QWidget*> bewacht_;
    bool meldet_ = false;
    bool zurueck_ = false;
    int taste_ = 0; // the key whose press was taken last
};

void Spielwache::bewachen(QWidget* w)
{
    if (!w || bewacht_.contains(w))
        return;
    bewacht_.insert(w);
    w->installEventFilter(this);
    if (auto* liste = qobject_cast<QAbstractItemView*>(w))
        liste->viewport()->installEventFilter(this);
    if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
        // Emitted before the value follows the new position.
        connect(s, &QAbstractSlider::actionTriggered, this, [this, s] {
            if (gewechselt())
                schieberZurueck(s);
        });
        connect(s, &QAbstractSlider::sliderPressed, this, [this, s] {
            if (gewechselt())
                schieberZurueck(s);
        });
    }
}

bool Spielwache::eventFilter(QObject* ziel, QEvent* e)
{
    if (ziel == rahmen_) {
        if (!platform::enterGedrueckt(e))
            return false;
        ziel = standardKnopf();
        if (!ziel)
            return false;
    }
    if (!benutzt(ziel, e) || !gewechselt())
        return false;
    if (e->type() == QEvent::KeyPress) {
        // A held key repeats its press: the repeats belong to the use its first
        // press made, which has had its message. Whether Qt marks them as
        // repeated depends on the load of the machine.
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == taste_ && platform::tasteWiederholt(k))
            return true;
        taste_ = k->key();
    } else {
        taste_ = 0;
    }
    melden();
    return true;
}

QPushButton* Spielwache::standardKnopf() const
{
    for (QWidget* w : bewacht_)
        if (auto* p = qobject_cast<QPushButton*>(w); p && p->isDefault() && p->isVisible())
            return p;
    return nullptr;
}

void Spielwache::schieberZurueck(QAbstractSlider* s)
{
    if (zurueck_)
        return;
    zurueck_ = true;
    {
        const QSignalBlocker still(s);
        s->setSliderPosition(s->value());
        // The message box takes the mouse: the press ends here, so the bar's
        // repeat stops and a drag of its thumb goes no further.
        QMouseEvent los(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(s, &los);
    }
    zurueck_ = false;
    melden();
}

void Spielwache::melden()
{
    // One box for one use: what reaches a guarded control while it is open belongs to that use.
    if (meldet_)
        return;
    meldet_ = true;
    platform::spielGewechseltMelden(rahmen_->spielArt());
    meldet_ = false;
}

QScrollBar* schieberAnlegen(QWidget* eltern, const QString& name)
{
    auto* s = new QScrollBar(Qt::Horizontal, eltern);
    s->setObjectName(name);
    return s;
}

Statistikrahmen::Statistikrahmen(const QString& name, QWidget* parent) : platform::Dialog(parent), art_(rahmenArt(name))
{
    setObjectName(art_.name);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* haupt = new QVBoxLayout(this);
    frame1_ = new QGroupBox(art_.titel, this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    haupt->addWidget(frame1_);
    auto* innen = new QVBoxLayout(frame1_);
    inhalt_ = new QVBoxLayout;
    innen->addLayout(inhalt_);

    if (art_.gitter) {
        gitterWidget_ = new QWidget(frame1_);
        gitter_ = new QGridLayout(gitterWidget_);
        gitter_->setSpacing(3);
        for (int i = 1; i <= core::kGroessteZahl; ++i) {
            auto* z = new QFrame(gitterWidget_);
            z->setObjectName(indexName("Shape1", i));
            z->setFrameShape(QFrame::Box);
            z->setAutoFillBackground(true);
            auto* reihe = new QHBoxLayout(z);
            reihe->setContentsMargins(3, 1, 3, 1);
            zahl_[i] = platform::neuesLabel(z, indexName("Zahl", i));
            zahl_[i]->setMinimumWidth(20);
            zahl_[i]->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
            ist_[i] = platform::neuesLabel(z, indexName("ist", i));
            ist_[i]->setMinimumWidth(56);
            ist_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            reihe->addWidget(zahl_[i]);
            reihe->addWidget(ist_[i]);
            zelle_[i] = z;
            gitter_->addWidget(z, (i - 1) % art_.gitterZeilen, (i - 1) / art_.gitterZeilen);
        }
        innen->addWidget(gitterWidget_);
    }

    steuer_ = new QHBoxLayout;
    innen->addLayout(steuer_);
    if (art_.mitZZ) {
        zzBox_ = new QCheckBox(frame1_);
        zzBox_->setObjectName(art_.zzBox);
        zzLabel_ = platform::neuesLabel(frame1_, art_.zzLabel, QStringLiteral("mit  ZZ"));
        steuer_->addWidget(zzBox_);
        steuer_->addWidget(zzLabel_);
        connect(zzBox_, &QCheckBox::clicked, this, [this] { leer(); });
    }
    if (art_.umschalter && !art_.umschalterSelbst) {
        auto* ordnung = platform::neuesLabel(frame1_, art_.ordnungsLabel);
        ordnung->setMinimumWidth(90);
        if (zzLabel_)
            steuer_->addSpacing(24); // the order label would read as part of "mit  ZZ"
        umschalterUebernehmen(ordnung, platform::neuerKnopf(frame1_, QStringLiteral("numerisch"), art_.designText));
        steuer_->addWidget(ordnung_);
        steuer_->addWidget(numerisch_);
    }
    if (art_.okKnopf) {
        ok_ = platform::neuerKnopf(frame1_, QStringLiteral("ok"), QStringLiteral("OK"));
        steuer_->addWidget(ok_);
        connect(ok_, &QPushButton::clicked, this, [this] {
            if (spielUnveraendert())
                okKlick();
        });
    }
    if (art_.vorschlag) {
        vorschl_ = platform::neuerKnopf(frame1_, QStringLiteral("vorschl"), QStringLiteral("speichern"));
        vorschl_->setEnabled(false);
        if (art_.vorschlagTipp)
            vorschl_->setToolTip(QStringLiteral("Vorschlag im Filter eintragen"));
        steuer_->addWidget(vorschl_);
        connect(vorschl_, &QPushButton::clicked, this, [this] { vorschlKlick(); });
    }
    if (art_.warteLabel) {
        warte_ = platform::neuesLabel(frame1_, art_.warteName, art_.warteText);
        warte_->setVisible(false);
        if (art_.warteVorne)
            steuer_->insertWidget(0, warte_);
        else
            steuer_->addWidget(warte_);
    }
    if (art_.fortschritt) {
        fortschritt_ = new QProgressBar(frame1_);
        fortschritt_->setObjectName(QStringLiteral("ProgressBar1"));
        if (!art_.nullProzent.isEmpty())
            steuer_->addWidget(platform::neuesLabel(frame1_, art_.nullProzent, QStringLiteral("0%")));
        steuer_->addWidget(fortschritt_);
        if (!art_.hundertProzent.isEmpty())
            steuer_->addWidget(platform::neuesLabel(frame1_, art_.hundertProzent, QStringLiteral("100%")));
    }
    if (art_.diagramm) {
        diagramm_ = platform::neuerKnopf(frame1_, QStringLiteral("Diagramm"), QStringLiteral("Diagramm"));
        diagramm_->setEnabled(false);
        steuer_->addWidget(diagramm_);
        connect(diagramm_, &QPushButton::clicked, this, [this] { diagrammKlick(); });
    }
    steuer_->addStretch();

    // Period labels, flags and the frame's buttons.
    auto* unten = new QHBoxLayout;
    zeitraum_ = platform::neuesLabel(this, art_.zeitraumLabel);
    auswahl_ = platform::neuesLabel(this, art_.auswahlLabel);
    anzahl_ = platform::neuesLabel(this, art_.anzahlLabel);
    if (art_.anzahlTipp)
        anzahl_->setToolTip(QStringLiteral("Anzahl der Ziehungen"));
    unten->addWidget(zeitraum_);
    unten->addSpacing(12);
    unten->addWidget(auswahl_);
    unten->addSpacing(12);
    if (art_.anzahlZeigen) {
        unten->addWidget(new QLabel(QStringLiteral("Ziehungen:"), this));
        unten->addWidget(anzahl_);
    } else {
        anzahl_->setVisible(false);
    }
    unten->addStretch();
    const platform::Flaggen flaggen = platform::flaggenAnlegen(this, QSize(36, 24));
    flaggeAt_ = flaggen.oesterreich;
    flaggeEu_ = flaggen.europa;
    unten->addWidget(flaggeAt_);
    unten->addWidget(flaggeEu_);
    if (art_.zeitraumKnopf) {
        zeitraumKnopf_ = platform::neuerKnopf(this, QStringLiteral("Zeitraum"), QStringLiteral("Zeitraum"));
        unten->addWidget(zeitraumKnopf_);
        connect(zeitraumKnopf_, &QPushButton::clicked, this, [this] { zeitraumKlick(); });
    }
    auto* anl = platform::neuerKnopf(this, QStringLiteral("Anl"), QStringLiteral("?"));
    unten->addWidget(anl);
    connect(anl, &QPushButton::clicked, this, [this] { platform::hilfeOnline(art_.hilfe); });
    beenden_ = platform::neuerKnopf(this, QStringLiteral("beenden"), art_.beendenText);
    unten->addWidget(beenden_);
    connect(beenden_, &QPushButton::clicked, this, &QWidget::close);
    haupt->addLayout(unten);
    fuss_ = platform::neuesLabel(this, QStringLiteral("Label100"));
    haupt->addWidget(fuss_);

    laden();
}

void Statistikrahmen::showEvent(QShowEvent* e)
{
    if (!wache_)
        wache_ = new Spielwache(this);
    if (numerisch_)
        wache_->bewachen(numerisch_);
    if (zzBox_)
        wache_->bewachen(zzBox_);
    if (liste_)
        wache_->bewachen(liste_->liste());
    for (const QString& name : art_.rechnend)
        for (QWidget* w : steuerungenNamens(name))
            wache_->bewachen(w);
    platform::Dialog::showEvent(e);
}

QList<QWidget*> Statistikrahmen::steuerungenNamens(const QString& name) const
{
    QList<QWidget*> steuerungen;
    for (QWidget* w : findChildren<QWidget*>())
        if (benannt(w->objectName(), name))
            steuerungen << w;
    return steuerungen;
}

void Statistikrahmen::laden()
{
    const core::Module1& m = core::modul();
    spielArt_ = m.spielArt;
    hoechste_ = std::clamp(m.hoechsteZahl(), 0, core::kGroessteZahl);
    setWindowTitle(platform::fensterTitel(QStringLiteral("ZIFFERON   [Statistik]")));
    zeitraumLabelsSetzen();
    fuss_->setText(core::fussText());
    platform::flaggeZeigen({flaggeAt_, flaggeEu_}, spielArt_);
    if (gitter_)
        gitterZellenZeigen();
    if (liste_)
        liste_->spielEinrichten(spielArt_);
    if (zzBox_) {
        zzBox_->setChecked(false);
        zzBox_->setVisible(core::hatZusatzzahl(spielArt_));
        zzLabel_->setVisible(core::hatZusatzzahl(spielArt_));
    }
}

QGroupBox* Statistikrahmen::neueGruppe(const QString& name, const QString& titel)
{
    auto* g = new QGroupBox(titel, frame1_);
    g->setObjectName(name);
    return g;
}

QWidget* Statistikrahmen::leererPlatz(QBoxLayout* zeile, const QString& name)
{
    auto* w = new QWidget(frame1_);
    w->setObjectName(name);
    zeile->addWidget(w);
    return w;
}

Trefferliste* Statistikrahmen::trefferlisteAnlegen(const TrefferlistenArt& art)
{
    liste_ = new Trefferliste(frame1_, art);
    liste_->spielEinrichten(spielArt_);
    return liste_;
}

void Statistikrahmen::gesamt()
{
    if (liste_)
        liste_->gesamt();
}

void Statistikrahmen::zeitraumLabelsSetzen()
{
    const core::Module1& m = core::modul();
    zeitraum_->setText(m.zeitraumText);
    auswahl_->setText(m.auswahlText);
    anzahl_->setText(QString::number(m.anzahlAusgewaehlt()));
}

void Statistikrahmen::gitterZellenZeigen()
{
    for (int i = 1; i <= core::kGroessteZahl; ++i)
        zelle_[i]->setVisible(i <= hoechste_);
}

bool Statistikrahmen::spielUnveraendert()
{
    return platform::spielUnveraendert(spielArt_);
}

const Periode* Statistikrahmen::rechnenVorbereiten()
{
    if (!spielUnveraendert())
        return nullptr;
    zeitraumLabelsSetzen();
    return &periode();
}

void Statistikrahmen::berechnet()
{
    zustandSetzen(Berechnet);
}

void Statistikrahmen::leerRahmen()
{
    zustandSetzen(Geleert);
}

void Statistikrahmen::zustandSetzen(Zustand z)
{
    // ok offers a computation, speichern the result of one.
    if (ok_)
        ok_->setEnabled(z != Berechnet);
    if (vorschl_)
        vorschl_->setEnabled(z == Berechnet);
    zustand_ = z;
}

void Statistikrahmen::beschaeftigt(bool an)
{
    platform::sanduhr(an ? 1 : 2);
    if (warte_) {
        warte_->setVisible(an);
        if (an)
            warte_->repaint();
    }
}

bool Statistikrahmen::mitZZ() const
{
    return zzBox_ && core::hatZusatzzahl(spielArt_) && zzBox_->isChecked();
}

int Statistikrahmen::umschalten()
{
    // The computation that follows refuses another game; the captions stay.
    if (core::modul().spielArt != spielArt_)
        return art_.ersterModus;
    return ordnungWechseln();
}

int Statistikrahmen::ordnungWechseln()
{
    if (knopfZeigtErsten_) {
        knopfZeigtErsten_ = false;
        numerisch_->setText(art_.zweiterText);
        ordnungSetzen(art_.ersterText);
        return art_.ersterModus;
    }
    knopfZeigtErsten_ = true;
    numerisch_->setText(art_.ersterText);
    ordnungSetzen(art_.zweiterText);
    return art_.zweiterModus;
}

void Statistikrahmen::umschalterZuruecksetzen()
{
    knopfZeigtErsten_ = art_.designText == art_.ersterText;
    numerisch_->setText(art_.designText);
    ordnungSetzen(art_.ersterText);
}

void Statistikrahmen::umschalterUebernehmen(QLabel* ordnung, QPushButton* knopf)
{
    ordnung_ = ordnung;
    numerisch_ = knopf;
    knopfZeigtErsten_ = art_.designText == art_.ersterText;
}

void Statistikrahmen::ordnungSetzen(const QString& text)
{
    ordnung_->setText(text);
    ordnungErster_ = text == art_.ersterText;
}

void Statistikrahmen::zelleSetzen(int i, const QString& nummer, const QString& wert)
{
    zahl_[static_cast<std::size_t>(i)]->setText(nummer);
    ist_[static_cast<std::size_t>(i)]->setText(wert);
    zahlWert_[static_cast<std::size_t>(i)] = wertAusText(nummer);
    istWert_[static_cast<std::size_t>(i)] = wertAusText(wert);
}

void Statistikrahmen::gitterLeeren(int bis)
{
    for (int i = 1; i <= std::min(bis, core::kGroessteZahl); ++i) {
        zahl_[static_cast<std::size_t>(i)]->clear();
        ist_[static_cast<std::size_t>(i)]->clear();
        zahlWert_[static_cast<std::size_t>(i)] = 0;
        istWert_[static_cast<std::size_t>(i)] = 0;
    }
}

void Statistikrahmen::zeitraumKlick()
{
    if (!spielUnveraendert())
        return;
    leer();
    platform::fensterModal(QStringLiteral("Form4"));
    zeitraumLabelsSetzen();
    nachZeitraum();
}

void Statistikrahmen::vorschlKlick()
{
    vorschl_->setEnabled(false);
    // The results belong to the game they were computed for; another game's filter set stays as it is.
    if (!spielUnveraendert())
        return;
    pool::FilterTexte werte = vorschlagTexte();
    if (pool::filterUebernehmen(werte, spielArt_))
        zustand_ = Gespeichert;
}

void Statistikrahmen::diagrammKlick()
{
    // The chart takes its width from the current game.
    if (!spielUnveraendert())
        return;
    const int max = hoechste_;
    std::vector<int> zahlen(zahlWert_.begin(), zahlWert_.begin() + max + 1);
    std::vector<int> werte(istWert_.begin(), istWert_.begin() + max + 1);
    zahlen[0] = werte[0] = 0;
    diagrammZeigen(this, zahlen, werte);
}

} // namespace stats
