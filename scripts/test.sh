#!/usr/bin/env bash
# Builds everything, brings up the private PostgreSQL cluster, rebuilds the template database
# from db/suite/ and runs every test program, then checks that the translation catalogs that must
# be complete are (scripts/check-translations.sh). Exits non-zero when either fails.
#
#   scripts/test.sh [ctest arguments, e.g. -R foundation]
#
# Ends by printing how long the build, the database set-up and the tests took, so a step that
# grows slow shows in every run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT"

timings=()
run_started=$(date +%s)
step_started=$run_started
step_done() {
    local now
    now=$(date +%s)
    timings+=("$(printf '%-9s %4d s' "$1" $((now - step_started)))")
    step_started=$now
}
print_timings() {
    [ ${#timings[@]} -gt 0 ] || return 0
    echo "test.sh: time taken"
    printf '  %s\n' "${timings[@]}" "$(printf '%-9s %4d s' total $(($(date +%s) - run_started)))"
}

scripts/setup.sh debug
step_done build

# Leave a cluster that was already running (a demo session, say) running afterwards.
started_here=0
scripts/localdb.sh status >/dev/null 2>&1 || started_here=1
cleanup() {
    print_timings
    [ "$started_here" = 1 ] && scripts/localdb.sh stop || true
}
trap cleanup EXIT

scripts/localdb.sh start
scripts/localdb.sh init-template
step_done database
eval "$(scripts/localdb.sh env)"
export QT_QPA_PLATFORM=offscreen

jobs=$(nproc 2>/dev/null || echo 2)
status=0
ctest --test-dir build/debug --output-on-failure --parallel "$jobs" "$@" || status=$?
step_done tests
scripts/check-translations.sh || status=1
step_done catalogs
exit $status
