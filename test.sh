#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test and check. Arguments go to CTest:
#   ./test.sh -L base       one folder's tests
#   ./test.sh -R Inventory  the tests whose names match
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"
source tools/setup.sh

install_packages test
build_and_test test "$@"
