#pragma once
// A full disk for the tests: while a Dateigrenze lives, no file of this process
// may grow past `bytes` bytes. A write across the limit puts only the part below
// it on disk and then fails, as a write on a full disk does. Check results only
// after it is gone: test output into a log file is held to the limit too.
#include <QByteArray>
#include <QtGlobal>
#include <csignal>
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

} // namespace testhilfe
