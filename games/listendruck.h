#pragma once
// Puts print commands (a4liste.h) on a printer, a PDF file or a picture. The
// one place where the list print meets QPrinter.
#include "games/a4liste.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPaintDevice;
class QPainter;
class QPrinter;

namespace games {

// The printer chosen for the program's run: the system's default printer, a
// PDF file when there is none, or what the user chose with "Drucker".
QPrinter& listenDrucker();
// Whether listenDrucker() writes a PDF file rather than printing.
bool druckerIstPdf();

// The column width, line height and text widths of `schrift` on `geraet`, in twips.
DruckMasse druckMasse(const QFont& schrift, QPaintDevice* geraet);

// Draws page `seite` (from 1) of the commands; `proTwip` device pixels per twip.
void seiteMalen(QPainter& maler, const std::vector<DruckBefehl>& befehle, int seite, double proTwipX, double proTwipY);

// Prints the commands on `drucker` and ends the document. false with the reason
// in `fehler` when the printer or the PDF file cannot take them.
bool befehleDrucken(const std::vector<DruckBefehl>& befehle, QPrinter& drucker, QString* fehler);

// The list of a game printed on `drucker` with "Arial" 10.
bool listeDrucken(int spielArt, ListenKopf kopf, QByteArrayView inhalt, QPrinter& drucker, QString* fehler);

// Page 1 of the list of a game as a picture of `breite` pixels (the sample).
QImage listenBild(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, int breite);

} // namespace games
