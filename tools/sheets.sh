#!/usr/bin/env bash
# Draws contact sheets of the built art as PNG files: tools/sheets.sh [DIR] [NAME-PREFIX]
# Build the game first. RASTERIZE names another program that turns an SVG file into a PNG file.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
output=${1:-$root/build/test/sheets}
rasterize=${RASTERIZE:-$root/build/test/bin/rasterize}

python3 -B "$root/content/art/sheets.py" "$root/build/test/assets/art" "$output" "${2:-}" | while read -r sheet; do
    "$rasterize" "$sheet" "${sheet%.svg}.png"
    rm "$sheet"
    echo "${sheet%.svg}.png"
done
