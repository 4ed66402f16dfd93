#!/usr/bin/env bash
# bash tools/serve.sh [PORT] [CSV-6aus45] [CSV-EuroMillionen]
# Builds what is missing or changed (the pages, the manual Zifferon.pdf and the CSV import),
# assembles the web site into build/webseite (pages, manual, draws and winners
# files of the four games) and serves it on 127.0.0.1:PORT (default 8080). Draws
# files come from the CSVs given (zifferon-csv-import); a game without a CSV gets
# empty files. The pages are those made from site/ into build/site (target seiten).
# ZIFFERON_BAU (build folder) and ZIFFERON_WEBSEITE (site folder) change the places;
# ZIFFERON_NICHT_BAUEN=1 takes the built files as they are; ZIFFERON_PYTHON names
# the Python that serves (default python3 from the PATH). PORT 0 lets the
# system pick a free port; the server's line "Serving HTTP on ... port N" names it.
set -euo pipefail
quelle="$(cd "$(dirname "$0")/.." && pwd)"
bau="${ZIFFERON_BAU:-$quelle/build}"
ziel="${ZIFFERON_WEBSEITE:-$bau/webseite}"
port="${1:-8080}"
csv_at="${2:-}"
csv_eu="${3:-}"
case "$port" in
  ''|*[!0-9]*) echo "Aufruf: bash tools/serve.sh [PORT] [CSV-6aus45] [CSV-EuroMillionen]" >&2; exit 2 ;;
esac
if [ "$port" != 0 ] && (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
  echo "Auf 127.0.0.1:$port antwortet bereits ein Server; bitte einen anderen Port angeben." >&2
  exit 1
fi
for csv in "$csv_at" "$csv_eu"; do
  if [ -n "$csv" ] && [ ! -r "$csv" ]; then
    echo "CSV nicht lesbar: $csv" >&2
    exit 1
  fi
done

if [ -z "${ZIFFERON_NICHT_BAUEN:-}" ]; then
  . "$quelle/tools/pakete.sh"
  if ! zifferon_aktuell "$quelle" "$bau" webseite zifferon-csv-import Zifferon.pdf site/Help1/index.htm; then
    [ -f "$bau/CMakeCache.txt" ] || zifferon_pakete
    zifferon_bauen_gestempelt "$quelle" "$bau" webseite zifferon-csv-import seiten handbuch
  fi
fi
for datei in "$bau/zifferon-csv-import" "$bau/Zifferon.pdf" "$bau/site/Help1/index.htm"; do
  [ -e "$datei" ] || { echo "Fehlt: $datei" >&2; exit 1; }
done

# Assembled beside the old folder and swapped in at the end: a server running on
# the old folder never sees half a site.
neu="$ziel.neu"
rm -rf "$neu"
mkdir -p "$neu"
cp -R "$bau/site/." "$neu/"
rm -rf "$neu/handbuch"                # the manual's chapters; the PDF is served instead
cp "$bau/Zifferon.pdf" "$neu/"
for name in Zifferon_AT Zifferon_AT1 Zifferon_EU Zifferon_EU1 Zifferon_AT2 Zifferon_AT3 Zifferon_DR Zifferon_DR1; do
  : > "$neu/$name.dat"
done
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
mkdir -p "$ordner/Ziehungen"
if [ -n "$csv_at" ]; then
  "$bau/zifferon-csv-import" "$csv_at" 1 "$ordner"
  cp "$ordner/Ziehungen/Zifferon_AT.dat" "$ordner/Ziehungen/Zifferon_AT1.dat" "$neu/"
fi
if [ -n "$csv_eu" ]; then
  "$bau/zifferon-csv-import" "$csv_eu" 2 "$ordner"
  cp "$ordner/Ziehungen/Zifferon_EU.dat" "$ordner/Ziehungen/Zifferon_EU1.dat" "$neu/"
fi
rm -rf "$ordner"
trap - EXIT
rm -rf "$ziel"
mv "$neu" "$ziel"

if [ "$port" != 0 ]; then
  echo "ZIFFERON-Webseite: http://127.0.0.1:$port/ (Ordner $ziel)"
  echo "Serveradresse für das Programm (Info - Hinweis): http://127.0.0.1:$port"
fi
cd "$ziel"
exec "${ZIFFERON_PYTHON:-python3}" -u -m http.server "$port" --bind 127.0.0.1 --directory "$ziel"
