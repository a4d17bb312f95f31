#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing.
# A no-op when everything is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libpng-dev libjpeg62-turbo-dev libfreetype-dev libfontconfig-dev fonts-dejavu-core
  fonts-ipafont-gothic
  # Helvetica and Arial widths, for labels whose boxes were sized to those fonts
  fonts-liberation2
  libpixman-1-dev libhwy-dev libplist-dev libcurl4-openssl-dev libssl-dev zlib1g-dev
  openjdk-17-jdk-headless openjdk-17-jre
  xvfb xauth
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "bootstrap: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=sudo
  else
    echo "bootstrap: these packages are missing and this is not root: ${missing[*]}" >&2
    echo "bootstrap: install them with apt-get as root, then run again." >&2
    exit 1
  fi
else
  SUDO=
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
