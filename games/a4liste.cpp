/*
 * Lays out the A4 list as a vector of DruckBefehl. Stift keeps a current x and y in twips, turns
 * column numbers into x positions and emits the text commands; listenKopf and blockZeile write the
 * page head and the block separator through it. a4Liste reads the records of inhalt 14 bytes at a
 * time and places three or four of them per row, three rows per block. It starts a new page with a
 * fresh head whenever the block number reaches a multiple of 14. seitenZahl counts the pages
 * afterwards from the command list alone.
 */
#include "games/a4liste.h"

#include "core/format.h"
#include "core/gameprofile.h"
#include "games/spieltools.h"

namespace games {

namespace {
// The printer's pen: columns of the average character width; going to a
// column the line has already passed continues on the next line.
class Stift {
public:
    Stift(const DruckMasse& m, std::vector<DruckBefehl>& aus) : m_(m), aus_(aus) {}

    void zeilenEnde()
    {
        x_ = 0;
        y_ += m_.zeilenHoehe;
    }
    void spalte(int n)
    {
        // Column n starts at (n-1) character widths: with zeichenBreite 100, column 15 is x 1400.
        // Asking for a column the line has already passed moves to the next line first.
        const int ziel = (n - 1) * m_.zeichenBreite;
        if (x_ > ziel)
            zeilenEnde();
        x_ = ziel;
    }
    void text(const QString& t)
    {
        DruckBefehl b;
        b.x = x_;
        b.y = y_;
        b.text = t;
        b.schrift = QStringLiteral("Arial");
        b.groesse = 10;
        aus_.push_back(b);
        // The pen advances by the measured width when textBreite is set; otherwise it advances by
        // the character count times the average width.
        x_ += m_.textBreite ? m_.textBreite(t) : static_cast<int>(t.size()) * m_.zeichenBreite;
    }
    void neueSeite()
    {
        DruckBefehl b;
        b.art = DruckBefehl::NeueSeite;
        aus_.push_back(b);
        // Coordinates restart at the top-left for each page.
        x_ = 0;
        y_ = 0;
    }

private:
    const DruckMasse& m_;
    std::vector<DruckBefehl>& aus_;
    int x_ = 0;
    int y_ = 0;
};

void blockZeile(Stift& s, int block)
{
    s.spalte(7);
    s.text(core::strZahl(block));
    s.spalte(15);
    s.text(QString(135, u'-'));
}

void listenKopf(Stift& s, const ListenKopf& k, int block)
{
    s.zeilenEnde();
    s.zeilenEnde();
    s.spalte(15);
    s.text(QStringLiteral("ZIFFERON ") + k.spielTitel);
    s.spalte(102);
    s.text(k.datum);
    s.zeilenEnde();
    for (int i = 0; i < 3; ++i)
        s.zeilenEnde();
    s.spalte(15);
    s.text(QStringLiteral("Spiel: ' ") + k.name + QStringLiteral(" '  mit ") + core::strZahl(static_cast<std::int64_t>(k.tippAnzahl))
           + QStringLiteral(" Tipps und ") + k.verschieden + QStringLiteral(" Spielzahlen"));
    s.zeilenEnde();
    s.zeilenEnde();
    s.spalte(15);
    for (int i = 0; i < k.zahlen.size(); ++i) {
        // The used numbers wrap after the 27th, and the next line starts again at column 15.
        if (i == 27) {
            s.zeilenEnde();
            s.spalte(15);
        }
        s.text(core::formatMaske(core::wertVon(k.zahlen[i]), QStringLiteral("0#  ")));
    }
    s.zeilenEnde();
    s.zeilenEnde();
    blockZeile(s, block);
}
} // namespace

std::vector<DruckBefehl> a4Liste(int spielArt, const ListenKopf& kopf, QByteArrayView inhalt, const DruckMasse& masse)
{
    std::vector<DruckBefehl> aus;
    Stift s(masse, aus);
    int block = 1;
    listenKopf(s, kopf, block);

    const bool vier = !core::hatTippExtra(spielArt);
    const int jeZeile = vier ? 4 : 3;
    // Horizontal distance, in columns, between the tips of one row.
    const int abstand = vier ? 26 : 33;
    const int zeichen = core::zeilenZiffern(spielArt);
    const QString maske = vier ? QStringLiteral("0#  0#  0#  0#  0#  0#")
                          : core::hatSterne(spielArt) ? QStringLiteral("0#  0#  0#  0#  0#     0#  0#")
                                          : QStringLiteral("0#  0#  0#  0#  0#  0#     0#");
    // Trailing bytes short of a full 14-byte record are ignored, and only the first `zeichen`
    // bytes of each record are read.
    const qint64 n = inhalt.size() / 14;
    qint64 zeilen = 0;
    for (qint64 i = 0; i < n; i += jeZeile) {
        for (qint64 j = i; j < i + jeZeile && j < n; ++j) {
            s.spalte(15 + abstand * static_cast<int>(j - i));
            s.text(core::formatMaske(static_cast<std::int64_t>(satzWert(inhalt.sliced(j * 14, zeichen))), maske));
        }
        ++zeilen;
        // A block ends after every third row.
        if (zeilen % 3 != 0)
            continue;
        // After the last row no separator is written, so the list never ends on an empty block.
        if (i + jeZeile >= n)
            break;
        ++block;
        // Block 1 starts page 1, and the page breaks at blocks 14, 28 and so on. Page 1 therefore
        // holds blocks 1..13 and each later page holds 14.
        if (block % 14 == 0) {
            s.neueSeite();
            listenKopf(s, kopf, block);
        } else {
            blockZeile(s, block);
        }
    }
    DruckBefehl ende;
    ende.art = DruckBefehl::Ende;
    aus.push_back(ende);
    return aus;
}

int seitenZahl(const std::vector<DruckBefehl>& befehle)
{
    // A page break followed by nothing printed leaves no empty sheet.
    int seiten = 0;
    // Starting as true makes the first text command count page 1.
    bool neu = true;
    for (const DruckBefehl& b : befehle) {
        if (b.art == DruckBefehl::NeueSeite)
            neu = true;
        else if (b.art == DruckBefehl::Text && neu) {
            ++seiten;
            neu = false;
        }
    }
    // A list without any text still counts as one page.
    return seiten == 0 ? 1 : seiten;
}

} // namespace games
