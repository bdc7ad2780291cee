#!/usr/bin/env bash
# Installs what is missing, builds the server and all that it reads, and runs it. Arguments go to the server. It needs
# no display, so that it can run on a machine that has none.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
source "$root/tools/setup.sh"
server=$root/$(build_folder play)/bin/varnok-server
# For a service, which runs the server that this builds: install and build, and run nothing.
build_only=false
if [[ ${1-} == --build-only ]]; then
    build_only=true
    shift
fi

for argument; do
    [[ $argument == -h || $argument == --help ]] || continue
    cat <<'END'
Usage: ./host.sh [SERVER OPTION...] [COMMAND [OPTION...]]
       ./host.sh --build-only
Installs the packages that are missing, builds the server and the charts that it reads, and runs varnok-server with
the options, or one of its commands on the data folder; with --build-only, runs nothing. It needs no display.
END
    if [[ -x $server ]]; then
        "$server" "$@" | sed '1,/^Usage:/d'
    else
        echo "Once it is built, the server lists its options and commands here; docs/server.md describes them."
    fi
    exit
done

# In a subshell, so that a relative path among the arguments keeps its meaning.
(
    cd "$root"
    install_packages play
    if [[ ! -f $(build_folder play)/build.ninja ]]; then
        say "The first build takes a few minutes; after it the server starts at once"
        configure play
    fi
    build play varnok-server
)
if $build_only; then
    exit
fi

exec "$server" "$@"
