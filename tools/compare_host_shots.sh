#!/usr/bin/env bash
# Compares the host test's screenshots of two revisions: builds each in release, plays the
# host's integration test twice on each with CAKE_HOST_SHOTS set and the same randomness
# and a frozen wall clock preloaded, and compares the pictures with shot_diff. A picture
# that still differs between a side's two runs is listed as unstable and not compared.
# Usage: tools/compare_host_shots.sh [--tolerance N] [--keep DIR] BASE_REV [HEAD_REV]
#   BASE_REV is built from a git worktree under /tmp; without HEAD_REV the head is this work
#   tree as it stands, built in its build/release. --keep DIR keeps the pictures and logs.
# Exits 0 when every stable picture matches within the tolerance, 1 when one differs or is
# missing on one side, 2 when a build or a host test run failed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

usage() {  # [STATUS]
  sed -n '2,11s/^# \{0,1\}//p' "$0" >&2
  exit "${1:-2}"
}

tolerance=0
keep=""
revs=()
while [ "$#" -gt 0 ]; do
  case "$1" in
    --tolerance) [ "$#" -ge 2 ] || usage; tolerance="$2"; shift 2 ;;
    --keep) [ "$#" -ge 2 ] || usage; keep="$2"; shift 2 ;;
    -h|--help) usage 0 ;;
    -*) echo "compare_host_shots: unknown option $1" >&2; usage ;;
    *) revs+=("$1"); shift ;;
  esac
done
[ "${#revs[@]}" -ge 1 ] && [ "${#revs[@]}" -le 2 ] || usage
base_rev="${revs[0]}"
head_rev="${revs[1]:-}"

tmp="$(mktemp -d /tmp/cake-shots.XXXXXX)"
worktrees=()
cleanup() {
  local wt
  for wt in "${worktrees[@]}"; do
    git -C "$root" worktree remove --force "$wt" >/dev/null 2>&1 || { rm -rf "$wt"; git -C "$root" worktree prune; }
  done
  rm -rf "$tmp"
}
trap cleanup EXIT

release_flags=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCAKE_BUILD_TESTS=OFF
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# build SRC BUILD LOG [CMAKE_ARGS...]: configures (once) and builds the release build.
build() {
  local src="$1" out="$2" log="$3"
  shift 3
  if [ ! -f "$out/build.ninja" ]; then
    cmake -S "$src" -B "$out" "${release_flags[@]}" "$@" >"$log" 2>&1 || { tail -20 "$log" >&2; return 1; }
  fi
  cmake --build "$out" -j "$(nproc)" >>"$log" 2>&1 || { tail -30 "$log" >&2; return 1; }
}

# checkout SIDE REV: REV's tree at $tmp/SIDE/src, built in its build/release, which is
# where a work tree's build lies, so that relative to the ccache base below every path is
# the one a work tree compiles with and the cache serves it.
checkout_and_build() {
  local side="$1" rev="$2" src="$tmp/$1/src"
  # Called after ||, where errexit does not hold: each step returns on its own failure.
  git -C "$root" worktree add --detach --quiet "$src" "$rev" || return 1
  worktrees+=("$src")
  add_shot_hook "$src/host/run-host-tests.sh.in" || return 1
  echo "== building $side ($rev, $(git -C "$src" rev-parse --short HEAD))"
  (export CCACHE_BASEDIR="$tmp/$side"; build "$src" "$src/build/release" "$tmp/$side/build.log" -DCAKE_BUILD_BENCH=OFF)
}

# A revision from before the host test kept its screenshots gets this tree's keep_shots,
# called after each run as here; the rest of its host test stays its own.
add_shot_hook() {
  local script="$1" hook="$tmp/keep_shots.sh"
  grep -q CAKE_HOST_SHOTS "$script" && return 0
  awk '/^keep_shots\(\) \{/ { on = 1 } on { print } on && /^\}$/ { exit }' \
    "$root/host/run-host-tests.sh.in" >"$hook"
  [ -s "$hook" ] || { echo "compare_host_shots: this tree's host test has no keep_shots" >&2; return 1; }
  awk -v hook="$hook" '
    /^run\(\) \{/ && !added { while ((getline line < hook) > 0) print line; print ""; added = 1 }
    { print }
    /^  timeout 60 "\$run_host"/ && !called { print "  keep_shots \"$name\""; called = 1 }
    END { exit !(added && called) }' "$script" >"$script.hooked" ||
    { echo "compare_host_shots: cannot add the screenshot hook to $script" >&2; return 1; }
  mv "$script.hooked" "$script"
  echo "== $script: screenshot hook added"
}

# play SIDE BUILD: the host test twice, its pictures in $tmp/shots/SIDE-1 and SIDE-2.
host_failed=0
play() {
  local side="$1" out="$2" run status
  for run in 1 2; do
    echo "== host test, $side, run $run"
    status=0
    CAKE_HOST_SHOTS="$tmp/shots/$side-$run" LD_PRELOAD="$replay" "$out/host/run-host-tests.sh" \
      >"$tmp/shots/$side-$run.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
      echo "compare_host_shots: the host test failed on $side (run $run, exit $status):" >&2
      grep -F "FAILED" "$tmp/shots/$side-$run.log" | head -20 >&2 || true
      host_failed=1
    fi
  done
}

mkdir -p "$tmp/shots"
# A revision that does not build stops the comparison as an error, not as a difference.
checkout_and_build base "$base_rev" || exit 2
if [ -n "$head_rev" ]; then
  checkout_and_build head "$head_rev" || exit 2
  head_build="$tmp/head/src/build/release"
else
  echo "== building head (this work tree)"
  head_build="$root/build/release"
  build "$root" "$head_build" "$tmp/head-build.log" || exit 2
fi
# The comparer and the preload always come from this tree.
if [ ! -f "$root/build/release/build.ninja" ]; then
  cmake -S "$root" -B "$root/build/release" "${release_flags[@]}" >"$tmp/diff-build.log" 2>&1
fi
cmake --build "$root/build/release" --target shot_diff shot_replay >>"$tmp/diff-build.log" 2>&1 ||
  { tail -20 "$tmp/diff-build.log" >&2; exit 2; }
shot_diff="$root/build/release/tools/shot_diff/shot_diff"
replay="$root/build/release/tools/shot_diff/libshot_replay.so"

play base "$tmp/base/src/build/release"
play head "$head_build"

echo "== pictures of base against head, tolerance $tolerance"
status=0
"$shot_diff" --tolerance "$tolerance" --again "$tmp/shots/base-2" "$tmp/shots/head-2" \
  "$tmp/shots/base-1" "$tmp/shots/head-1" || status=$?
if [ -n "$keep" ]; then
  mkdir -p "$keep"
  cp -r "$tmp/shots/." "$keep/"
  echo "== pictures and host test logs kept in $keep"
fi
if [ "$host_failed" -ne 0 ] && [ "$status" -lt 2 ]; then status=2; fi
exit "$status"
