"""Reads the game's texts: tab-separated files with one id a row and the four languages side by side.

The numbered folders, "ex" and "builtin", also give a text the key by which code and templates name it."""

import re
from pathlib import Path
from typing import NamedTuple

TEXT_DIR = Path(__file__).resolve().parent
CONTENT_DIR = TEXT_DIR.parent
COLUMNS = ("id", "ko", "en", "zh-hans", "zh-hant")
NUMBERED = ("ex", "builtin")
KEYED_COLUMNS = ("id", "key", *COLUMNS[1:])
KEY = re.compile(r"[A-Z][A-Za-z0-9]*")


class ContentError(Exception):
    """A fault in a hand-written file. The message starts with where it is."""


class Text(NamedTuple):
    """One text in every language."""

    ko: str
    en: str
    zh_hans: str
    zh_hant: str


def read_lines(path):
    """Yields ("file:line", {column: cell}) for each row of a file. Blank lines and # comments are skipped."""
    name = path.relative_to(CONTENT_DIR.parent)
    header = None
    for number, line in enumerate(path.read_text(encoding="utf-8-sig").split("\n"), start=1):
        if not line.strip() or line.startswith("#"):
            continue
        cells = line.split("\t")
        if header is None:
            header = cells
        elif len(cells) == len(header):
            yield f"{name}:{number}", dict(zip(header, cells))
        else:
            raise ContentError(f"{name}:{number}: {len(cells)} cells under {len(header)} columns")


def read_rows(folder):
    """Yields (row, "file:line") for every text of a folder, with its id once only."""
    columns = KEYED_COLUMNS if folder in NUMBERED else COLUMNS
    seen = {}
    for path in sorted((TEXT_DIR / folder).glob("*.tsv")):
        for origin, row in read_lines(path):
            if tuple(row) != columns:
                raise ContentError(f"{origin}: the file's columns must be {', '.join(columns)}")
            text_id = row["id"]
            if text_id in seen:
                raise ContentError(f"{origin}: column id: {text_id} is already written at {seen[text_id]}")
            seen[text_id] = origin
            yield row, origin


def read_entries(folder):
    """Yields (id, Text, "file:line") for every text of a folder: "string", "ex", "builtin" or "pieces"."""
    for row, origin in read_rows(folder):
        yield row["id"], Text(*(row[column] for column in COLUMNS[1:])), origin


def read_keys(folder):
    """Returns {key: number} for the texts of a numbered folder that have a key. A key is named once."""
    keys = {}
    seen = {}
    for row, origin in read_rows(folder):
        key = row["key"]
        if not key:
            continue
        if not row["id"].isdecimal():
            raise ContentError(f"{origin}: column id: {row['id']} is not a number")
        if not KEY.fullmatch(key):
            raise ContentError(f"{origin}: column key: {key} must be a capital letter and then letters and digits")
        if key in seen:
            raise ContentError(f"{origin}: column key: {key} is already given at {seen[key]}")
        seen[key] = origin
        keys[key] = int(row["id"])
    return keys


def read_texts(folder):
    """Returns {id: Text} for every text of a folder."""
    return {text_id: text for text_id, text, _ in read_entries(folder)}
