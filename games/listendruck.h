#pragma once
// Puts the print commands of the A4 list (a4liste.h) on the program's printer
// (platform/drucker.h), and paints them as a picture for the sample.
#include "games/a4liste.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPaintDevice;
class QPainter;

namespace platform {
class Drucker;
}

namespace games {

// The column width, line height and text widths of the printer's current font
// on the device it prints on, in twips.
DruckMasse druckMasse(const platform::Drucker& drucker);
// The same of `schrift` on `geraet` (the sample picture).
DruckMasse druckMasse(const QFont& schrift, QPaintDevice* geraet);

// Draws page `seite` (from 1) of the commands; `proTwip` device pixels per twip.
void seiteMalen(QPainter& maler, const std::vector<DruckBefehl>& befehle, int seite, double proTwipX, double proTwipY);

// Prints the commands on the program's printer and ends the document; false
// when the print failed (the printer told the user why).
bool befehleDrucken(const std::vector<DruckBefehl>& befehle);

// The list of a game printed in "Arial" 10, not bold; without a printer it goes into
// the PDF file `pdfOhneDrucker`.
bool listeDrucken(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, const QString& pdfOhneDrucker);

// Page 1 of the list of a game as a picture of `breite` pixels (the sample).
QImage listenBild(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, int breite);

} // namespace games
