#pragma once
// A fixture that opens one statistics window by name over a fresh installation
// and closes every window afterwards.
#include "tests/stats/numbers/statshilfe.h"

#include "pool/filter.h"
#include "pool/form33.h"

#include "fensterwarten.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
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
    QListWidget* liste() const { return kind<QListWidget>(f, "List1"); }
    // Cells of the number grid: the number in place i and its value.
    QString zahl(int i) const { return text(f, n("Zahl", i)); }
    QString wert(int i) const { return text(f, n("ist", i)); }
};

// A stored filter set with entry k = "k" (18 `eintrag18`), for checking that a
// proposal changes only its own entries.
inline pool::FilterTexte filterVorbelegen(int spiel, const QString& eintrag18 = QStringLiteral("J"))
{
    pool::FilterTexte alt;
    for (int k = 1; k <= 35; ++k)
        alt[static_cast<std::size_t>(k)] = k == 18 ? eintrag18 : QString::number(k);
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
// modally; `tun` runs in it, then it is closed. Returns the fields `felder` afterwards.
inline std::vector<QString> doppelklick(int feld, const QString& fenster, std::function<void(QWidget*)> tun,
                                        std::initializer_list<int> felder)
{
    pool::Form33 editor;
    editor.show();
    bool modal = false;
    bool offen = false;
    auto* feldBox = kind<QLineEdit>(&editor, QStringLiteral("Text1_%1").arg(feld));
    if (feldBox) {
        testhilfe::ModalAntwort antwort(testhilfe::Erwartet::name(fenster), [&](QWidget* w) {
            offen = w == platform::offenesFenster(fenster);
            if (!offen)
                ADD_FAILURE() << qPrintable(w->objectName()) << " opened instead of " << qPrintable(fenster);
            modal = w->isModal();
            tun(w);
            w->close();
        });
        QTest::mouseDClick(feldBox, Qt::LeftButton);
    }
    EXPECT_TRUE(offen) << qPrintable(fenster);
    EXPECT_TRUE(modal);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<QString> texte;
    for (int k : felder)
        texte.push_back(editor.findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(k))->text());
    return texte;
}

// As above; returns the clicked field afterwards.
inline QString doppelklick(int feld, const QString& fenster, std::function<void(QWidget*)> tun)
{
    return doppelklick(feld, fenster, std::move(tun), {feld}).front();
}

using testhilfe::klick;

// "ok", then "speichern": the proposal as the filter editor takes it over.
inline void rechnenUndSpeichern(QWidget* w)
{
    klick(w, "ok");
    klick(w, "vorschl");
}

} // namespace statshilfe
