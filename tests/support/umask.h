#pragma once
// A test's own set-up made with the bits its rows describe, whatever umask the
// run has (077 on a hardened system): what the program under test makes after
// it is made under the run's own umask again.
#include <sys/stat.h>
#include <sys/types.h>

namespace testhilfe {

// While it lives, new folders get 0755 and new files 0644 (a umask of 022);
// with `an` false it changes nothing.
class GewoehnlicheUmask {
public:
    explicit GewoehnlicheUmask(bool an = true) : an_(an), alt_(an ? ::umask(022) : 0) {}
    ~GewoehnlicheUmask()
    {
        if (an_)
            ::umask(alt_);
    }
    GewoehnlicheUmask(const GewoehnlicheUmask&) = delete;
    GewoehnlicheUmask& operator=(const GewoehnlicheUmask&) = delete;

private:
    bool an_;
    mode_t alt_;
};

} // namespace testhilfe
