#!/usr/bin/env bash
# Builds everything, brings up the private PostgreSQL cluster, rebuilds the template database
# from db/suite/ and runs every test program, then checks that the translation catalogs that must
# be complete are (scripts/check-translations.sh). Exits non-zero when either fails.
#
#   scripts/test.sh [ctest arguments, e.g. -R foundation]
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

scripts/setup.sh debug

# Leave a cluster that was already running (a demo session, say) running afterwards.
started_here=0
scripts/localdb.sh status >/dev/null 2>&1 || started_here=1
cleanup() { [ "$started_here" = 1 ] && scripts/localdb.sh stop || true; }
trap cleanup EXIT

scripts/localdb.sh start
scripts/localdb.sh init-template
eval "$(scripts/localdb.sh env)"
export QT_QPA_PLATFORM=offscreen

jobs=$(nproc 2>/dev/null || echo 2)
status=0
ctest --test-dir build/debug --output-on-failure --parallel "$jobs" "$@" || status=$?
scripts/check-translations.sh || status=1
exit $status
