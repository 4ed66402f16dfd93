/*
 * Builds the text lines of a category's hits and runs one window's hit-list widgets.
 * TrefferTabelle collects hit records per category. trefferZeilen and suchZeilen turn them into
 * lines, with gaps counted through the period's zaehlerBis. Trefferliste fills List1 from those
 * lines. Its selection fills the number cells through zeileZeigen, and Enter or a double click
 * reaches gesamt. Each path that shows a hit or opens the browser first checks that the game the
 * list was set up for is still current.
 */
#include "stats/numbers/trefferliste.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "core/module1.h"
#include "core/routines.h"
#include "platform/fenster.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/zellenreihe.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>
#include <cmath>

namespace stats {

namespace {
// Returned by reference for a category with no hits, so it must outlive every caller.
const std::vector<int> kKeine;
// %1 is the background (white or star colour), %2 the digit colour.
const QString kTrefferZelle = QStringLiteral("QLabel { border: 1px solid #808080; border-radius: 12px; background: %1; "
                                      "color: %2; font-weight: bold; }");
const QString kWeiss = QStringLiteral("white");
} // namespace

void TrefferTabelle::erfassen(int kategorie, int satz)
{
    auto& v = treffer_[kategorie];
    // A draw hitting the same category more than once is stored once. This relies on records
    // arriving in ascending order.
    if (v.empty() || v.back() != satz)
        v.push_back(satz);
}

const std::vector<int>& TrefferTabelle::treffer(int kategorie) const
{
    auto it = treffer_.find(kategorie);
    return it == treffer_.end() ? kKeine : it->second;
}

QStringList trefferZeilen(const Periode& p, const std::vector<int>& treffer)
{
    QStringList zeilen;
    zeilen.reserve(static_cast<int>(treffer.size()) + 1);
    // Placeholder for the summary, filled in only once all gaps are known.
    zeilen.append(QString());
    const int m = static_cast<int>(treffer.size());
    if (m < 1 || p.zaehlerBis.empty())
        return zeilen;
    // zaehlerBis[r] is read as the count of selected draws up to record r. The index is clamped
    // into 0..zeitraumBis.
    auto zaehler = [&](int r) { return p.zaehlerBis[static_cast<std::size_t>(std::clamp(r, 0, p.zeitraumBis))]; };
    std::int64_t summe = 0;
    int vorher = 0;
    for (int i = 0; i < m; ++i) {
        const int h = treffer[static_cast<std::size_t>(i)];
        int luecke = zaehler(h) - zaehler(vorher);
        // Example: hits whose counts are 3 and 7 give gaps 3 − 0 − 1 = 2 and then 4. The mean is
        // 3, and the summary takes "since" from the count at the period's end minus 7.
        if (i == 0)
            --luecke;
        const QString datum = p.imZeitraum(h) ? p.satz(h).datumText() : QString();
        zeilen.append(datum + QStringLiteral("    +") + core::strZahl(luecke));
        summe += luecke;
        vorher = h;
    }
    const int seit = zaehler(p.zeitraumBis) - zaehler(vorher);
    // nearbyint under the default rounding mode rounds halves to even, so 2.5 becomes 2.
    const auto schnitt = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(summe) / m));
    zeilen[0] = core::strZahl(seit) + QStringLiteral(" >") + core::strZahl(schnitt);
    return zeilen;
}

QStringList suchZeilen(const Periode& p, const std::vector<int>& treffer)
{
    // Place of each selected draw in the selection, by record.
    QStringList zeilen;
    int vorher = 0;
    std::size_t k = 0;
    for (int h : treffer) {
        // A single forward pass: hits ascend, so k never moves back. platz is the 1-based place of
        // the first selected draw whose record is not below h. Places 4 and 9 give "+4" and "+5".
        while (k < p.gewaehlt.size() && p.gezogen(static_cast<int>(k) + 1).satz < h)
            ++k;
        const int platz = static_cast<int>(k) + 1;
        const QString datum = p.imZeitraum(h) ? p.satz(h).datumText() : QString();
        zeilen.append(datum + QStringLiteral("   +") + core::strZahl(platz - vorher));
        vorher = platz;
    }
    return zeilen;
}

Trefferliste::Trefferliste(QWidget* eltern, TrefferlistenArt art)
    : QObject(eltern), art_(std::move(art)), spielArt_(core::modul().spielArt)
{
    list1_ = new QListWidget(eltern);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setSortingEnabled(false);
    list1_->setMinimumWidth(170);
    // Lets eventFilter catch Enter in the list.
    list1_->installEventFilter(this);
    summe_ = platform::neuesLabel(eltern, art_.summe);
    label13_ = platform::neuesLabel(eltern, QStringLiteral("Label13"));
    zellenZeile_ = new QWidget(eltern);
    auto* reihe = new QHBoxLayout(zellenZeile_);
    reihe->setContentsMargins(0, 0, 0, 0);
    // The Joker variant needs six digit cells; otherwise cell 7 holds the extra number or star.
    const int anzahl = art_.joker ? 6 : 7;
    QList<QWidget*> zellen;
    for (int i = 1; i <= anzahl; ++i) {
        zellen_[i] = platform::neuesLabel(zellenZeile_, platform::indexName(art_.zellen, i));
        zellen_[i]->setFixedSize(28, 28);
        zellen_[i]->setAlignment(Qt::AlignCenter);
        zellen_[i]->setStyleSheet(kTrefferZelle.arg(kWeiss, QStringLiteral("black")));
        zellen << zellen_[i];
    }
    platform::zellenReiheBauen(reihe, zellen);
    if (!art_.joker)
        platform::zellenLueckeSetzen(reihe, spielArt_);
    connect(list1_, &QListWidget::currentRowChanged, this, [this](int j) {
        // currentRowChanged reports −1 when the list is cleared; that must not fill the cells.
        if (j >= 0)
            zeileZeigen(j);
    });
    connect(list1_, &QListWidget::itemDoubleClicked, this, [this] { gesamt(); });
}

