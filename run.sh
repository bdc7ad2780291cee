#!/usr/bin/env bash
# Installs what is missing, builds what has changed, and opens the game. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/tools/setup.sh"
game=$root/$(build_folder play)/bin/varnok

# The game too answers -h and --help wherever they stand.
for argument; do
    [[ $argument == -h || $argument == --help ]] || continue
    cat <<'END'
Usage: ./run.sh [GAME OPTION...]
Installs the packages that are missing, builds what has changed, and opens the game. The options go to the game:
END
    if [[ -x $game ]]; then
        "$game" --help | sed '1,/^Options:/d'
    else
        printf '  %s\n' "${game_options[@]}"
        echo "The game says what each does, with --help, once it is built."
    fi
    exit
done

refusal=$(why_not_play "$@")
if [[ -n $refusal ]]; then
    echo "run.sh: $refusal" >&2
    exit 1
fi

# In a subshell, so that a relative path among the arguments keeps its meaning.
(
    cd "$root"
    install_packages play
    if [[ ! -f $(build_folder play)/build.ninja ]]; then
        say "The first build takes a few minutes; after it the game opens at once"
        configure play
    fi
    build play
)

exec "$game" "$@"
