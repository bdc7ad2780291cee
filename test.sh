#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test and check. Arguments go to CTest.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

if [[ ${1-} == -h || ${1-} == --help ]]; then
    cat <<'END'
Usage: ./test.sh [CTEST OPTION...]
Installs the packages that are missing, builds everything with warnings as errors, and runs every test and check.
The options go to CTest, for example:
  ./test.sh -L base       one folder's tests
  ./test.sh -R Inventory  the tests whose names match
  ./test.sh -N            list the tests without running them
ctest --help lists the rest.
END
    exit
fi

source tools/setup.sh
install_packages test
build_and_test test "$@"
