#!/usr/bin/env bash
# fuzz/run.sh SECONDS [libFuzzer options...]
# Builds the condition-parsing fuzz target with clang++ into build/fuzz and
# runs it for SECONDS. New inputs collect in build/fuzz/corpus; a crashing
# input is written to build/fuzz/crash-* and the run fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [libFuzzer options...]}
shift
out=build/fuzz
mkdir -p "$out/corpus"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Wall -Wextra -Wpedantic -Wshadow -Wold-style-cast -Wconversion -Werror \
  -Iplatform/include -Iplatform/src \
  fuzz/ConditionFuzzer.cpp fuzz/ConditionHarness.cpp platform/src/SqlConditions.cpp platform/src/StringHelper.cpp \
  -lsqlite3 -o "$out/condition_fuzzer"
if ! "$out/condition_fuzzer" -max_total_time="$seconds" -dict=fuzz/conditions.dict -artifact_prefix="$out/" "$@" \
  "$out/corpus" fuzz/seeds fuzz/regressions >"$out/fuzz.log" 2>&1; then
  tail -n 60 "$out/fuzz.log"
  echo "fuzz: the target failed; keep the input named above in fuzz/regressions once it is fixed" >&2
  exit 1
fi
tail -n 1 "$out/fuzz.log"
