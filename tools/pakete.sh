# Installs the Debian packages the build needs, only those that are missing.
# Sourced by run.sh and test.sh.
zifferon_pakete() {
  local pakete="g++ make cmake qt6-base-dev qt6-charts-dev libqt6charts6-dev qt6-qpa-plugins qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-dejavu-core python3"
  local fehlt=""
  for p in $pakete; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt="$fehlt $p"
  done
  if [ -n "$fehlt" ]; then
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installiere:$fehlt"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $fehlt
  fi
}

zifferon_bauen() {
  local quelle="$1" bau="$2"
  cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$bau" -j"$(nproc)"
}
