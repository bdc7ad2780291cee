"""Builds the game's pictures and their table, sprites.json, redrawing only the topics whose sources changed."""

import argparse
import functools
import json
import sys
from pathlib import Path

from studio.check import ArtError
from studio.sprite import ART_ROOT
from studio.topics import draw_topics, find_topics, fingerprint, write_if_changed

TABLE_FILE = "sprites.json"
# The most topics named on the line that says what was redrawn; a first build, which draws them all, counts them.
NAMED_TOPICS = 5


def current_records(state_file, output):
    """The records of the last build whose inputs are unchanged and whose files are all still there."""
    try:
        records = json.loads(state_file.read_text("utf-8"))
    except (FileNotFoundError, json.JSONDecodeError):
        return {}
    digest_of = functools.cache(fingerprint)
    return {
        topic: record
        for topic, record in records.items()
        if all(digest_of(name) == digest for name, digest in record["inputs"].items())
        and all((output / file).is_file() for file in record["files"])
    }


def claimed_files(records):
    """Every file of the build. Raises ArtError if one is made twice, as it is when two sprites share a key."""
    owners = {TABLE_FILE: "the build"}
    for topic, record in records.items():
        for file in record["files"]:
            if file in owners:
                raise ArtError(f"{file} is made twice: by {owners[file]} and by {topic}")
            owners[file] = topic
    return set(owners)


def remove_strays(output, files):
    """Deletes whatever no topic makes any longer."""
    for found in list(output.rglob("*")):
        if found.is_file() and found.relative_to(output).as_posix() not in files:
            found.unlink()


def build(root, output, state_file):
    """Brings `output` up to date with the topics below `root`. Returns the names of those it redrew, and the records
    of all."""
    topics = find_topics(root, "sprites")
    kept = {topic: record for topic, record in current_records(state_file, output).items() if topic in topics}
    stale = [topic for topic in topics if topic not in kept]
    if stale:
        # A failed run may overwrite any topic's files, so it must leave no record of them.
        state_file.unlink(missing_ok=True)
    records = kept | draw_topics(stale, root, output)

    remove_strays(output, claimed_files(records))
    table = dict(row for record in records.values() for row in record["rows"])
    rows = ",\n".join(f"{json.dumps(key)}: {json.dumps(table[key], sort_keys=True)}" for key in sorted(table))
    write_if_changed(output / TABLE_FILE, f"{{\n{rows}\n}}\n")
    write_if_changed(state_file, json.dumps(records, sort_keys=True))
    return stale, records


def write_depfile(depfile, state_file, root, records):
    """Names for the build tool every file and folder that the build read, so that it runs again only after one of
    them changes. A folder stands for its files that are not there yet."""
    sources = {Path(root)} | {folder for folder in Path(root).rglob("*") if folder.is_dir()}
    for record in records.values():
        for name in record["inputs"]:
            source = Path(name)
            sources.add(source if source.exists() else source.parent)
    existing = sorted(str(source).replace(" ", "\\ ") for source in sources if source.exists())
    write_if_changed(depfile, f"{state_file}: " + " \\\n  ".join(existing) + "\n")
    # Newer than all of those, even when it holds what it held.
    state_file.touch()


def main():
    """The command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the folder of built art; anything else in it is deleted")
    parser.add_argument("state", type=Path, help="the file that remembers the last build")
    parser.add_argument("--root", type=Path, default=ART_ROOT, help="the folder that holds the topic packages")
    parser.add_argument("--depfile", type=Path, help="where to name what the build read, for the build tool")
    arguments = parser.parse_args()
    root = arguments.root.resolve()
    try:
        redrawn, records = build(root, arguments.output, arguments.state)
    except ArtError as error:
        sys.exit(f"art: {error}")
    if arguments.depfile:
        write_depfile(arguments.depfile, arguments.state, root, records)
    if len(redrawn) > NAMED_TOPICS:
        print(f"art: drew {len(redrawn)} topics")
    elif redrawn:
        print("art: drew " + ", ".join(redrawn))


if __name__ == "__main__":
    main()
