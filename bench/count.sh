#!/usr/bin/env bash
# Instructions per row of every road, counted by callgrind, which does not
# drift with the machine's load: bench/count.sh PROGRAM [ROWS].
# PROGRAM is marvane_bench; each road runs once over ROWS rows (default 1000).
# Fails when the library misses a target.
set -euo pipefail
program=$1
rows=${2:-1000}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/road.%p" \
    "$program" --count "$rows" >"$out/log" 2>&1; then
  cat "$out/log" >&2
  exit 1
fi
cat "$out"/road.* | awk -v rows="$rows" '
  /^desc: Trigger: Client Request: / { split($0, words, " "); label = words[5] " " words[6]; next }
  /^totals: / { if (label != "") cost[label] = $2 / words[7]; label = ""; next }
  function ratio(a, b) { return sprintf("%.2f", a / b) }
  END {
    split("insert read update lookup", roads, " ")
    limit["insert"] = 1.15; limit["read"] = 1.15; limit["update"] = 1.45; limit["lookup"] = 1.15
    printf "instructions per row over %d rows (callgrind)\n\n", rows
    printf "%-7s %8s %16s %16s %16s  %-50s %s\n", "road", "raw", "library", "SQLiteCpp", "SQLiteCpp nocopy",
           "target of the library", ""
    failed = 0
    for (i = 1; i <= 4; i++) {
      road = roads[i]
      raw = cost[road " raw"]; library = cost[road " library"]; cpp = cost[road " sqlitecpp"]
      if (raw == 0 || library == 0 || cpp == 0) { print "no count for " road > "/dev/stderr"; failed = 1; continue }
      # Only the writing roads bind texts, so only they have a road without copies.
      noCopy = cost[road " sqlitecpp-nocopy"]
      noCopyText = "-"
      if (road == "insert" || road == "update") {
        if (noCopy == 0) { print "no count for " road " without copies" > "/dev/stderr"; failed = 1; continue }
        noCopyText = sprintf("%8.0f (%s)", noCopy, ratio(noCopy, raw))
      }
      rival = cpp; rivalText = "< SQLiteCpp"
      if (road == "update") { rival = cpp + cost["lookup sqlitecpp"]; rivalText = "< SQLiteCpp update + lookup" }
      met = library <= limit[road] * raw && library < rival
      if (!met) failed = 1
      printf "%-7s %8.0f %8.0f (%s) %8.0f (%s) %16s  %-50s %s\n", road, raw, library, ratio(library, raw), cpp,
             ratio(cpp, raw), noCopyText, sprintf("<= %.2f x raw, %s (%.0f)", limit[road], rivalText, rival),
             met ? "met" : "MISSED"
    }
    printf "\nSQLiteCpp binds texts with bind, which copies them; SQLiteCpp nocopy with bindNoCopy, as raw does.\n"
    exit failed
  }'
