# Installs the Debian packages the build needs, only those that are missing.
# Sourced by run.sh and test.sh.
zifferon_pakete() {
  local pakete="g++ make cmake qt6-base-dev qt6-charts-dev qt6-qpa-plugins qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation python3"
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

# zifferon_bauen SOURCE BUILD [TARGET...]: every target unless some are named.
zifferon_bauen() {
  local quelle="$1" bau="$2"
  shift 2
  cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release >/dev/null
  if [ "$#" -gt 0 ]; then
    cmake --build "$bau" -j"$(nproc)" --target "$@"
  else
    cmake --build "$bau" -j"$(nproc)"
  fi
}

# The test programs with AddressSanitizer and UndefinedBehaviorSanitizer, no benchmarks.
zifferon_bauen_sanitizer() {
  local quelle="$1" bau="$2"
  cmake -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O0 \
    -DZIFFERON_SANITIZE=ON -DZIFFERON_BENCH=OFF >/dev/null
  cmake --build "$bau" -j"$(nproc)"
}
