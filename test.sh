#!/usr/bin/env bash
# usage: ./test.sh [CTEST OPTION...]
# Builds everything under the sanitizers, checks the formatting and runs the tests; -R NAME picks some.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build
scripts/format --check
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
