#pragma once
// A fixture that opens one statistics window by name over a fresh installation
// and closes every window afterwards.
#include "tests/stats/numbers/statshilfe.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>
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

} // namespace statshilfe
