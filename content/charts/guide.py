"""The two chains of goals: the guide, whose steps also unlock the game's features, and the Varnok missions."""

from sources import Row, numbered, seeds

# Where the go-to button leads, by the start of a step's type.
TARGETS = {"Field": "Field", "Mind": "Mind", "Force_Training": "Force", "Force_Menu": "Force_Menu", "Buff": "Buff",
           "Smithy": "Smithy", "Equipment_Menu": "Equipment_Menu", "Costume_Menu": "Costume_Menu",
           "Pet_Menu": "Pet_Menu"}

# The text that names a goal's object, without the object's id.
SUBJECTS = {
    "Field_Stage_Clear": "Stage_Sub_Desc_",
    "Field_HardStage_Clear": "HardStage_Sub_Desc_",
    "Field_Daily_Dungeon_Clear": "DailyStage_Sub_Desc_",
    "Field_Rift_Dungeon_Clear": "RiftStage_Sub_Desc_",
    "Field_RiftHard_Dungeon_Clear": "RiftHardStage_Sub_Desc_",
    "Field_Wanted_Dungeon_Clear": "WantedStage_Sub_Desc_",
    "Field_Thief_Dungeon_Clear": "ThiefStage_Sub_Desc_",
    "Field_Raid_Dungeon_Clear": "RaidStage_Sub_Desc_",
    "Mind_Training_Mind": "MindName_Title_",
    "Force_Training_Force": "ForceName_Title_",
    "Costume_Menu_Equiped_Costume": "Costume_Title_",
    "Pet_Menu_Level_Up": "PetName_Title_",
}


def goal_text(strings, key, seed):
    """Composes what a goal asks for. A goal without an object has a pattern of its own, ending in _Any."""
    kind, subject = seed["Type"], seed["Object"]
    pattern = "Goal_Clear" if kind.endswith("_Clear") else f"Goal_{kind}"
    if kind in SUBJECTS and subject:
        subject = strings[f"{SUBJECTS[kind]}{subject}"]
    elif kind in SUBJECTS:
        pattern += "_Any"
    return strings.compose(key, pattern, subject=subject, count=seed.get("Count"))


def target_of(kind):
    """Returns the screen where a step of this type is done."""
    if kind.startswith("Lobby_"):
        return kind.removeprefix("Lobby_")
    return next(target for start, target in TARGETS.items() if kind.startswith(start))


def guide_row(strings, step, seed):
    """Returns a row of the GuideMission chart."""
    return Row(seed.origin, {
        "GuideMissionTable_Id": step,
        "Mission_Desc": goal_text(strings, f"GuideMission_Desc_{step}", seed),
        "Mission_Type": seed["Type"],
        "Mission_Object_Id": seed["Object"],
        "Mission_Object_Value": seed["Count"],
        "Reward_Type": seed["Reward_Type"],
        "Reward_Value": seed["Reward"],
        "Guide_Icon_Target": target_of(seed["Type"]),
        "Sort_Index": step,
    })


def varnok_mission_row(strings, number, seed):
    """Returns a row of the VarnokMission chart."""
    return Row(seed.origin, {
        "Varnok_Main_Desc": goal_text(strings, f"VarnokMission_Desc_{number}", seed),
        "Varnok_Sub_Desc": seed["Type"],
        "Mission_Type": seed["Type"],
        "Mission_Object_Id": seed["Object"],
        "Reward_Type": seed["Reward_Type"],
        "Reward_Value": seed["Reward"],
        "Guide_Target": "Field",
    })


def charts(strings):
    """Returns both chains, and the constants that hold the step at which each feature opens."""
    steps = list(enumerate(seeds("guide"), start=1))
    missions = enumerate(seeds("varnok_missions"), start=1)
    return {
        "GuideMission": [guide_row(strings, step, seed) for step, seed in steps],
        "Const": [Row(seed.origin, {"Const_Name": name, "Value": step})
                  for step, seed in steps for name in seed["Opens"].split(",") if name],
        "VarnokMission": numbered("Sort_Index", (varnok_mission_row(strings, *mission) for mission in missions)),
    }
