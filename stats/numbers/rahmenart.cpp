// The frames of all statistics windows as one table: a window's entry names
// only what sets it apart from the defaults of RahmenArt.
#include "core/routines.h"
#include "stats/numbers/statistikrahmen.h"

#include <vector>

namespace stats {

namespace {
namespace H = core::HelpTopic;

// The windows that count draws in categories "exactly k numbers" (Kategorienfenster).
RahmenArt kategorien(const char* name, const char* titel, const QString& hilfe, const char* warteName = "Label6")
{
    // Fields not named here keep RahmenArt's defaults. warteName defaults to "Label6", while
    // Form18 passes "Label7" and Form28 passes "Label5". The names in rechnend are matched against
    // object names, either whole or as an array element "Option1_i". In showEvent, the Spielwache
    // guards those controls so they cannot act while another game is current.
    return {.name = name, .titel = titel, .hilfe = hilfe, .mitZZ = true, .zzLabel = "Label3_0", .okKnopf = true,
            .vorschlag = true, .warteLabel = true, .warteName = warteName, .rechnend = {"Option1"}};
}

// The function-local static is built once, on the first call, and lives until the program ends.
// Its entries are searched by name, so their order only matters if two entries share a name.
const std::vector<RahmenArt>& tabelle()
{
    // Designators must appear in the declaration order of RahmenArt's fields, or the initializer
    // does not compile. gitterZeilen sets the grid's rows: number i goes to row (i-1) %
    // gitterZeilen and column (i-1) / gitterZeilen. With 12 rows, 13 lands in row 0, column 1.
    // Entries with umschalterSelbst get no order label or toggle button from the constructor. When
    // designText equals ersterText, the toggle button starts by showing the first text; Form25's
    // "Bereich" is an example.
    static const std::vector<RahmenArt> t = {
        // wie oft gezogen
        {.name = "Form8", .titel = "WIE OFT GEZOGEN - je Zahl", .hilfe = H::Form8, .auswahlLabel = "Label9",
         .anzahlLabel = "Label3", .mitZZ = true, .zzBox = "Check2_2", .zzLabel = "Label10", .umschalter = true,
         .zweiterText = "Häufigkeit", .designText = "Häufigkeit", .gitter = true, .diagramm = true,
         .rechnend = {"HScroll1", "Check3", "Check2"}},
        {.name = "Form9", .titel = "WIE OFT GEZOGEN - mit 2. Zahl oder nach Datum (Tag)", .hilfe = H::Form9,
         .anzahlLabel = "Label8", .mitZZ = true, .umschalter = true, .zweiterText = "Häufigkeit", .gitter = true,
         .diagramm = true, .rechnend = {"wahl", "Check2"}},
        {.name = "Form10", .titel = "WIE OFT GEZOGEN - je Gruppe", .hilfe = H::Form10, .zeitraumLabel = "Label1_0",
         .anzahlLabel = "Label1_1", .anzahlTipp = true, .okKnopf = true, .vorschlag = true, .vorschlagTipp = true},
        {.name = "Form11", .titel = "WIE OFT GEZOGEN - aufgeteilt in 3 Gruppen", .hilfe = H::Form11,
         .zeitraumLabel = "Label1_0", .anzahlLabel = "Label1_8", .okKnopf = true, .warteLabel = true,
         .warteName = "Label7", .warteText = "bitte warten ............", .warteVorne = true,
         .rechnend = {"HScroll1", "Check2"}},
        {.name = "Form13", .titel = "JOKER - ZAHLEN", .hilfe = H::Form13, .anzahlTipp = true, .okKnopf = true,
         .warteLabel = true, .warteName = "Label7", .warteText = "bitte warten ............", .warteVorne = true,
         .rechnend = {"HScroll1", "Check1", "Option1"}},
        // Zahlenkombination
        {.name = "Form14", .titel = "ZAHLENKOMBINATION - Zahlenpärchen", .hilfe = H::Form14, .okKnopf = true,
         .vorschlag = true, .vorschlagTipp = true, .rechnend = {"Option1", "detail1"}},
        {.name = "Form50", .titel = "ZAHLENKOMBINATION - 2er, 3er, 4er nachfolgende Kombinationen", .hilfe = H::Form50,
         .anzahlLabel = "Label8", .umschalter = true, .zweiterText = "Häufigkeit", .ersterModus = 0, .zweiterModus = 1,
         .gitter = true, .gitterZeilen = 12},
        {.name = "Form15", .titel = "ZAHLENKOMBINATION - gerade, ungerade Zahlen", .hilfe = H::Form15, .okKnopf = true,
         .vorschlag = true, .vorschlagTipp = true, .rechnend = {"Option1", "Option2", "Option3"}},
        {.name = "Form16", .titel = "ZAHLENKOMBINATION - Zahlennachbarn", .hilfe = H::Form16, .zeitraumLabel = "Label1",
         .anzahlTipp = true, .mitZZ = true, .zzLabel = "Label3_0", .okKnopf = true, .rechnend = {"gleiche"}},
        {.name = "Form54", .titel = "ZAHLENKOMBINATION - gleiche Zahlenkombinationen", .hilfe = H::Form54,
         .anzahlTipp = true, .umschalter = true, .umschalterSelbst = true, .zweiterText = "Häufigkeit",
         .designText = "Häufigkeit", .okKnopf = true, .warteLabel = true, .warteName = "Label4", .fortschritt = true,
         .rechnend = {"Option1"}},
        kategorien("Form17", "ZAHLENKOMBINATION - Einerstellen", H::Form17),
        {.name = "Form46", .titel = "ZAHLENKOMBINATION - linke und rechte Seite der Zahlentabelle", .hilfe = H::Form46,
         .okKnopf = true, .vorschlag = true, .warteLabel = true, .rechnend = {"Option1", "Option2"}},
        kategorien("Form18", "ZAHLENKOMBINATION - in einer senkrechten Linie der Zahlentabelle", H::Form18, "Label7"),
        {.name = "Form19", .titel = "ZAHLENKOMBINATION - häufige Gruppen (nieder.hoch - gerade.ungerade)",
         .hilfe = H::Form19, .anzahlLabel = "Label8", .anzahlTipp = true, .gitter = true, .gitterZeilen = 10,
         .okKnopf = true, .vorschlag = true, .vorschlagTipp = true, .rechnend = {"Check1", "Check2"}},
        // Durchschnitt, zuletzt gezogen, Zahlenanalyse
        {.name = "Form21", .titel = "DURCHSCHNITT", .hilfe = H::Form21, .okKnopf = true},
        {.name = "Form22", .titel = "ZULETZT GEZOGEN", .hilfe = H::Form22, .auswahlLabel = "Label9",
         .anzahlLabel = "Label8", .mitZZ = true, .umschalter = true, .zweiterText = "nach Datum", .gitter = true,
         .rechnend = {"Option1", "Check2"}},
        {.name = "Form23", .titel = "ZAHLENANALYSE - Zahlen von / bis ", .hilfe = H::Form23, .zeitraumLabel = "Label1_0",
         .auswahlLabel = "Label12_0", .anzahlLabel = "Label1_1", .anzahlTipp = true, .okKnopf = true,
         .vorschlag = true, .vorschlagTipp = true, .fortschritt = true, .nullProzent = "Label1_3",
         .hundertProzent = "Label1_2"},
        {.name = "Form24", .titel = "ZAHLENANALYSE - Zahlenbewertung", .hilfe = H::Form24, .auswahlLabel = "Label9",
         .anzahlLabel = "Label8", .mitZZ = true, .umschalter = true, .zweiterText = "Bewertung",
         .ordnungsLabel = "Label4", .gitter = true, .diagramm = true},
        // Bereich, Summe: Form25 and Form27 name their draws themselves ("letzten 54").
        {.name = "Form25", .titel = "BEREICH, SUMME - Zahlenbereich", .hilfe = H::Form25, .auswahlLabel = "Label9_0",
         .zeitraumKnopf = false, .anzahlZeigen = false, .umschalter = true, .ersterText = "Bereich",
         .zweiterText = "Datum", .ordnungsLabel = "Label6", .designText = "Bereich", .vorschlag = true,
         .vorschlagTipp = true, .fortschritt = true, .nullProzent = "Label1_3", .hundertProzent = "Label1_2",
         .rechnend = {"HScroll1"}},
        {.name = "Form26", .titel = "BEREICH, SUMME - Zahlensumme, Ziffernsumme", .hilfe = H::Form26,
         .anzahlLabel = "Label10_0", .okKnopf = true, .vorschlag = true, .vorschlagTipp = true, .fortschritt = true,
         .nullProzent = "Label1_4", .hundertProzent = "Label1_5", .rechnend = {"Option1", "Detail"}},
        // The window's own Label2 and Label10_0 show the listed draws, not the period.
        {.name = "Form27", .titel = "BEREICH, SUMME - Zahlensumme, Ziffernsumme", .hilfe = H::Form27,
         .zeitraumLabel = "RahmenZeitraum", .anzahlLabel = "RahmenAnzahl", .zeitraumKnopf = false,
         .anzahlZeigen = false, .beendenText = "zurück", .umschalter = true, .ersterText = "nach Summe",
         .zweiterText = "nach Datum", .ordnungsLabel = "Label3", .designText = "nach Summe"},
        // Rundenvergleiche
        {.name = "Form29", .titel = "RUNDENVERGLEICHE - nachfolgende Zahl", .hilfe = H::Form29,
         .rechnend = {"HScroll1", "HScroll2", "Option1"}},
        kategorien("Form28", "RUNDENVERGLEICHE - Vorrundengleiche", H::Form28, "Label5"),
    };
    // The reference stays valid for the whole run because the table is static.
    return t;
}
} // namespace

// Gives callers the whole table, in the order it is written.
const std::vector<RahmenArt>& rahmenArten()
{
    return tabelle();
}

// Returns a copy of the entry, so changes to the result leave the table as it is.
RahmenArt rahmenArt(const QString& name)
{
    // Linear search on the exact object name; the first match wins.
    for (const RahmenArt& a : tabelle())
        if (a.name == name)
            return a;
    // An unknown name yields an entry with only the name set. The window then gets just what
    // RahmenArt's defaults build, under that object name.
    return {.name = name};
}

} // namespace stats
