#include "draws/form45.h"

#include "core/datum.h"
#include "core/module1.h"
#include "core/records.h"
#include "core/routines.h"
#include "draws/downloadpruefung.h"
#include "draws/netzabruf.h"
#include "draws/spielbilder.h"
#include "platform/flaggen.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/schleife.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace draws {

const QString kDownloadFehler = QStringLiteral("Download nicht erfolgreich                       ");

namespace {

constexpr qint64 kMaxZiehungsBytes = 32767LL * core::kDrawRecordLaenge;
constexpr qint64 kMaxTrefferBytes = 32767LL * core::kWinnersRecordLaenge;

} // namespace

Form45::Form45()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ZIFFERON   [Ziehungsdaten aktualisieren]"));
    auto& m = core::modul();
    spielArt_ = m.spielArt;

    auto* haupt = new QVBoxLayout(this);
    auto* kopf = new QHBoxLayout;
    haupt->addLayout(kopf);
    const platform::Flaggen flaggen = platform::flaggenAnlegen(this, QSize(40, 24));
    platform::flaggeZeigen(flaggen, spielArt_);
    label4_ = platform::neuesLabel(this, QStringLiteral("Label4"), m.spielTitel.mid(12));
    spielName_ = m.spielTitel.mid(12);
    label4_->setStyleSheet(QStringLiteral("QLabel { font-size: 14pt; font-weight: bold; }"));
    kopf->addWidget(flaggen.europa);
    kopf->addWidget(flaggen.oesterreich);
    kopf->addWidget(label4_);
    kopf->addStretch();

    auto* daten = new QGridLayout;
    haupt->addLayout(daten);
    label3_3_ = platform::neuesLabel(this, QStringLiteral("Label3_3"));
    label3_4_ = platform::neuesLabel(this, QStringLiteral("Label3_4"));
    daten->addWidget(platform::neuesLabel(this, QStringLiteral("Label5"), QStringLiteral("letzte Eingabe:")), 0, 0);
    daten->addWidget(label3_3_, 0, 1);
    daten->addWidget(platform::neuesLabel(this, QStringLiteral("Label3_5"), QStringLiteral("verfügbar bis:")), 1, 0);
    daten->addWidget(label3_4_, 1, 1);

    auto* knoepfe = new QHBoxLayout;
    haupt->addLayout(knoepfe);
    aktualisieren_ = new QPushButton(QStringLiteral("aktualisieren"), this);
    aktualisieren_->setObjectName(QStringLiteral("aktualisieren"));
    aktualisieren_->setEnabled(false);
    auto* ok = new QPushButton(QStringLiteral("Startmenü"), this);
    ok->setObjectName(QStringLiteral("OK"));
    knoepfe->addWidget(aktualisieren_);
    knoepfe->addWidget(ok);
    haupt->addWidget(platform::neuesLabel(this, QStringLiteral("Label1"), QStringLiteral("Ziehungsdaten ohne Gewähr")));

    lokalZeigen(QString());

    connect(aktualisieren_, &QPushButton::clicked, this, [this] { aktualisierenKlick(); });
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void Form45::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!geladen_)
        QTimer::singleShot(0, this, [this] { laden(); });
}

bool Form45::event(QEvent* e)
{
    // The labels stay with the game the window was opened for.
    if (e->type() == QEvent::WindowActivate && core::modul().spielArt == spielArt_) {
        lokalZeigen(nachDatum_);
        // Judged against the server's copy the probe found, not fetched again.
        if (serverBekannt_)
            aktualisieren_->setEnabled(aktualisierungAnbieten(lokalStand(), server_));
    }
    return QWidget::event(e);
}

QDate Form45::lokalLetzte() const
{
    auto& m = core::modul();
    const int n = m.anzahlZiehungen();
    if (n < 1)
        return {};
    return core::datumAusKurz(QString::fromLatin1(core::ziehungsFeld::datumVon(m.ziehungen.lesen(n))));
}

