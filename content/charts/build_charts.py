"""Writes the JSON charts, the built-in resources and the server's tables into the assets folder."""

import argparse
import json
import sys
from pathlib import Path

import collectibles
import draws
import equipment
import guide
import passives
import rewards
import shop
import special_stages
import stages
import training
from sources import Strings, numbered_texts, written_charts
from texts import ContentError

# In this order, because a module may put the texts that an earlier one composed into its own.
FORMULAS = (passives, stages, special_stages, training, equipment, draws, collectibles, guide, rewards, shop)


def make_charts():
    """Returns ({chart: rows}, {chart: where each row came from}). Rows for a chart that has a file join its end."""
    strings = Strings()
    charts = {}
    origins = {}

    def add(new_charts, module):
        for name, rows in new_charts.items():
            charts.setdefault(name, []).extend(rows)
            origins.setdefault(name, []).extend(getattr(row, "origin", f"content/charts/{module}.py") for row in rows)

    add(written_charts(), "sources")
    for module in FORMULAS:
        add(module.charts(strings), module.__name__)
    add({"String": strings.rows, "StringEx": numbered_texts("ex"), "StringDefTable": numbered_texts("builtin")},
        "sources")
    return charts, origins


def chart_json(rows):
    """Returns a chart's text, a row a line. A list in a cell becomes a comma-separated text."""
    lines = []
    for row in rows:
        cells = {column: ",".join(map(str, cell)) if isinstance(cell, (list, tuple)) else cell
                 for column, cell in row.items()}
        lines.append(json.dumps(cells, ensure_ascii=False, separators=(",", ":")))
    return "[\n" + ",\n".join(lines) + "\n]\n"


def write(path, text):
    """Writes a file, and makes its folder if need be."""
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def build(assets, version):
    """Makes everything before writing anything, so that a fault leaves the last good files alone."""
    charts, origins = make_charts()
    files = {
        "charts/StringDefTable.json": chart_json(charts.pop("StringDefTable")),
        **{f"charts/json/{name}.json": chart_json(rows) for name, rows in charts.items()},
        "charts/version.txt": f"{version}\n",
        "server/probabilities.json": json.dumps(draws.probabilities(), indent=1),
        "server/rank_rewards.json": json.dumps(rewards.rank_rewards(), indent=1),
        "charts/origins.json": json.dumps(origins),
    }
    for stale in assets.glob("charts/json/*.json"):
        if stale.stem not in charts:
            stale.unlink()
    for name, text in files.items():
        write(assets / name, text)


def main():
    """Runs the build from the command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the assets folder of the build tree")
    parser.add_argument("--version", required=True, help="the game's version, shown on the title screen")
    arguments = parser.parse_args()
    try:
        build(arguments.assets, arguments.version)
    except ContentError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
