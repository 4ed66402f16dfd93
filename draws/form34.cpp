/*
 * Shows the program notice: title, version, contact lines, legal text, data version and an edit
 * field for the server address. adresseSpeichern stores the address both when Enter is pressed in
 * the field and when OK is clicked. Only OK closes the window, and only after a successful store.
 */
#include "draws/form34.h"

#include "core/recordfile.h"
#include "core/routines.h"
#include "core/version.h"
#include "draws/hinweis.h"
#include "platform/meldung.h"
#include "platform/steuerelemente.h"
#include "platform/tasten.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace draws {

namespace {

} // namespace

Form34::Form34(QWidget* eltern) : platform::Dialog(eltern)
{
    setObjectName(QStringLiteral("Form34"));
    setWindowTitle(QStringLiteral("ZIFFERON   [Hinweis]"));

    QLabel* titel = platform::neuesLabel(this, QStringLiteral("lblTitle"), QStringLiteral("ZIFFERON"));
    QFont gross = titel->font();
    // The title uses twice the default point size, in bold.
    gross.setPointSizeF(gross.pointSizeF() * 2);
    gross.setBold(true);
    titel->setFont(gross);
    QLabel* version = platform::neuesLabel(this, platform::indexName("lblVersion", 1),
                                           QStringLiteral("Version %1").arg(QLatin1String(core::kVersion)));
    QLabel* kontakt = platform::neuesLabel(this, platform::indexName("lblVersion", 0),
                            QStringLiteral("Zifferon - ein Programm für Spieler\n") + core::homePageAdresse()
                                + QStringLiteral("\n") + core::supportAdresse());
    QLabel* hinweis = platform::neuesLabel(
        this, QStringLiteral("lblDisclaimer"),
        QStringLiteral("Alle Rechte an diesem Programm liegen beim Hersteller. Kopien sind nur zur Datensicherung "
                       "erlaubt; eine Weitergabe an Dritte ist nicht gestattet.\n\n"
                       "Für Schäden aus der Benutzung des Programms sowie für die Richtigkeit der Daten und "
                       "Ergebnisse wird keine Haftung übernommen. Die Benutzung erfolgt auf eigene Gefahr."));
    hinweis->setWordWrap(true);
    hinweis->setMinimumWidth(420);

    text1_ = platform::neuesFeld(this, QStringLiteral("Text1"));
    // The field starts out with the stored server address.
    text1_->setText(serverAdresseLesen());
    // The filter catches Enter in the field before the line edit or the dialog handle it.
    text1_->installEventFilter(this);
    label2_ = platform::neuesLabel(this, QStringLiteral("Label2"), datenVersionText());

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));

    auto* server = new QHBoxLayout;
    server->addWidget(platform::neuesLabel(this, platform::indexName("lblVersion", 2), QStringLiteral("Server:")));
    server->addWidget(text1_, 1);
    auto* unten = new QHBoxLayout;
    unten->addWidget(label2_);
    unten->addStretch();
    unten->addWidget(cmdOK_);
    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(titel);
    aussen->addWidget(version);
    aussen->addWidget(kontakt);
    aussen->addSpacing(8);
    aussen->addWidget(hinweis);
    aussen->addSpacing(8);
    aussen->addLayout(server);
    aussen->addLayout(unten);

    // The window stays open while the address is refused or could not be written.
    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        if (adresseSpeichern())
            accept();
    });
}

bool Form34::eventFilter(QObject* ziel, QEvent* ereignis)
{
    if (ziel == text1_ && platform::enterGedrueckt(ereignis)) {
        // Enter stores and moves on to OK; it does not close the window.
        if (adresseSpeichern())
            cmdOK_->setFocus();
        // Enter is consumed even when storing fails, so it never closes the window.
        return true;
    }
    return QDialog::eventFilter(ziel, ereignis);
}

bool Form34::adresseSpeichern()
{
    try {
        // An address judged Ungueltig is reported, and the focus goes back to the field for
        // correction; any other result counts as stored.
        if (serverAdresseSpeichern(text1_->text()) == AdresseErgebnis::Ungueltig) {
            platform::meldung(platform::Error, serverAdresseFehler());
            text1_->setFocus();
            return false;
        }
    } catch (const core::FileError& f) {
        platform::nichtGespeichert(QStringLiteral("Die Server-Adresse konnte nicht gespeichert werden."),
                                   QString::fromStdString(f.what()));
        return false;
    }
    return true;
}

} // namespace draws
