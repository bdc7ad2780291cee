"""Reads the hand-written tables, and composes patterned texts from their translated pieces."""

import re
from pathlib import Path
from string import Template

from texts import ContentError, Text, read_entries, read_lines

CHART_DIR = Path(__file__).resolve().parent
FLAGS = {"true": True, "false": False}


class Row(dict):
    """A chart row that knows which line it was written on."""

    def __init__(self, origin, cells):
        super().__init__(cells)
        self.origin = origin


def parse_cell(cell):
    """A cell is a whole number, a real number or a flag when it looks like one, and otherwise a text."""
    if re.fullmatch(r"-?\d+", cell):
        return int(cell)
    if re.fullmatch(r"-?\d+\.\d+", cell):
        return float(cell)
    return FLAGS.get(cell, cell)


def read_table(path):
    """Returns the rows of a tab-separated file."""
    return [Row(origin, {column: parse_cell(cell) for column, cell in cells.items()})
            for origin, cells in read_lines(path)]


def written_charts():
    """Returns the charts that are written out in full: each file here is the chart of its name."""
    return {path.stem: read_table(path) for path in sorted(CHART_DIR.glob("*.tsv"))}


def seeds(name):
    """Returns the rows of seeds/<name>.tsv, a short table that a formula grows into a chart."""
    return read_table(CHART_DIR / "seeds" / f"{name}.tsv")


def numbered(column, rows):
    """Gives the rows an id column that counts from 1."""
    rows = list(rows)
    for number, row in enumerate(rows, start=1):
        row[column] = number
    return rows


def text_row(id_column, text_id, text, origin):
    """Returns a text as a row of a text chart."""
    return Row(origin, {id_column: text_id, "KO": text.ko, "EN": text.en, "CN": text.zh_hans, "TW": text.zh_hant})


def numbered_texts(folder):
    """Returns the rows of a text chart whose ids are numbers, in rising order."""
    rows = []
    for text_id, text, origin in read_entries(folder):
        if not text_id.isdecimal():
            raise ContentError(f"{origin}: column id: {text_id} is not a number")
        rows.append(text_row("Idx", int(text_id), text, origin))
    return sorted(rows, key=lambda row: row["Idx"])


class Strings:
    """The String chart: the texts written by hand, and those that the formulas compose."""

    def __init__(self):
        self.rows = []
        self._texts = {}
        self._pieces = {piece_id: (text, origin) for piece_id, text, origin in read_entries("pieces")}
        for key, text, origin in read_entries("string"):
            self._add(key, text, origin)

    def __getitem__(self, key):
        """Returns a piece, or a text of the chart."""
        if key in self._pieces:
            return self._pieces[key][0]
        if key in self._texts:
            return self._texts[key]
        raise ContentError(f"content/text: no text or piece has the id {key}")

    def compose(self, key, pattern, **values):
        """Adds the text `key`: the piece `pattern` with each $name replaced by a Text or a plain value."""
        languages = []
        for language, template in enumerate(self[pattern]):
            words = {name: value[language] if isinstance(value, Text) else value for name, value in values.items()}
            try:
                languages.append(Template(template).substitute(words))
            except (KeyError, ValueError) as error:
                raise ContentError(f"{self._pieces[pattern][1]}: cannot fill in {error}") from error
        text = Text(*languages)
        if self._texts.get(key) != text:
            self._add(key, text, self._pieces[pattern][1])
        return key

    def _add(self, key, text, origin):
        if key in self._texts:
            raise ContentError(f"{origin}: the String chart already has a text {key}")
        self._texts[key] = text
        self.rows.append(text_row("String_Key", key, text, origin))
