#pragma once
// A full disk for the tests: while a Dateigrenze lives, no file of this process
// may grow past `bytes` bytes. A write across the limit puts only the part below
// it on disk and then fails, as a write on a full disk does. Check results only
// after it is gone: test output into a log file is held to the limit too.
#include "core/safewrite.h"

#include <QByteArray>
#include <QtGlobal>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace testhilfe {

class Dateigrenze {
public:
    explicit Dateigrenze(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &alt_);
        // Without this the kernel ends the process at the limit instead of failing the write.
        alterHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = alt_;
        neu.rlim_cur = static_cast<rlim_t>(bytes);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &neu), 0) << "the file size limit could not be set";
    }
    ~Dateigrenze()
    {
        setrlimit(RLIMIT_FSIZE, &alt_);
        std::signal(SIGXFSZ, alterHandler_);
    }
    Dateigrenze(const Dateigrenze&) = delete;
    Dateigrenze& operator=(const Dateigrenze&) = delete;

private:
    rlimit alt_{};
    void (*alterHandler_)(int) = nullptr;
};

// Two file contents compared by length and first differing byte, not dumped whole.
inline testing::AssertionResult gleicheBytes(const QByteArray& ist, const QByteArray& soll)
{
    if (ist == soll)
        return testing::AssertionSuccess();
    qsizetype i = 0;
    while (i < ist.size() && i < soll.size() && ist[i] == soll[i])
        ++i;
    return testing::AssertionFailure() << ist.size() << " statt " << soll.size() << " Bytes, verschieden ab Byte " << i;
}

// Asks `pruefer` before each rename of the safe writer with its number (from
// 0, counted from this call on), so rename 1 of a pair sees the moment between
// the two; false makes that rename fail. Undone by core::setSchrittNaht({}).
inline void umbenennenPruefen(std::function<bool(std::size_t)> pruefer)
{
    auto zaehler = std::make_shared<std::size_t>(0);
    core::setSchrittNaht([zaehler, pruefer = std::move(pruefer)](core::Schritt s, const QString&) {
        if (s != core::Schritt::Umbenennen)
            return 0;
        return pruefer((*zaehler)++) ? 0 : EIO;
    });
}

} // namespace testhilfe
