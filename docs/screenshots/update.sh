#!/usr/bin/env bash
# Takes the README's screenshots from the English gallery at 16:9, which `ctest --preset test -L gallery` draws.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."

gallery=${1:-build/test/gallery/en}
# The README's name for each, and the gallery's.
shots=(
    battle:battle
    title:title
    lobby:lobby
    stages:stages
    training:force-training
    shop:shop-gems
    forge:draw-result-open
    upgrade:grade-up-ready
    raid:raid-entrance
    chat:chat-lines
    costumes:costumes
)
for shot in "${shots[@]}"; do
    QT_QPA_PLATFORM=offscreen build/test/bin/rasterize "$gallery/${shot#*:}.png" "docs/screenshots/${shot%%:*}.jpg"
done
