#!/usr/bin/env bash
# ./build.sh demo   builds the library and runs the example host in a fresh folder
# ./build.sh test   builds and runs every test, then again under ASan and UBSan
# ./build.sh bench  builds optimised and runs the benchmarks
# ./build.sh count  builds optimised and counts the instructions per row of every road (callgrind)
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=${MVN_JOBS:-$(nproc 2>/dev/null || echo 4)}  # MVN_JOBS caps the parallel jobs

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  if ((${#missing[@]})); then
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

BASE_PACKAGES=(cmake g++ make libsqlite3-dev)
TEST_PACKAGES=(pkgconf googletest libgtest-dev libgmock-dev clang libclang-rt-14-dev)
BENCH_PACKAGES=(libbenchmark-dev libsqlitecpp-dev valgrind)

configure_and_build() {  # folder, cmake options...
  local folder=$1
  shift
  cmake -S "$ROOT" -B "$folder" "$@" >/dev/null
  cmake --build "$folder" -j "$JOBS"
}

case "${1:-}" in
  demo)
    install_missing "${BASE_PACKAGES[@]}"
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DMVN_BUILD_TESTS=OFF -DMVN_BUILD_BENCH=OFF
    work=$(mktemp -d)
    echo "Work folder: $work"
    (cd "$work" && "$ROOT/build/release/bin/marvane_host" "$ROOT/build/release/bin")
    ;;
  test)
    install_missing "${BASE_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    configure_and_build build/debug -DCMAKE_BUILD_TYPE=Debug -DMVN_BUILD_TESTS=ON -DMVN_BUILD_BENCH=ON
    (cd build/debug && ctest -j "$JOBS" --output-on-failure)
    configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMVN_SANITIZE=ON -DMVN_BUILD_TESTS=ON -DMVN_BUILD_BENCH=OFF
    (cd build/sanitize && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -j "$JOBS" --output-on-failure)
    # A short run of the condition-parsing fuzz target; fuzz/README.md has the longer one.
    fuzz/run.sh 30
    ;;
  bench)
    install_missing "${BASE_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DMVN_BUILD_TESTS=OFF -DMVN_BUILD_BENCH=ON
    "$ROOT/build/release/bin/marvane_bench" "${@:2}"
    ;;
  count)
    install_missing "${BASE_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DMVN_BUILD_TESTS=OFF -DMVN_BUILD_BENCH=ON
    bench/count.sh "$ROOT/build/release/bin/marvane_bench" "${@:2}"
    ;;
  *)
    echo "usage: $0 demo|test|bench|count" >&2
    exit 2
    ;;
esac
