#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and opens the game. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

if [[ ${1-} == -h || ${1-} == --help ]]; then
    cat <<'END'
Usage: ./run.sh [GAME OPTION...]
Installs the packages that are missing, builds what has changed, and opens the game. The options go to the game:
END
    if [[ -x $root/build/bin/varnok ]]; then
        "$root/build/bin/varnok" --help | sed '1,/^Options:/d'
    else
        echo "  --data DIR and --server URL; the game lists them all with --help once it is built."
    fi
    exit
fi

# In a subshell, so that a relative path among the arguments keeps its meaning.
(
    cd "$root"
    source tools/setup.sh
    install_packages play
    # The test build shares the folder: it turns warnings into errors and builds the developer tools, which a
    # player's build should not.
    if [[ ! -f build/build.ninja ]] || grep -qxE 'VARNOK_(WARNINGS_AS_ERRORS|DEVTOOLS):BOOL=ON' build/CMakeCache.txt; then
        [[ -f build/build.ninja ]] || say "The first build takes a few minutes; after it the game opens at once"
        cmake --preset play --log-level=WARNING >&2
    fi
    build play
)

exec "$root/build/bin/varnok" "$@"
