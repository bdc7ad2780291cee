#!/usr/bin/env bash
# Formats the C++ and QML files given, or all of them. With --check it changes nothing and names those that differ.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [[ ${1:-} == --check ]]; then
    check=true
    shift
fi
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
    sed -n 2p "$0" | cut -c3-
    echo "Usage: tools/format.sh [--check] [FILE...]"
    exit 0
fi
# A name that is no file would be written as one, with whatever the formatter printed for it.
for file in "$@"; do
    if [[ ! -f $file ]]; then
        echo "$file: no such file" >&2
        exit 1
    fi
done

qmlformat=$(PATH=/usr/lib/qt6/bin:$PATH command -v qmlformat)

formatted() {
    case $1 in
    *.qml) LANG=C.UTF-8 "$qmlformat" "$1" ;;
    *) clang-format "$1" ;;
    esac
}

format_file() {
    local text
    text=$(formatted "$1") || { echo "$1: cannot be parsed" >&2; return 1; }
    [[ $text == "$(<"$1")" ]] && return 0
    if $check; then
        echo "$1: not formatted; run tools/format.sh" >&2
        return 1
    fi
    printf '%s\n' "$text" >"$1"
}

all_files() {
    find . -path ./build -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.qml' \) -print
}

export check qmlformat
export -f formatted format_file
if (($# > 0)); then printf '%s\n' "$@"; else all_files; fi | xargs -r -P "$(nproc)" -n 1 bash -c 'format_file "$0"'
