"""Synthesises every sound into a folder as <name>.wav."""

import argparse
import sys
import wave
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

from effects import EFFECTS
from mastering import MUSIC_LEVEL, faults, master
from score import perform
from synthesis import RATE
from tunes import TUNES

FULL_SCALE = 32767


def write_wav(path, clip):
    """Writes a mono or stereo clip as 16-bit samples."""
    with wave.open(str(path), "wb") as file:
        file.setnchannels(clip.ndim)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes((clip * FULL_SCALE).round().astype("<i2").tobytes())


def build_clip(folder, name):
    """Makes one clip and writes it, unless it has faults; returns those."""
    is_music = name in TUNES
    if is_music:
        raw, level, loops = perform(TUNES[name]), MUSIC_LEVEL, True
    else:
        raw, level, loops = EFFECTS[name].make(), EFFECTS[name].level, EFFECTS[name].loops
    clip = master(raw, level, is_music, loops)
    found = [f"{name}: {fault}" for fault in faults(clip, level, is_music, loops)]
    if not found:
        write_wav(folder / f"{name}.wav", clip)
    return found


def main():
    """Builds all clips, on every core where it can."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path)
    folder = parser.parse_args().folder
    folder.mkdir(parents=True, exist_ok=True)
    make = partial(build_clip, folder)
    names = [*TUNES, *EFFECTS]
    try:
        pool = ProcessPoolExecutor()
    except (OSError, ImportError) as error:
        # A pool's locks live in shared memory, which some containers do not let a process write.
        print(f"sound: shared memory cannot be written here ({error}), so the clips are made one at a time",
              file=sys.stderr)
        found = sum(map(make, names), [])
    else:
        with pool:
            found = sum(pool.map(make, names), [])
    if found:
        sys.exit("\n".join(found))


if __name__ == "__main__":
    main()
