// The tooltips of the proposal buttons and count labels of the number statistics.
#include "tests/stats/numbers/fenstertest.h"

// Each case shows one window by name, finds a child control by object name and compares its
// tooltip exactly; ASSERT stops the test if either is missing.
TEST(ZahlenfensterKurzhilfen, VorschlagUndAnzahl)
{
    statshilfe::Umgebung u(1, statshilfe::mittwochSonntag({{3, 11, 19, 27, 38, 45, 5}}));
    struct Fall {
        const char* fenster;
        const char* control;
        const char* tipp;
    };
    const Fall faelle[] = {
        {"Form10", "vorschl", "Vorschlag im Filter eintragen"}, {"Form10", "Label1_1", "Anzahl der Ziehungen"},
        {"Form13", "Label10", "Anzahl der Ziehungen"},
        {"Form23", "vorschl", "Vorschlag im Filter eintragen"}, {"Form23", "Label1_1", "Anzahl der Ziehungen"},
        {"Form25", "vorschl", "Vorschlag im Filter eintragen"}, {"Form25", "Label8", "Anzahl der Ziehungen"},
        {"Form25", "Label3", "Vorschlag"},
        {"Form26", "vorschl", "Vorschlag im Filter eintragen"},
        {"Form27", "Label10_0", "Anzahl der Ziehungen"},
    };
    for (const Fall& f : faelle) {
        QWidget* w = platform::fensterZeigen(QString::fromLatin1(f.fenster));
        ASSERT_NE(w, nullptr) << f.fenster;
        QWidget* c = statshilfe::kind<QWidget>(w, QString::fromLatin1(f.control));
        ASSERT_NE(c, nullptr);
        // The window and control names are streamed on failure, since several cases share a window
        // or a control name.
        EXPECT_EQ(c->toolTip(), QString::fromUtf8(f.tipp)) << f.fenster << " " << f.control;
    }
    platform::alleFensterSchliessen();
    // Runs any deleteLater queued while the windows closed, so they are destroyed before the test
    // returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
