"""Gives or takes back a bit for others on entries named by a record of the
run as nobody (tools/ohneroot.sh), never through a link:

    python3 tools/rechte.py + < ENTRIES     (or -)

ENTRIES are pairs, each part ended by a NUL: "BIT DEVICE INODE" (BIT r or x
for others; device and inode of the entry when it was found, or none) and an
absolute path. Each entry is reached from / one name at a time without
following a link; a folder or regular file that is still the one found gets
the bit, by its open handle. Anything else (a link anywhere on the way, a
missing entry, another file under the name, a pipe or device) is left alone
and counted. Prints the counts: changed, already so, left alone."""

import os
import stat
import sys

BITS = {"r": stat.S_IROTH, "x": stat.S_IXOTH}


def oeffnen(pfad, ordner):
    """An O_PATH handle of `pfad`, reached without following a link; None
    when the way is not there or holds a link. `ordner` keeps the folders
    already opened."""
    teile = pfad.split("/")
    if not pfad.startswith("/") or any(t in (".", "..") for t in teile[1:]):
        return None
    oben = "/".join(teile[:-1]) or "/"
    fd = ordner.get(oben)
    if fd is None:
        fd = os.open("/", os.O_PATH | os.O_DIRECTORY)
        weg = ""
        for teil in [t for t in teile[1:-1] if t]:
            weg += "/" + teil
            if weg in ordner:
                neu = ordner[weg]
            else:
                try:
                    neu = os.open(teil, os.O_PATH | os.O_NOFOLLOW | os.O_DIRECTORY, dir_fd=fd)
                except OSError:
                    return None
                ordner[weg] = neu
            fd = neu
        ordner[oben] = fd
    if not teile[-1]:
        return os.dup(fd)
    try:
        return os.open(teile[-1], os.O_PATH | os.O_NOFOLLOW, dir_fd=fd)
    except OSError:
        return None


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in ("+", "-"):
        print(__doc__, file=sys.stderr)
        return 2
    geben = sys.argv[1] == "+"
    teile = sys.stdin.buffer.read().split(b"\0")
    geaendert = schon = gelassen = 0
    ordner = {}
    for i in range(0, len(teile) - 1, 2):
        art = os.fsdecode(teile[i]).split()
        pfad = os.fsdecode(teile[i + 1])
        if not art or art[0] not in BITS:
            gelassen += 1
            continue
        bit = BITS[art[0]]
        fd = oeffnen(pfad, ordner)
        if fd is None:
            gelassen += 1
            continue
        try:
            st = os.fstat(fd)
            gleich = len(art) < 3 or (str(st.st_dev), str(st.st_ino)) == (art[1], art[2])
            if not (stat.S_ISDIR(st.st_mode) or stat.S_ISREG(st.st_mode)) or not gleich:
                gelassen += 1
                continue
            alt = stat.S_IMODE(st.st_mode)
            neu = alt | bit if geben else alt & ~bit
            if neu == alt:
                schon += 1
                continue
            # The handle's own inode: the name may have changed meanwhile.
            os.chmod("/proc/self/fd/%d" % fd, neu)
            geaendert += 1
        except OSError:
            gelassen += 1
        finally:
            os.close(fd)
    print(geaendert, schon, gelassen)
    return 0


if __name__ == "__main__":
    sys.exit(main())
