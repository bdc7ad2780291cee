# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. Source it from the root of the checkout.

say() {
    printf '==> %s\n' "$*" >&2
}

# listed_packages <play|test>
listed_packages() {
    local last='$'
    [[ $1 == test ]] || last='/^\[tests\]/'
    sed -n "1,${last}{/^[a-z0-9]/p}" tools/packages.txt
}

# missing_packages <play|test>
missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    listed_packages "$1" | grep -vxFf <(echo "$installed") || true
}

# install_packages <play|test>
install_packages() {
    local missing as_root=()
    if ! command -v apt-get >/dev/null; then
        if [[ ! -f build/build.ninja ]]; then
            say "This system has no apt. If the build fails, install its equivalents of these Debian packages:"
            listed_packages "$1" | xargs | fold -s >&2
        fi
        return
    fi

    mapfile -t missing < <(missing_packages "$1")
    ((${#missing[@]} > 0)) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Packages are missing. As root, run: apt-get install --no-install-recommends ${missing[*]}"
            return 1
        fi
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update || say "Some package lists could not be refreshed; trying with what there is"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# One compiler for each processor, as far as the memory goes.
build_jobs() {
    local kilobytes_per_job=1000000 by_memory processors
    by_memory=$(awk -v each=$kilobytes_per_job '/^MemAvailable:/ { print int($2 / each) + 1 }' /proc/meminfo)
    processors=$(nproc)
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$((by_memory < processors ? by_memory : processors))}"
}

# build <preset>
build() {
    say "Building ($1)"
    cmake --build --preset "$1" --parallel "$(build_jobs)" >&2
}

# build_and_test <preset> [ctest argument...]
build_and_test() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING
    build "$preset"
    say "Testing ($preset)"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}
