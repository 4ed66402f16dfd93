#pragma once
// Small pieces the period, test, tip and quota windows build their controls from.
#include "core/format.h"
#include "core/module1.h"
#include "core/routines.h"
#include "core/spieldatei.h"
#include "evaluation/auswertung.h"
#include "evaluation/periode.h"
#include "platform/listen.h"
#include "platform/meldung.h"
#include "platform/schleife.h"
#include "platform/steuerelemente.h"
#include "pool/zahlenpool.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace evaluation::teile {

inline QLabel* wertLabel(QWidget* eltern, const QString& name, int breite = 100)
{
    QLabel* l = platform::neuesLabel(eltern, name);
    l->setMinimumWidth(breite);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

// The shade of the EuroMillionen stars and the Traumzahl.
inline const QString kSternFarbe = QStringLiteral("background-color: %1; color: black;").arg(platform::kSternGelb);

// The fixed-width font of the result lists, whose columns line up under their heading.
inline QFont festeSchrift()
{
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fest.setFamily(QStringLiteral("Courier"));
    fest.setStyleHint(QFont::TypeWriter);
    return fest;
}

inline void farbe(QLabel* l, bool rot)
{
    l->setStyleSheet(rot ? QStringLiteral("color: red;") : QStringLiteral("color: black;"));
}

// Opens the game a list entry names and shows its tips and the betrag of one
// draw. A game that cannot be opened clears both and says why: no betrag then.
inline std::optional<std::int64_t> spielOeffnen(core::SpielDatei& spiel, int spielArt, const QString& eintrag,
                                                QLabel* tipps, QLabel* einsatz)
{
    QString fehler;
    if (!spiel.oeffnen(core::spielDateiPfad(eintrag), &fehler)) {
        tipps->clear();
        einsatz->clear();
        platform::meldung(platform::Error, fehler);
        return std::nullopt;
    }
    auto& m = core::modul();
    std::int64_t cent = preisCent(m.tippPreis);
    if (const int aufpreis = core::aufpreisSatz(spielArt)) // Lotto Plus: its surcharge on the 6 aus 45 price
        cent += preisCent(m.parameterLesen(aufpreis).value1);
    const qint64 anzahl = spiel.anzahl();
    const std::int64_t betrag = einsatzCent(anzahl, cent);
    tipps->setText(core::formatMaske(static_cast<std::int64_t>(anzahl), QStringLiteral("##,###,### ")));
    einsatz->setText(core::formatMaske(static_cast<double>(betrag) / 100.0, QStringLiteral("##,###,##0.00 ")));
    return betrag;
}

// Closes the open game and opens the one listed at `zeile` as the current entry;
// `eintrag` names it once it is open. No entry there: nothing open, no stake.
inline std::optional<std::int64_t> spielOeffnen(QListWidget* liste, int zeile, core::SpielDatei& spiel,
                                                QString& eintrag, int spielArt, QLabel* tipps, QLabel* einsatz)
{
    spiel.schliessen();
    eintrag.clear();
    QListWidgetItem* item = liste->item(zeile);
    if (!item)
        return std::nullopt;
    liste->setCurrentRow(zeile);
    const QString text = item->text();
    const std::optional<std::int64_t> betrag = spielOeffnen(spiel, spielArt, text, tipps, einsatz);
    if (betrag)
        eintrag = text;
    return betrag;
}

// The file prefixes of the saved games a game's evaluation windows choose between:
// its own ("AT_") and those of its Lotto Plus games ("LP_"); empty for a game without.
inline std::array<QString, 2> atLpPraefixe(int spielArt)
{
    std::array<QString, 2> praefixe;
    if (const core::GameProfile* plus = core::profil(core::plusSpielVon(spielArt))) {
        praefixe[0] = QLatin1String(core::profil(spielArt)->filePrefix);
        praefixe[1] = QLatin1String(plus->filePrefix);
    }
    return praefixe;
}

// The choice between the "AT_" and "LP_" games of 6 aus 45 (atLpPraefixe): two
// buttons around their caption, the list refilled with the chosen kind. Names:
// the frame, the two buttons, the caption.
inline QWidget* atLpWahl(QWidget* eltern, int spielArt, const std::array<const char*, 4>& namen, QRadioButton*& at,
                         QRadioButton*& lp, const std::function<void(const QString&)>& fuellen)
{
    auto* wahl = new QWidget(eltern);
    wahl->setObjectName(QString::fromLatin1(namen[0]));
    auto* w = new QHBoxLayout(wahl);
    at = platform::neueWahl(wahl, QString::fromLatin1(namen[1]));
    at->setChecked(true);
    lp = platform::neueWahl(wahl, QString::fromLatin1(namen[2]));
    w->addWidget(at);
    w->addWidget(platform::neuesLabel(wahl, QString::fromLatin1(namen[3]), QStringLiteral("AT  Spiel laden  PL")));
    w->addWidget(lp);
    const std::array<QString, 2> praefixe = atLpPraefixe(spielArt);
    QObject::connect(at, &QRadioButton::clicked, eltern, [fuellen, p = praefixe[0]] { fuellen(p); });
    QObject::connect(lp, &QRadioButton::clicked, eltern, [fuellen, p = praefixe[1]] { fuellen(p); });
    return wahl;
}

// The saved games of a window (their keys go to `filter`) and under them the
// tips and stake of the chosen one, the stake with "Euro" when `euroName` is set.
struct SpielKasten {
    QListWidget* liste = nullptr;
    QLabel* tipps = nullptr;
    QLabel* einsatz = nullptr;

    // The saved games whose names start with `praefix`, none chosen yet.
    void fuellen(const QString& praefix) const
    {
        liste->clear();
        tipps->clear();
        einsatz->clear();
        liste->addItems(pool::gespeicherteSpiele(core::modul().programmOrdner, praefix));
    }
};
inline SpielKasten spielKasten(QWidget* kasten, QBoxLayout* innen, QObject* filter, const QString& listenName,
                               const QString& tippsName, const QString& euroName = QString())
{
    SpielKasten k;
    k.liste = new QListWidget(kasten);
    k.liste->setObjectName(listenName);
    k.liste->installEventFilter(filter);
    innen->addWidget(k.liste);
    auto* zahlen = new QGridLayout;
    k.tipps = wertLabel(kasten, tippsName);
    k.einsatz = wertLabel(kasten, QStringLiteral("Label18"));
    zahlen->addWidget(k.tipps, 0, 0);
    zahlen->addWidget(platform::neuesLabel(kasten, QStringLiteral("Label19"), QStringLiteral("Tipps")), 0, 1);
    zahlen->addWidget(k.einsatz, 1, 0);
    zahlen->addWidget(platform::neuesLabel(kasten, QStringLiteral("Label20"), QStringLiteral("Einsatz")), 1, 1);
    if (!euroName.isEmpty())
        zahlen->addWidget(platform::neuesLabel(kasten, euroName, QStringLiteral("Euro")), 1, 2);
    innen->addLayout(zahlen);
    return k;
}

// The period a window walks: its span, its choice and how many draws it has.
struct PeriodenZeile {
    QLabel* zeitraum = nullptr;
    QLabel* auswahl = nullptr;
    QLabel* anzahl = nullptr;

    void zeigen() const
    {
        auto& m = core::modul();
        zeitraum->setText(m.zeitraumText);
        auswahl->setText(m.auswahlText);
        anzahl->setText(QString::number(m.anzahlAusgewaehlt()));
    }
};
// The period in a row of its own: "Label2", "Label12_0" and `anzahlName`.
inline PeriodenZeile periodenZeile(QWidget* fenster, QBoxLayout* haupt, const QString& anzahlName)
{
    auto* zeile = new QHBoxLayout;
    haupt->addLayout(zeile);
    PeriodenZeile p{platform::neuesLabel(fenster, QStringLiteral("Label2")),
                    platform::neuesLabel(fenster, QStringLiteral("Label12_0")),
                    platform::neuesLabel(fenster, anzahlName)};
    zeile->addWidget(p.zeitraum);
    zeile->addWidget(p.auswahl);
    zeile->addWidget(p.anzahl);
    zeile->addStretch();
    return p;
}

// The progress row of a window: "0%" (`nullName`), the bar, "100%". The row
// is returned for what a window shows beside it.
inline QHBoxLayout* fortschrittZeile(QWidget* fenster, QBoxLayout* haupt, const QString& nullName, QProgressBar*& balken)
{
    auto* fort = new QHBoxLayout;
    haupt->addLayout(fort);
    fort->addWidget(platform::neuesLabel(fenster, nullName, QStringLiteral("0%")));
    balken = new QProgressBar(fenster);
    balken->setObjectName(QStringLiteral("ProgressBar1"));
    balken->setTextVisible(false);
    fort->addWidget(balken, 1);
    fort->addWidget(platform::neuesLabel(fenster, QStringLiteral("Label17"), QStringLiteral("100%")));
    return fort;
}

// The row under a period window: "Zeitraum" left, help and "Startseite" right,
// the footer below. "Zeitraum" calls `beiZeitraum`, the help shows `thema`,
// "Startseite" closes the window.
inline void periodenKnoepfe(QWidget* fenster, QBoxLayout* haupt, const QString& thema,
                            const std::function<void()>& beiZeitraum, QPushButton*& zeitraum, QPushButton*& beenden)
{
    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    zeitraum = platform::neuerKnopf(fenster, QStringLiteral("Zeitraum"), QStringLiteral("Zeitraum"));
    auto* anl = platform::neuerKnopf(fenster, QStringLiteral("Anl"), QStringLiteral("?"));
    beenden = platform::neuerKnopf(fenster, QStringLiteral("beenden"), QStringLiteral("Startseite"));
    knoepfe->addWidget(zeitraum);
    knoepfe->addStretch();
    knoepfe->addWidget(anl);
    knoepfe->addWidget(beenden);
    haupt->addWidget(platform::neuesLabel(fenster, QStringLiteral("Label100"), core::fussText()));
    QObject::connect(anl, &QPushButton::clicked, fenster, [thema] { platform::hilfeOnline(thema); });
    QObject::connect(beenden, &QPushButton::clicked, fenster, &QWidget::close);
    QObject::connect(zeitraum, &QPushButton::clicked, fenster, beiZeitraum);
}

// The start of a run on the open game: the draws of the selected period and the
// game's tips, loaded while `schleife` keeps the windows painting. A game that
// cannot be read ends the wait and is closed; `zurueck` puts the window back
// before the reason shows. False then.
inline bool laufLaden(std::unique_ptr<platform::LangeSchleife>& schleife, core::SpielDatei& spiel, int spielArt,
                      std::vector<PeriodenZiehung>& ziehungen, TippListe& tipps, const std::function<void()>& zurueck)
{
    schleife = std::make_unique<platform::LangeSchleife>();
    schleife->aktualisieren();
    auto& m = core::modul();
    ziehungen = periodenZiehungen(m.ausgewaehlteZiehungen(m.ziehungsAuswahl));
    QString fehler;
    if (tippsLaden(spiel, spielArt, !alleEinfach(spielArt, ziehungen), tipps, &fehler))
        return true;
    schleife.reset();
    spiel.schliessen();
    zurueck();
    platform::meldung(platform::Error, fehler);
    return false;
}

// How a game list runs its game: a press chooses it (the release after a double
// click would otherwise clear the run's results), and so does a key that moves
// the highlight; a double click or Enter runs
// it, choosing first the entry that is not the open game (none before a click,
// none after a run). `spiel` is the window's game, `eintrag` the entry it was
// opened from; both live as long as the window.
struct SpielListe {
    QListWidget* liste = nullptr;
    const core::SpielDatei* spiel = nullptr;
    const QString* eintrag = nullptr;
    std::function<void(int)> waehlen;
    std::function<void()> starten;

    // Whether the game of the entry `text` is the open one.
    bool offen(const QString& text) const { return spiel->offen() && *eintrag == text; }

    void verbinden(QObject* fenster) const
    {
        const SpielListe l = *this;
        platform::beiListenKlick(liste, fenster, l.waehlen, platform::ListenMaus::Druck);
        QObject::connect(liste, &QListWidget::itemDoubleClicked, fenster, [l](QListWidgetItem* i) {
            if (!l.offen(i->text()))
                l.waehlen(l.liste->row(i));
            l.starten();
        });
    }

    // Enter on the list; an empty list does nothing.
    void enter() const
    {
        if (liste->count() == 0)
            return;
        if (liste->currentRow() < 0)
            liste->setCurrentRow(0);
        if (!offen(liste->currentItem()->text()))
            waehlen(liste->currentRow());
        starten();
    }
};

} // namespace evaluation::teile
