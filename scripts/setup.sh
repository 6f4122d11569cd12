#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (only those missing), then configures
# and builds one preset: debug (default, used by the tests) or release (used by run.sh).
#
#   scripts/setup.sh [debug|release]
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PRESET=${1:-debug}

PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config lld
    qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-serialport-dev libgl-dev
    qt6-translations-l10n
    libpq-dev postgresql-15
    libcurl4-openssl-dev nlohmann-json3-dev libxlsxwriter-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
    xvfb xauth fonts-dejavu-core
    poppler-utils unzip
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$pkg")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    if [ "$(id -u)" = 0 ]; then
        SUDO=()
    elif command -v sudo >/dev/null; then
        SUDO=(sudo)
    else
        echo "setup: these packages are missing and this user cannot install them: ${missing[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${SUDO[@]}" apt-get update -q
    # The server package would start Debian's own cluster; the project uses a private one instead.
    "${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cd "$ROOT"
if [ ! -f "build/$PRESET/build.ninja" ]; then
    cmake --preset "$PRESET" >/dev/null
fi
cmake --build --preset "$PRESET"
