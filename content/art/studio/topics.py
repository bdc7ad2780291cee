"""Finds topic modules and runs each in a process of its own, noting everything it reads."""

import hashlib
import importlib
import multiprocessing
import os
import re
import sys
from pathlib import Path

from studio.check import check_svg
from studio.sprite import Sprite


def find_topics(root, function):
    """The names of the modules in `root`'s sub-packages that define `function`."""
    definition = re.compile(rf"^def {function}\(", re.MULTILINE)
    sources = [source for source in sorted(root.glob("*/**/*.py")) if definition.search(source.read_text("utf-8"))]
    return [".".join(source.relative_to(root).with_suffix("").parts) for source in sources]


def fingerprint(name):
    """A digest of a file's bytes or a folder's names; None if there is no such thing."""
    source = Path(name)
    if source.is_dir():
        return hashlib.sha1("\n".join(sorted(os.listdir(source))).encode()).hexdigest()
    return hashlib.sha1(source.read_bytes()).hexdigest() if source.is_file() else None


def write_if_changed(target, content):
    """Writes a file, unless it already holds `content`."""
    data = content.encode()
    if not target.is_file() or target.read_bytes() != data:
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)


def _watch_reads():
    """A set that collects, from now on, the files this process opens and the folders it searches."""
    names = set()

    def note(event, arguments):
        if event in ("open", "os.scandir") and isinstance(arguments[0], (str, Path)):
            names.add(arguments[0])

    sys.addaudithook(note)
    return names


def draw_topic(topic, root, output):
    """Writes what a topic yields. Returns its table rows, its files, and the fingerprints of what they came from."""
    sys.path.insert(0, str(root))
    reads = _watch_reads()
    products = list(importlib.import_module(topic).sprites())
    imports = {getattr(module, "__file__", None) for module in list(sys.modules.values())} - {None}
    sources = {os.path.abspath(name) for name in reads | imports}
    inputs = {name: fingerprint(name) for name in sorted(sources) if Path(name).is_relative_to(root.parent)}

    rows = []
    for product in products:
        content = product.content()
        if isinstance(product, Sprite):
            check_svg(f"{topic}: {product.key}", content)
            rows.append((product.key, product.entry()))
        write_if_changed(output / product.file, content)
    return {"inputs": inputs, "rows": rows, "files": [product.file for product in products]}


def draw_topics(topics, root, output):
    """Runs `draw_topic` for each topic, in parallel where it can. A fresh process each keeps one's imports out of the
    next's."""
    if not topics:
        return {}
    context = multiprocessing.get_context("fork")
    arguments = [(topic, root, output) for topic in topics]
    try:
        pool = context.Pool(maxtasksperchild=1)
    except (OSError, ImportError) as error:
        # A pool's locks live in shared memory, which some containers do not let a process write.
        print(f"art: shared memory cannot be written here ({error}), so the topics are drawn one at a time",
              file=sys.stderr)
        records = [_in_a_process_of_its_own(context, draw_topic, *each) for each in arguments]
    else:
        with pool:
            records = pool.starmap(draw_topic, arguments, chunksize=1)
    return dict(zip(topics, records))


def _in_a_process_of_its_own(context, function, *arguments):
    """What `function` returns in a forked process, which needs no shared memory; or what it raises, raised here."""
    receiver, sender = context.Pipe(duplex=False)

    def run():
        try:
            sender.send((True, function(*arguments)))
        except Exception as error:
            sender.send((False, error))

    process = context.Process(target=run)
    process.start()
    sender.close()
    try:
        succeeded, outcome = receiver.recv()
    except EOFError:
        succeeded, outcome = False, RuntimeError(f"{arguments[0]}: its process ended without an answer")
    process.join()
    if not succeeded:
        raise outcome
    return outcome
