#pragma once
// The prize table of the draw editor: which box holds which QuotaSlot in each
// game, the row captions, the Enter/Up walk through the boxes, the masks and
// the reading of a box. No widgets.
//
// Box b (1..13) is row b of the table: Quoten(b + 2) for rows 1 to 5,
// Treffer(b - 3) for rows 6 to 13; its caption is Label18(b). The same boxes
// show quotas in the quota view and winners in the winners view.
#include "core/gameprofile.h"
#include "core/records.h"

#include <QString>

namespace draws {

constexpr int kBoxen = core::kMeisteKlassen;

QString boxName(int b);                  // "Quoten_3" .. "Treffer_10"
bool boxSichtbar(int spielArt, int b);   // the game shows this row
int boxSlot(int spielArt, int b);        // its QuotaSlot; EuroMillionen rows 6 and 7 crosswise
QString zeilenText(int spielArt, int b); // caption of Label18(b); empty where the game has no row
bool linkeSpalte(int spielArt, int b);   // Lotto Plus puts all four rows on the left

// The box that row 1 of the walk starts from: row 1, or, while row 1 is locked
// at 0 (winners view of a jackpot draw), the game's second row.
int ersteBox(int spielArt, bool rangEinsGesperrt);
// Enter: the next row's box, wrapping from the game's last row to ersteBox.
int boxNachEnter(int spielArt, int b, bool rangEinsGesperrt);
// Up: the previous row's box; 0 when the focus stays.
int boxNachOben(int spielArt, int b, bool rangEinsGesperrt);

namespace Maske {
inline const QString quoteGezeigt = QStringLiteral("###,###,##0.00 ");   // a draw is shown
inline const QString quoteAnsicht = QStringLiteral("###,###,###.#0 ");   // after switching to the quota view
inline const QString trefferAnsicht = QStringLiteral("###,###,##0 ");    // after switching to the winners view
inline const QString quoteVerlassen = QStringLiteral("##,###,##0.00 ");  // a quota box loses the focus
inline const QString trefferVerlassen = QStringLiteral("##,###,##0 ");   // a winners box loses the focus
inline const QString bonus = QStringLiteral("### ### ####");
} // namespace Maske

// A slot value in a box: empty when it is not above 0.
QString boxText(core::Currency wert, const QString& maske);
// Why a box's text cannot be saved.
enum class BoxFehler { Keiner, KeineZahl, ZuGross, KeineGanzeZahl };
struct BoxEingabe {
    core::Currency wert = 0;
    BoxFehler fehler = BoxFehler::Keiner;
};
// A box's text read back in German notation (point between thousands, decimal
// comma); an empty box is 0. A text that is no number, or too large, is refused
// with its reason. `gewinner`: the winners view, whose counts are whole numbers,
// so a decimal comma is refused rather than rounded.
BoxEingabe boxLesen(const QString& text, bool gewinner);
// The message for a refused box in the row captioned `rang` ("1", "13").
QString boxFehlerText(BoxFehler fehler, const QString& rang, bool gewinner);

} // namespace draws
