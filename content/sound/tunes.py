"""The music. See score.py for the notation."""

from instruments import tremolo
from score import Tune, plucked

REST = None

TUNES = {
    # The theme of the way: slow and wide, in the minor mode.
    "Main_BGM_Title": Tune(
        tonic=65,
        quavers_a_minute=132,
        verse="6, - - 1 2 - 3 - | 6 - - 5 3 - - - | 2 - 3 5 3 2 1 - | 6, - - - - - . .",
        answer="6 - - 1' 2' - 3' - | 2' - 1' 6 5 - - 3 | 2 - 3 5 6 5 3 5 | 6 - - - - - . .",
        roots="6, 1 2 6, 6, 5, 2 6,",
        figure=(0, 3, 5, 6, 8, REST, 5, REST),
        hall=0.45,
    ),
    # Home at dusk: a rocking major tune.
    "Main_BGM_Default": Tune(
        tonic=67,
        quavers_a_minute=150,
        verse="3 - 5 6 - 5 | 3 - 2 1 - - | 2 - 3 5 3 2 | 3 - - - - . | "
        "3 - 5 6 - 1' | 6 - 5 3 - - | 2 3 2 6, - 2 | 1 - - - - .",
        answer="1' - - 6 1' 2' | 1' - 6 5 - - | 6 - 5 3 5 6 | 5 - - - - . | "
        "3 - 5 6 - 1' | 5 - 3 2 - - | 3 2 1 6, - 5, | 1 - - - - .",
        roots="1 6, 5, 1 1 6, 2 1 6, 1 6, 5, 1 5, 6, 1",
        figure=(0, 3, 5, REST, 3, REST),
        verse_voice=plucked,
        hall=0.4,
    ),
    # Setting out through the bamboo.
    "Stage_BGM_Default_1": Tune(
        tonic=67,
        quavers_a_minute=232,
        verse="6, - 6, 1 2 - 3 - | 5 3 2 1 2 - - - | 6, - 6, 1 2 - 3 5 | 3 - - - - - . . | "
        "6 - 6 5 3 - 5 - | 2 3 2 1 6, - 1 - | 2 - 3 2 1 - 5, - | 6, - - - - - . .",
        answer="6 - - - 1' - 6 5 | 6 - - - 3 - 5 - | 2' - - 1' 6 - 5 6 | 3 - - - - - . . | "
        "6 - - - 1' - 2' - | 3' - 2' 1' 2' - - - | 1' - 6 5 3 - 5 - | 6 - - - - - . .",
        roots="6, 5, 6, 1 6, 2 5, 6, 6, 6, 2 1 6, 5, 1 6,",
        figure=(0, REST, 3, 5, REST, 3, 5, 3),
        verse_voice=tremolo,
        drums="D...t.d.D.d.t...",
    ),
    # The open road: bright, and skipping.
    "Stage_BGM_Default_2": Tune(
        tonic=69,
        quavers_a_minute=248,
        verse="5, 1 1 2 3 - 2 1 | 2 - 5 - 2 - . . | 3 5 5 6 5 - 3 2 | 1 2 3 1 2 - . . | "
        "5, 1 1 2 3 - 5 - | 6 - 5 3 5 - . . | 3 5 3 2 1 - 6, 1 | 5, - - - - - . .",
        answer="5 - - 6 1' - 6 - | 5 6 5 3 2 - - - | 3 - - 5 6 - 5 3 | 2 3 2 1 2 - - - | "
        "5 - - 6 1' - 2' - | 1' - 6 5 6 - - - | 5 - 3 2 3 - 6 - | 5 - - - - - . .",
        roots="1 5, 1 5, 1 6, 1 5, 1 5, 6, 5, 1 6, 2 5,",
        figure=(0, 5, 3, 5, 0, 5, 3, REST),
        verse_voice=plucked,
        drums="D..td.t.D.t.d.tt",
    ),
    # Hard country: a gallop in six.
    "Stage_BGM_Default_3": Tune(
        tonic=63,
        quavers_a_minute=264,
        verse="2 - 2 6 - 5 | 6 - - 5 3 2 | 1 - 2 3 - 1 | 2 - - - - . | "
        "2 - 2 6 - 1' | 2' - - 1' 6 5 | 3 - 5 3 - 1 | 2 - - - - .",
        answer="2' - - 3' 2' 1' | 6 - - - 5 6 | 1' - - 2' 1' 6 | 5 - - - 3 5 | "
        "6 - 1' 2' - 3' | 5' - 3' 2' - 1' | 6 - 5 6 - 1' | 2' - - - - .",
        roots="2 2 1 2 2 5, 6, 2 2 6, 1 5, 6, 1 6, 2",
        figure=(0, 3, 3, 5, 3, 3),
        verse_voice=tremolo,
        drums="D...d.D.t.d.",
    ),
    "Stage_BGM_Boss": Tune(
        tonic=64,
        quavers_a_minute=304,
        verse="6, 6, . 6, 1 . 6, 2 | . 2 1 6, 3 - - - | 6, 6, . 6, 1 . 6, 5 | . 3 2 1 6, - - - | "
        "3 3 . 3 5 . 3 6 | . 6 5 3 1' - - - | 6 5 3 5 3 2 1 2 | 3 - - - - - - -",
        answer="6 - - - - - 1' 2' | 3' - - 2' 1' - 6 - | 2' - - - - - 1' 6 | 5 - 6 - 3 - - - | "
        "6 - - - 1' - 2' - | 3' - 5' - 6' - - - | 5' 3' 2' 1' 2' 1' 6 5 | 6 - - - - - . .",
        roots="6, 6, 6, 6, 1 1 2 6, 6, 1 2 1 6, 6, 5, 6,",
        figure=(0, 0, 5, 0, 0, 5, 0, 3),
        verse_voice=tremolo,
        drums="D.ddD.t.d.D.D.td",
        hall=0.22,
    ),
    # Drill on the proving ground.
    "DailyStage_BGM_Default": Tune(
        tonic=65,
        quavers_a_minute=216,
        verse="1 - 1 - 5 - 5 - | 6 5 3 6 5 - - - | 3 - 3 5 2 - 2 3 | 1 6, 5, 6, 1 - . . | "
        "1 - 1 2 3 - 5 - | 2 3 2 6, 1 - . .",
        answer="1' - - 2' 1' - 6 - | 5 - 6 1' 5 - - - | 6 - - 1' 6 - 5 - | 3 - 2 3 5 - - - | "
        "6 - 1' - 2' - 3' 2' | 1' - - - - - . .",
        roots="1 1 5, 1 6, 1 6, 1 6, 1 5, 1",
        figure=(0, REST, 5, REST, 3, REST, 5, 3),
        verse_voice=tremolo,
        drums="D.t.D.t.d.ddD.t.",
    ),
    # Five to a bar, so that the ground never feels firm.
    "RiftStage_BGM_Default": Tune(
        tonic=66,
        quavers_a_minute=184,
        verse="3 - - 6 - | 5 - 3 - - | 2 - - 5 - | 3 - - - . | 3 - - 1' - | 6 - 5 - - | 2 - 1 6, 1 | 3 - - - .",
        answer="3' - - - 2' | 6 - - - - | 1' - - - 6 | 3 - - - . | 5 - 6 1' - | 2' - 3' - - | 6 - 5 2 - | 3 - - - .",
        roots="6, 6, 5, 6, 6, 1 2 6, 6, 2 6, 6, 1 5, 2 6,",
        figure=(0, 5, 8, 4, 6),
        verse_voice=plucked,
        drums="D.....d.t.",
        hall=0.6,
    ),
    # A chase, always off the beat.
    "WantedStage_BGM_Default": Tune(
        tonic=70,
        quavers_a_minute=280,
        verse=". 2 . 2 1 2 . 6, | . 5, 6, 1 6, - . . | . 2 . 2 1 2 . 5 | . 3 2 1 2 - . . | "
        ". 5 . 5 3 5 . 6 | . 5 3 2 3 - . . | 2 3 2 1 6, . 1 . | 2 - - - . . . .",
        answer="6 - - 5 - - 6 - | 2 - - - . 2 3 5 | 6 - - 1' - - 6 - | 5 - - - . 3 5 6 | "
        "2' - - 1' - - 6 - | 5 - 6 5 3 - 2 - | 1 - 2 3 - - 1 - | 2 - - - - - . .",
        roots="2 6, 2 2 5, 1 6, 2 2 2 6, 5, 2 1 6, 2",
        figure=(0, REST, REST, 3, REST, REST, 5, REST),
        verse_voice=tremolo,
        drums="D..t..D.t.d.t.t.",
        hall=0.2,
    ),
    # The serpent: long low coils over the great drums.
    "Raid_Snake_BGM_Default": Tune(
        tonic=61,
        quavers_a_minute=256,
        verse="6, - - - - - 1 6, | 5, - 6, - - - - - | 6, - - - - - 2 1 | 3 - 2 - - - - - | "
        "3 - - - 5 3 2 3 | 6 - - - 5 - 3 - | 2 3 2 1 2 1 6, 5, | 6, - - - - - - -",
        answer="3' - - - - - 2' 3' | 6' - - - 5' - 3' - | 2' - - - - - 1' 2' | 5' - - - 3' - 2' - | "
        "1' - 2' - 3' - - - | 2' - 1' - 6 - - - | 5 - 6 - 1' - 5 - | 6 - - - - - . .",
        roots="6, 6, 6, 2 1 6, 2 6, 6, 6, 2 5, 1 2 5, 6,",
        figure=(0, 0, 3, 0, 4, 0, 3, 5),
        verse_voice=tremolo,
        drums="D..D..D.d.d.D.dd",
        hall=0.38,
    ),
}
