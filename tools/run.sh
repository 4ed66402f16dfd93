#!/usr/bin/env bash
# Installs what is missing, builds, creates a program folder if there is none
# (default ~/Zifferon) and starts Zifferon in it.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
. "$quelle/tools/pakete.sh"
zifferon_pakete
zifferon_bauen "$quelle" "$quelle/build" zifferon zifferon-install zifferon-csv-import
ordner="${1:-$HOME/Zifferon}"
mkdir -p "$ordner"
"$quelle/build/zifferon-install" "$ordner"
cd "$ordner"
exec "$quelle/build/zifferon"
