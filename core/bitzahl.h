#pragma once

// Hot loops that count bits of tip masks get a second copy built for
// processors with the popcnt instruction; the loader picks the copy at start
// (GNU ifunc), so older x86-64 processors keep the portable path. Put
// ZF_POPCNT before the definition of such a loop's function (not on inline
// functions: the choice is made per call of the marked function).
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__)
#define ZF_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define ZF_POPCNT
#endif
