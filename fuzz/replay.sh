#!/usr/bin/env bash
# replay.sh FUZZER FOLDER:PATTERN...: runs FUZZER once on every file below each FOLDER
# whose name matches PATTERN (libFuzzer's mode for individual files). Any crash, sanitizer
# report, leak or timeout fails the replay.
set -euo pipefail
fuzzer="$1"
shift
files=()
for seed in "$@"; do
  folder="${seed%%:*}" pattern="${seed#*:}"
  [ -d "$folder" ] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(find "$folder" -type f -name "$pattern" -print0 | sort -z)
done
if [ ${#files[@]} -eq 0 ]; then
  echo "replay: no seed files for $fuzzer" >&2
  exit 1
fi
echo "replay: $(basename "$fuzzer") on ${#files[@]} files"
"$fuzzer" -timeout=20 -rss_limit_mb=2048 "${files[@]}" >replay-"$(basename "$fuzzer")".log 2>&1 || {
  status=$?
  tail -n 60 replay-"$(basename "$fuzzer")".log >&2
  exit "$status"
}
echo "replay: $(basename "$fuzzer"): all ${#files[@]} inputs ran clean"
