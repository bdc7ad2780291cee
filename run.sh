#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and opens the game. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

# In a subshell, so that a relative path among the arguments keeps its meaning.
(
    cd "$root"
    source tools/setup.sh
    install_packages play
    if [[ ! -f build/build.ninja ]]; then
        say "The first build takes a few minutes; after it the game opens at once"
        cmake --preset play --log-level=WARNING >&2
    fi
    build play
)

exec "$root/build/bin/varnok" "$@"
