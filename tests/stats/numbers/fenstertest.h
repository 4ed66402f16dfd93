#pragma once
// A fixture that opens one statistics window by name over a fresh installation
// and closes every window afterwards.
#include "tests/stats/numbers/statshilfe.h"

#include "pool/filter.h"
#include "pool/form33.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QCoreApplication>
#include <QPointer>
#include <map>
#include <memory>

namespace statshilfe {

template <typename F> class FensterTest : public ::testing::Test {
protected:
    std::unique_ptr<Umgebung> u;
    // Made anew with each installation: a finished installation resets the test seams.
    std::unique_ptr<testhilfe::Meldungen> meldungen;
    QPointer<F> f;

    void oeffnen(const QString& name, int spiel, const std::vector<testhilfe::Ziehung>& z)
    {
        schliessen();
        u.reset();
        meldungen.reset();
        u = std::make_unique<Umgebung>(spiel, z);
        meldungen = std::make_unique<testhilfe::Meldungen>();
        f = qobject_cast<F*>(platform::fensterZeigen(name));
        ASSERT_NE(f, nullptr);
    }
    static void schliessen()
    {
        platform::alleFensterSchliessen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void TearDown() override
    {
        schliessen();
        meldungen.reset();
        app::fensterlisteRegistrieren();
    }
    QAbstractButton* knopf(const QString& name) const { return kind<QAbstractButton>(f, name); }
    QString t(const QString& name) const { return text(f, name); }
};

// A stored filter set with entry k = "k" (18 "J"), for checking that a proposal
// changes only its own entries.
inline pool::FilterTexte filterVorbelegen(int spiel)
{
    pool::FilterTexte alt;
    for (int k = 1; k <= 35; ++k)
        alt[static_cast<std::size_t>(k)] = k == 18 ? QStringLiteral("J") : QString::number(k);
    EXPECT_TRUE(pool::filterDateiSchreiben(pool::filterDateiPfad(spiel), alt));
    return alt;
}

// Every entry as stored before, but the given ones.
inline void nurDieseGeaendert(int spiel, const pool::FilterTexte& alt, const std::map<int, QString>& neu)
{
    const pool::FilterDatei d = pool::filterDateiLesen(pool::filterDateiPfad(spiel));
    for (int k = 1; k <= 35; ++k) {
        const auto it = neu.find(k);
        EXPECT_EQ(d.texte[static_cast<std::size_t>(k)], it != neu.end() ? it->second : alt[static_cast<std::size_t>(k)]) << k;
    }
}

// Double click on field `feld` of the filter editor: `fenster` must open
// modally; `tun` runs in it, then it is closed. Returns the field afterwards.
inline QString doppelklick(int feld, const QString& fenster, std::function<void(QWidget*)> tun)
{
    pool::Form33 editor;
    editor.show();
    bool modal = false;
    bool offen = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = platform::offenesFenster(fenster);
        offen = w != nullptr;
        if (!w)
            return;
        modal = w->isModal();
        tun(w);
        w->close();
    });
    QLineEdit* box = editor.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(feld));
    QTest::mouseDClick(box, Qt::LeftButton);
    EXPECT_TRUE(offen) << qPrintable(fenster);
    EXPECT_TRUE(modal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return box->text();
}

inline void klick(QWidget* w, const char* knopf)
{
    w->findChild<QAbstractButton*>(QString::fromLatin1(knopf))->click();
}

} // namespace statshilfe
