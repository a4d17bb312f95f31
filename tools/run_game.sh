#!/usr/bin/env bash
# Sets up, builds (release) and starts the game in a window through the desktop host.
# Arguments go to the host, e.g. --size 768x1024, or --headless --script FILE.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

tools/bootstrap.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCAKE_BUILD_TESTS=OFF >/dev/null
cmake --build build/release -j "$(nproc)"

headless=no
for a in "$@"; do
  if [ "$a" = "--headless" ]; then headless=yes; fi
done
if [ "$headless" = no ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run_game: no display. Either start the window under a virtual display:" >&2
  echo "    xvfb-run -s '-screen 0 1280x1024x24' tools/run_game.sh" >&2
  echo "or play a script headless (commands: tap, drag, tilt, back, menu, wait, screenshot):" >&2
  echo "    tools/run_game.sh --headless --script FILE" >&2
  exit 2
fi
exec build/release/host/run-host "$@"