void Form45::laden()
{
    if (geladen_)
        return;
    geladen_ = true;
    auto& m = core::modul();
    basis_ = m.serverBaseAddress();
    const QUrl adresse = serverDateiAdresse(basis_, dateiNameVon(m.ziehungsDatei));
    if (!adresse.isValid()) {
        label3_4_->setText(QStringLiteral("keine gültige Serveradresse"));
        return;
    }
    label3_4_->setText(QStringLiteral("wird abgefragt ..."));
    Abruf probe;
    {
        platform::LangeSchleife warten; // hourglass; the windows keep painting, input waits
        probe = abrufen(adresse, kMaxZiehungsBytes);
    }
    const DownloadPruefung p = probe.gut ? ziehungenPruefen(spielArt_, probe.daten) : DownloadPruefung{};
    if (!p.gut) {
        label3_4_->setText(QStringLiteral("nicht verfügbar"));
        aktualisieren_->setEnabled(false);
        // The server answers but has no draws of this game: most often a wrong address.
        if (probe.status == 404 || probe.status == 410)
            platform::meldung(platform::Information,
                              QStringLiteral("Der Server hat keine Ziehungen für %1: die Datei \"%2\" gibt es dort "
                                             "nicht (HTTP-Status %3).\nBitte prüfen Sie die Serveradresse unter "
                                             "Info - Hinweis. ")
                                  .arg(m.spielTitel.mid(12), dateiNameVon(m.ziehungsDatei))
                                  .arg(probe.status));
        return;
    }
    label3_4_->setText(core::datumLang(p.letztesDatum));
    // The winners count stays 0 (nothing more to offer) unless the server's winners are fetched below.
    server_ = {p.letztesDatum, p.ziehungen, 0};
    if (p.letztesDatum == lokalLetzte() && lokalTreffer() < m.anzahlZiehungen()) {
        // The same last draw, but winners missing locally (an update cut short
        // after the draws file): offered when the server has more of them.
        Abruf t;
        {
            platform::LangeSchleife warten;
            t = abrufen(serverDateiAdresse(basis_, dateiNameVon(m.trefferDatei)), kMaxTrefferBytes);
        }
        if (t.gut && dateienPruefen(spielArt_, probe.daten, t.daten).gut)
            server_ = serverStand(p, t.daten);
    }
    serverBekannt_ = true;
    aktualisieren_->setEnabled(aktualisierungAnbieten(lokalStand(), server_));
}

void Form45::lokalZeigen(const QString& nachDatum)
{
    nachDatum_ = nachDatum;
    // A closed draws file shows no draw: not "keine" while the draws are on disk.
    const QDate lokal = lokalLetzte();
    const bool zu = !core::modul().ziehungen.offen();
    label3_3_->setText(lokal.isValid() ? core::datumLang(lokal) + nachDatum
                       : zu            ? QStringLiteral("Ziehungsdatei nicht geöffnet")
                                       : QStringLiteral("keine"));
}

int Form45::lokalTreffer() const
{
    return core::modul().treffer.anzahl();
}

DatenStand Form45::lokalStand() const
{
    return {lokalLetzte(), core::modul().anzahlZiehungen(), lokalTreffer()};
}

DatenStand Form45::serverStand(const DownloadPruefung& ziehungen, const QByteArray& treffer)
{
    return {ziehungen.letztesDatum, ziehungen.ziehungen, static_cast<int>(treffer.size() / core::kWinnersRecordLaenge)};
}

void Form45::aktualisierenKlick()
{
    auto& m = core::modul();
    if (platform::spielGewechseltMelden(spielArt_))
        return;
    // A closed file reads as empty and would make any copy look newer than the
    // draws on disk: nothing is replaced until the program has opened both again.
    if (const QString zu = m.dateienNichtOffen(); !zu.isEmpty()) {
        platform::nichtGespeichert(kDownloadFehler, zu);
        return;
    }
    const QUrl zAdresse = serverDateiAdresse(basis_, dateiNameVon(m.ziehungsDatei));
    const QUrl tAdresse = serverDateiAdresse(basis_, dateiNameVon(m.trefferDatei));
    Abruf z, t;
    aktualisieren_->setEnabled(false);
    {
        platform::LangeSchleife warten; // hourglass; the windows keep painting, input waits
        z = abrufen(zAdresse, kMaxZiehungsBytes);
        if (z.gut)
            t = abrufen(tAdresse, kMaxTrefferBytes);
    }
    bool gut = false;
    bool gespeichert = false; // both new files on disk, even when they could not be opened again
    QString lokalerFehler; // the local write failed, not the server
    if (z.gut && t.gut) {
        const DownloadPruefung p = dateienPruefen(spielArt_, z.daten, t.daten);
        // A copy that is not newer than the local draws never replaces them,
        // unless it brings the winners that an interrupted update left missing.
        if (p.gut && aktualisierungAnbieten(lokalStand(), serverStand(p, t.daten)))
            gut = m.ziehungsDateienErsetzen(z.daten, t.daten, &lokalerFehler, &gespeichert);
    }
    if (gut)
        platform::meldung(platform::Information,
                          QStringLiteral("Aktualisierung von ") + spielName_ + QStringLiteral(" war erfolgreich"));
    else if (gespeichert)
        platform::nichtGespeichert(QStringLiteral("Die neuen Ziehungen von ") + spielName_
                                       + QStringLiteral(" sind gespeichert, lassen sich aber nicht öffnen."),
                                   lokalerFehler);
    else if (!lokalerFehler.isEmpty())
        platform::nichtGespeichert(kDownloadFehler, lokalerFehler);
    else
        platform::meldung(platform::Error, kDownloadFehler);
    lokalZeigen(QStringLiteral(" "));
    // One press per opening: the button stays off until the window is opened again.
    serverBekannt_ = false;
    aktualisieren_->setEnabled(false);
}

} // namespace draws
