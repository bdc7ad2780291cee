"""The hero's 24 costumes, by id, and the plain clothes he wears without one."""

from dataclasses import replace

from figures.wardrobe import burdens, garments, hats, heads, limbs, streamers, weapons
from figures.wardrobe.look import Look

SNOW = "#eef0f2"
SILVER = "#c8d4e0"
TAN = "#d9a878"

WANDERING_SWORDSMAN = Look(
    head=(heads.topknot, heads.fringe, heads.headband), chest=(garments.lapels, garments.neckerchief),
    tresses=streamers.ponytail, cape=streamers.scarf, weapon=weapons.sword,
)
PLAIN_CLOTHES = replace(WANDERING_SWORDSMAN, chest=(garments.lapels,), skirt=garments.tunic, cape=streamers.ribbons)

COSTUMES = {
    100: WANDERING_SWORDSMAN,
    200: Look(  # Straw-Hat Drifter
        cloth="#26344e", accent="#e0a040", trim="#b8c4d0", head=(heads.fringe, hats.straw_hat), skirt=garments.rags,
        sleeves=limbs.tight_sleeve, tresses=streamers.ribbons, cape=streamers.straw_cape, weapon=weapons.sabre,
    ),
    300: Look(  # Temple Disciple
        cloth="#d9822a", trousers="#b8641e", accent="#a82c1e", skin="#ecc498", head=(heads.tonsure, heads.headband),
        chest=(garments.bare_chest, garments.kasaya, garments.beads), sleeves=limbs.bare_arm, skirt=garments.tunic,
        tresses=streamers.ribbons, cape=streamers.cords, weapon=weapons.staff,
    ),
    400: Look(  # Drunken Master
        cloth="#5a4632", trousers="#2c3038", accent="#c8402a", hair="#c4c0bc", bulk=1.2, chest=(garments.open_vest,),
        head=(heads.wild_hair, heads.bushy_beard, heads.flush), back=(burdens.gourd,), skirt=garments.rags,
        tresses=streamers.ribbons, cape=streamers.cords, weapon=weapons.gourd_staff,
    ),
    500: Look(  # Bamboo Ranger
        cloth="#24523a", trousers="#1c2a22", accent="#9ccc58", head=(heads.fringe, hats.hood), skirt=garments.tunic,
        chest=(garments.lapels, garments.baldric), back=(burdens.quiver,), sleeves=limbs.tight_sleeve,
        tresses=streamers.braid, cape=streamers.ribbons, weapon=weapons.bamboo_spear,
    ),
    600: Look(  # Plum Blossom Dancer
        cloth="#f6dfe0", trousers="#7a2444", accent="#e0487a", bulk=0.86, face=heads.fair_face, skirt=garments.petals,
        head=(heads.fringe, heads.twin_buns), tresses=streamers.ribbons, cape=streamers.silk, weapon=weapons.fan,
    ),
    700: Look(  # Desert Nomad
        cloth="#b8864a", trousers="#e4d2a8", accent="#1f9aa0", skin=TAN, head=(heads.face_cloth, hats.turban),
        chest=(garments.baldric, garments.neckerchief), sleeves=limbs.tight_sleeve, tresses=streamers.veil,
        cape=streamers.torn_cloak, weapon=weapons.sabre,
    ),
    800: Look(  # Snow Hermit
        cloth="#7c9cbc", trousers="#34445c", accent="#58b8e8", trim=SNOW, lining=SNOW, hair=SNOW, bulk=1.2,
        head=(hats.fur_hood, heads.long_beard), chest=(garments.fur_collar,), skirt=garments.long_robe,
        tresses=streamers.ribbons, cape=streamers.cloak, sash=streamers.cords, weapon=weapons.spirit_sword,
    ),
    900: Look(  # River Pirate
        cloth="#1e4660", trousers="#3a2c28", skin=TAN, bulk=1.12, chest=(garments.open_vest, garments.baldric),
        head=(heads.bushy_beard, hats.bandana, heads.eyepatch), sleeves=limbs.bare_arm, skirt=garments.rags,
        tresses=streamers.braid, cape=streamers.ribbons, weapon=weapons.ringed_sabre,
    ),
    1000: Look(  # Palace Guard
        cloth="#28386a", bulk=1.06, head=(hats.helmet,), chest=(garments.cuirass, garments.neckerchief),
        sleeves=limbs.tight_sleeve, shoulders=limbs.pauldron, skirt=garments.tassets, tresses=streamers.plume,
        cape=streamers.ribbons, sash=streamers.cords, weapon=weapons.halberd,
    ),
    1100: Look(  # Ink Scholar
        cloth="#e8e6dc", trousers="#2a2836", accent="#34587c", trim="#2a2836", lining="#9ab0c4", bulk=0.94,
        head=(heads.fringe, hats.scholar_cap), back=(burdens.scroll_case,), skirt=garments.long_robe,
        tresses=streamers.ribbons, cape=streamers.cords, weapon=weapons.writing_brush,
    ),
    1200: Look(  # Crimson General
        cloth="#6c1a1a", accent="#d02c22", bulk=1.22, head=(heads.long_beard, hats.helmet, hats.helmet_wings),
        chest=(garments.cuirass,), sleeves=limbs.tight_sleeve, shoulders=limbs.spiked_pauldron, skirt=garments.tassets,
        tresses=streamers.plume, cape=streamers.cloak, sash=streamers.cords, weapon=weapons.glaive,
    ),
    1300: Look(  # Opera Mask
        cloth="#1c6c78", trousers="#8c1e22", accent="#e8482e", head=(heads.opera_mask, heads.fringe, hats.abbot_crown),
        chest=(garments.cloud_collar,), back=(burdens.banners,), skirt=garments.tassets,
        tresses=streamers.pheasant_feathers, cape=streamers.cords, weapon=weapons.spear,
    ),
    1400: Look(  # Jade Emperor
        cloth="#e0ac34", trousers="#5c3418", accent="#2a9c74", trim="#fff0b8", bulk=1.12, skirt=garments.long_robe,
        head=(heads.fringe, heads.long_beard, hats.bead_crown), chest=(garments.cloud_collar,),
        tresses=streamers.ribbons, cape=streamers.cloak, sash=streamers.cords, weapon=weapons.sceptre,
    ),
    1500: Look(  # Night Blade
        cloth="#1c1c34", accent="#6a54c8", trim=SILVER, lining=SILVER, bulk=0.92, skirt=garments.tunic,
        head=(heads.face_cloth, hats.hood), chest=(garments.baldric,), back=(burdens.twin_blades,),
        sleeves=limbs.tight_sleeve, tresses=streamers.ribbons, cape=streamers.scarf, weapon=weapons.slender_sabre,
    ),
    1600: Look(  # Fox Mask
        cloth="#f4eee2", trousers="#b42820", accent="#e0402a", trim="#e0402a", lining="#fffaf0", bulk=0.92,
        head=(heads.fringe, heads.fox_mask), skirt=garments.tunic, tresses=streamers.mane, cape=streamers.cords,
        sash=streamers.fox_tail, weapon=weapons.slender_sabre,
    ),
    1700: Look(  # Poison Doctor
        cloth="#3a2450", accent="#7cc83c", lining="#c4b4d8", head=(heads.fringe, heads.face_cloth, hats.veiled_hat),
        back=(burdens.herb_basket,), tresses=streamers.veil, cape=streamers.ribbons, sash=streamers.cords,
        weapon=weapons.sickle,
    ),
    1800: Look(  # Ghost Exorcist
        cloth="#20242c", accent="#c8302a", trim="#f4d470", lining="#f4d470", eyes="#58d8e8", skirt=garments.long_robe,
        head=(heads.fringe, hats.tall_hat), back=(burdens.spirit_flames,), tresses=streamers.braid,
        cape=streamers.talismans, weapon=weapons.coin_sword,
    ),
    1900: Look(  # Blood Moon Lord
        cloth="#241018", accent="#d01c38", trim="#e86a6a", lining="#5c2430", skin="#e8dcdc", hair=SNOW, bulk=1.1,
        head=(heads.fringe, hats.horns), chest=(garments.fur_collar,), back=(burdens.blood_moon,),
        sleeves=limbs.tight_sleeve, shoulders=limbs.spiked_pauldron, tresses=streamers.mane,
        cape=streamers.torn_cloak, weapon=weapons.serpent_sword,
    ),
    2000: Look(  # White Crane Immortal
        cloth="#f4f4f0", trousers="#24242c", accent="#2c2c38", trim="#d9442a", lining="#ffffff", hair=SNOW,
        head=(heads.fringe, heads.long_beard, hats.lotus_crown), skirt=garments.long_robe,
        tresses=streamers.ponytail, cape=streamers.wings, weapon=weapons.whisk,
    ),
    2100: Look(  # Thunder Herald
        cloth="#26306c", trousers="#20244c", accent="#f8c830", skin="#b4cce8", hair="#fbe7a8", bulk=1.2,
        head=(heads.wild_hair, hats.single_horn), chest=(garments.bare_chest, garments.baldric),
        back=(burdens.thunder_drums,), sleeves=limbs.bare_arm, skirt=garments.tassets, tresses=streamers.ribbons,
        cape=streamers.silk, weapon=weapons.hammer,
    ),
    2200: Look(  # Lotus Fairy
        cloth="#a8e0cc", trousers="#2c7c6c", accent="#f488b0", lining="#fff4f4", bulk=0.86, face=heads.fair_face,
        head=(heads.fringe, heads.hair_loops), back=(burdens.lotus_throne,), skirt=garments.petals,
        tresses=streamers.mane, cape=streamers.silk, weapon=weapons.lotus_wand,
    ),
    2300: Look(  # Phoenix Empress
        cloth="#b41e20", trousers="#4c1014", accent="#f47828", bulk=0.9, face=heads.fair_face, skirt=garments.long_robe,
        head=(heads.fringe, hats.phoenix_crown), chest=(garments.cloud_collar,), back=(burdens.tail_fan,),
        tresses=streamers.mane, cape=streamers.silk, weapon=weapons.serpent_sword,
    ),
    2400: Look(  # Dragon Sovereign
        cloth="#14303c", accent="#28b4c8", hair="#dcecf4", bulk=1.14, head=(heads.fringe, hats.antlers),
        chest=(garments.cuirass,), back=(burdens.halo,), shoulders=limbs.spiked_pauldron, skirt=garments.long_robe,
        tresses=streamers.mane, cape=streamers.cloak, weapon=weapons.spirit_sword,
    ),
}
# These hold whatever weapon is equipped; the others bring their own.
DEFAULT_COSTUMES = (100, 200, 300)
