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
# --- web site: a new folder gets the local site's address (ZIFFERON_PORT, default
# 8080); when nothing answers there, tools/serve.sh serves the site while the
# program runs, and only that server is stopped afterwards.
port="${ZIFFERON_PORT:-8080}"
"$quelle/build/zifferon-install" --server "http://127.0.0.1:$port" "$ordner"
server=""
if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  setsid bash "$quelle/tools/serve.sh" "$port" >"$quelle/build/serve.log" 2>&1 &
  server=$!
  trap 'kill -- -"$server" 2>/dev/null || true' EXIT
  echo "Webseite auf http://127.0.0.1:$port (Protokoll: build/serve.log)"
fi
cd "$ordner"
"$quelle/build/zifferon"
