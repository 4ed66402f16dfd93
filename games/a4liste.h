#pragma once
// The A4 list of a saved game: a page head with the game's name, counts and
// used numbers, then its tips in rows of four (6 aus 45, Lotto Plus) or three,
// grouped in numbered blocks of three rows; 13 blocks on the first page, 14 on
// every further one. The layout is a list of print commands in twips from the
// top-left corner of the printable area; listendruck.h puts them on paper.
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace games {

struct DruckBefehl {
    enum Art { Text, NeueSeite, Ende } art = Text;
    int x = 0; // twips
    int y = 0;
    QString text;
    QString schrift;
    int groesse = 0;
    bool fett = false;
};

// What the layout needs of the printer font.
struct DruckMasse {
    int zeichenBreite = 0; // average character width: one column
    int zeilenHoehe = 0;
    std::function<int(const QString&)> textBreite;
};

struct ListenKopf {
    QString spielTitel;   // the game banner
    QString datum;        // today in the system's short form
    QString name;         // the game as listed ("AT_name")
    qint64 tippAnzahl = 0;
    QString verschieden;  // the distinct count as the window shows it (" 17")
    QStringList zahlen;   // the used numbers, ascending, as the window shows them
};

// The whole list of a game (content = its 14-byte records), ended by Ende.
std::vector<DruckBefehl> a4Liste(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, const DruckMasse& masse);

// The number of pages of a command list.
int seitenZahl(const std::vector<DruckBefehl>& befehle);

} // namespace games