QHBoxLayout* Trefferliste::nebeneinander(QWidget* darunter) const
{
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(list1_);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(summe_);
    rechts->addWidget(label13_);
    rechts->addWidget(zellenZeile_);
    if (darunter)
        rechts->addWidget(darunter, 0, Qt::AlignLeft);
    rechts->addStretch();
    zeile->addLayout(rechts);
    return zeile;
}

void Trefferliste::spielEinrichten(int spielArt)
{
    spielArt_ = spielArt;
    if (art_.joker)
        return;
    // The cast relies on the layout being the QHBoxLayout made in the constructor.
    platform::zellenLueckeSetzen(static_cast<QHBoxLayout*>(zellenZeile_->layout()), spielArt);
    for (int i = 1; i <= 7; ++i) {
        const bool stern = sternFeld(spielArt, i);
        zellen_[i]->setStyleSheet(kTrefferZelle.arg(stern ? platform::kSternGelb : kWeiss, QStringLiteral("black")));
        // Games without an extra number hide cell 7.
        zellen_[i]->setVisible(!(core::ohneExtra(spielArt) && i == 7));
    }
}

void Trefferliste::zellenLeeren()
{
    // Entry 0 is never set, and entry 7 stays null in the Joker variant.
    for (QLabel* z : zellen_)
        if (z)
            z->clear();
}

void Trefferliste::leeren()
{
    treffer_.clear();
    list1_->clear();
    label13_->clear();
    summe_->clear();
    zellenLeeren();
}

void Trefferliste::zeigen(const std::vector<int>& treffer)
{
    // With another game current, nothing, not even the old content, is cleared.
    if (!spielUnveraendert())
        return;
    leeren();
    if (treffer.empty()) {
        if (art_.fokusAuchLeer)
            list1_->setFocus();
        return;
    }
    const Periode& p = periode();
    treffer_ = treffer;
    QStringList zeilen;
    if (art_.zeilen == TrefferlistenArt::Suche) {
        zeilen = suchZeilen(p, treffer);
    } else {
        zeilen = trefferZeilen(p, treffer);
        // The summary line leaves the list and goes into the summary label.
        summe_->setText(zeilen.takeFirst());
    }
    list1_->addItems(zeilen);
    list1_->setFocus();
    // Selecting row 0 emits currentRowChanged, which fills the cells through zeileZeigen.
    list1_->setCurrentRow(0);
}

void Trefferliste::zeigenZeilen(const std::vector<int>& saetze, const QStringList& zeilen)
{
    leeren();
    treffer_ = saetze;
    list1_->addItems(zeilen);
    list1_->setFocus();
    if (!zeilen.isEmpty())
        list1_->setCurrentRow(0);
}

bool Trefferliste::spielUnveraendert() const
{
    return platform::spielUnveraendert(spielArt_);
}

void Trefferliste::zeileZeigen(int j)
{
    // The game is checked only for rows backed by a record. Other rows still update the position,
    // e.g. "3/10".
    if (j >= 0 && j < static_cast<int>(treffer_.size()) && !spielUnveraendert())
        return;
    const int anzahl = list1_->count();
    label13_->setText(core::strZahl(j + 1) + QLatin1Char('/') + core::strZahl(anzahl));
    if (j >= static_cast<int>(treffer_.size()))
        return;
    const Periode& p = periode();
    const int r = treffer_[static_cast<std::size_t>(j)];
    zellenLeeren();
    // A record outside the period leaves the cells empty and emits nothing.
    if (!p.imZeitraum(r))
        return;
    const PeriodenZiehung& z = p.satz(r);
    if (art_.joker) {
        const QString joker = z.jokerText();
        for (int i = 1; i <= 6; ++i)
            zellen_[i]->setText(joker.mid(i - 1, 1).trimmed());
    } else {
        for (int i = 1; i <= 7; ++i)
            if (i <= 6 || z.zahlen[i] != 0)
                zellen_[i]->setText(QString::number(z.zahlen[i]));
    }
    emit zeileGezeigt(r);
}

int Trefferliste::ausgewaehlterSatz() const
{
    const int j = list1_->currentRow();
    return j >= 0 && j < static_cast<int>(treffer_.size()) ? treffer_[static_cast<std::size_t>(j)] : 0;
}

void Trefferliste::gesamt()
{
    const int r = ausgewaehlterSatz();
    // The cheap checks come first, so an empty list or missing record returns without the game
    // check's message.
    if (list1_->count() == 0 || r < 1 || !spielUnveraendert())
        return;
    platform::ziehungZeigen(r);
}

bool Trefferliste::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == list1_ && ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            gesamt();
            // Consuming Enter keeps it from reaching the list or the dialog's default button.
            return true;
        }
    }
    return QObject::eventFilter(ziel, ereignis);
}

} // namespace stats
