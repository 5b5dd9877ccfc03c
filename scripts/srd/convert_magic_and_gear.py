#!/usr/bin/env python3
"""Convert the SRD's spells, domains, weapons and items into the core rules campaign.

Run by hand when the conversion changes; the build reads only the JSON it writes:

    scripts/srd/convert_magic_and_gear.py [--srd ../shared/data/srd]

Reads the SRD tables (srd35.sqlite: spell, domain, equipment, class) and writes
spells.json, domains.json, weapons.json and items.json into data/campaigns/corerules/.
Icon indices come from data/icons/icons.json, looked up by Game Icons name.
"""
import argparse
import json
import pathlib
import re
import sqlite3
import sys

from magic_gear_text import cp1252, gold, html_to_text, plain, price, weight, write_list

REPO = pathlib.Path(__file__).resolve().parents[2]
OUT = REPO / "data" / "campaigns" / "corerules"

SCHOOLS = ["Abjuration", "Conjuration", "Divination", "Enchantment", "Evocation", "Illusion",
           "Necromancy", "Transmutation", "Universal"]
CORE_DOMAINS = ["Air", "Animal", "Chaos", "Death", "Destruction", "Earth", "Evil", "Fire", "Good",
                "Healing", "Knowledge", "Law", "Luck", "Magic", "Plant", "Protection", "Strength",
                "Sun", "Travel", "Trickery", "War", "Water"]
# The spell lists of the SRD's level column, by the class names of the campaign.
LIST_CLASSES = {"Sorcerer/Wizard": ["Sorcerer", "Wizard"], "Wizard": ["Wizard"],
                "Bard": ["Bard"], "Cleric": ["Cleric"], "Druid": ["Druid"],
                "Paladin": ["Paladin"], "Ranger": ["Ranger"], "Blackguard": ["Blackguard"]}


class Icons:
    """Image indices of the shipped icon atlas, by Game Icons name."""

    def __init__(self):
        entries = json.loads((REPO / "data" / "icons" / "icons.json").read_text())
        self.index = {e["name"]: i for i, e in enumerate(entries)}

    def __call__(self, name):
        if name not in self.index:
            sys.exit(f"icon {name!r} is not in data/icons/icons.json")
        return self.index[name]


ICON = None  # set in main
ITEM_FLAGS = ["DoubleWeapon", "ReachWeapon", "SpecialRules", "SubdualDamage", "RangeWeapon", "Shield",
              "ThrownWeapon", "NoStrengthEffects", "UseUnarmedAttack", "Light", "TwoHanded",
              "WieldedTwoHanded", "Magical", "Finesse"]


def entry(name, image, **fields):
    """An entry with the common fields first and the description last."""
    out = {"Name": cp1252(name), "ImageIndex": image}
    description = fields.pop("Description", "")
    # Defaults are left out, as the campaign export does (an item's MaxDexBonus defaults to -1).
    out.update({k: v for k, v in fields.items() if v not in (None, "", [], {})
                and (v != 0 or k == "MaxDexBonus") and (v != -1 or k != "MaxDexBonus")})
    if "Flags" in out:
        out["Flags"] = sorted(out["Flags"], key=ITEM_FLAGS.index)
    if description:
        out["Description"] = description
    return out


# ---------------------------------------------------------------- spells

SCHOOL_ICONS = {"Abjuration": 367, "Conjuration": 401, "Divination": 398, "Enchantment": 396,
                "Evocation": 377, "Illusion": 363, "Necromancy": 380, "Transmutation": 391,
                "Universal": 394}

# Spells that get a more telling icon than their school's: name patterns first,
# then descriptors. Each pattern is matched against the lower-case spell name.
SPELL_NAME_ICONS = [
    (r"^fireball|^delayed blast fireball", "fireball"),
    (r"lightning|call lightning|chain lightning", "heavy-lightning"),
    (r"^cure |^mass cure|^heal$|^mass heal|healing circle|^regenerate", "heart-plus"),
    (r"^inflict |^mass inflict|^harm$|^circle of death|^slay living", "half-dead"),
    (r"^animate dead|^create (greater )?undead", "raise-zombie"),
    (r"invisibility", "invisible"),
    (r"mirror image|displacement", "mirror-mirror"),
    (r"^silence", "silenced"),
    (r"^shield$|^spell turning|^shield of faith", "shield-reflect"),
    (r"^protection from|^magic circle against|^sanctuary", "aura"),
    (r"^dispel|break enchantment|disjunction|^antimagic", "cancel"),
    (r"^knock$", "padlock-open"),
    (r"^arcane lock|^hold portal", "padlock"),
    (r"^wall of (stone|iron)", "stone-wall"),
    (r"^wall of fire|^fire seeds|^fire storm|^flame strike|^burning hands|^produce flame"
     r"|^scorching ray|^flaming sphere|^meteor swarm|^incendiary cloud", "firewall"),
    (r"^cone of cold|^ice storm|^polar ray|^chill|^freezing sphere|^ray of frost|^sleet storm",
     "ice-bolt"),
    (r"acid", "acid-blob"),
    (r"^shout|^sound burst|^shatter|^greater shout|^wail of the banshee", "sonic-shout"),
    (r"^magic missile", "arcing-bolt"),
    (r"^light$|^daylight|^continual flame|^dancing lights|^sunbeam|^sunburst", "sunbeams"),
    (r"darkness", "night-sky"),
    (r"^finger of death|^power word kill|^destruction$|^death knell|^death ward", "grim-reaper"),
    (r"^poison|^neutralize poison|^delay poison", "poison-bottle"),
    (r"^fear$|^cause fear|^scare$|^remove fear|^phantasmal killer", "screaming"),
    (r"^web$|spider climb", "spider-web"),
    (r"flesh to stone|stone to flesh|^statue", "stoned-skull"),
    (r"^fly|^overland flight|^feather fall|^levitate|^air walk", "feathered-wing"),
    (r"polymorph|shapechange|^alter self", "spiked-dragon-head"),
    (r"^bull's strength|^enlarge person|^righteous might|^divine power", "muscle-up"),
    (r"^sleep$|^deep slumber", "night-sleep"),
    (r"^dominate|^hold (person|monster|animal)|^charm", "puppet"),
    (r"^detect |^true seeing|^see invisibility|^arcane sight|^scrying|^greater scrying"
     r"|^clairaudience", "all-seeing-eye"),
    (r"^detect thoughts|^telepathic|^modify memory|^mind blank", "telepathy"),
    (r"^teleport|^dimension door|^greater teleport|^word of recall|^plane shift|^shadow walk"
     r"|^etherealness|^ethereal jaunt", "teleport"),
    (r"^time stop|^haste$|^slow$|^mass haste", "sands-of-time"),
    (r"plant|^entangle|^barkskin|^wall of thorns|^tree|^ironwood|^liveoak|^warp wood"
     r"|^wood shape|^changestaff|^command plants|^spike growth", "tree-growth"),
    (r"^control weather|^storm of vengeance|^call lightning storm|^whirlwind", "lightning-storm"),
    (r"^earthquake|^move earth|^soften earth|^transmute rock|^stone shape", "earth-crack"),
    (r"^wall of force|^forcecage|^resilient sphere|^telekinetic sphere|hand$|^mage armor",
     "energy-shield"),
    (r"^summon |^gate$|^planar ally|^lesser planar|^greater planar|^planar binding"
     r"|^lesser planar binding|^greater planar binding", "magic-gate"),
    (r"^bless|^prayer|^aid$|^divine favor", "spiked-halo"),
    (r"^holy|^consecrate|^hallow|^holy word|^holy aura|^holy smite", "holy-grail"),
    (r"curse|^doom$|^bane$", "broken-heart"),
    (r"water|^fog cloud|^obscuring mist|^control water|^horrid wilting", "water-drop"),
    (r"^gust of wind|^wind wall|^wind walk|^control winds", "wind-slap"),
]


def spell_icon(name, school, descriptor):
    low = name.lower()
    for pattern, icon in SPELL_NAME_ICONS:
        if re.search(pattern, low):
            return ICON(icon)
    if "Fire" in descriptor:
        return ICON("fireball")
    if "Cold" in descriptor:
        return ICON("ice-bolt")
    if "Electricity" in descriptor:
        return ICON("heavy-lightning")
    if "Sonic" in descriptor:
        return ICON("sonic-shout")
    if "Fear" in descriptor:
        return ICON("screaming")
    return SCHOOL_ICONS[school]


def save_fields(text):
    """SaveType, SaveEffect and SaveFlags from a saving throw line."""
    text = plain(text)
    low = text.lower()
    if not low or low.startswith("none") and not re.search(r"\b(will|fortitude|reflex)\b", low):
        return {"SaveType": "None", "SaveEffect": "See Text" if "see text" in low else "None"}
    if low.startswith("see text"):
        return {"SaveType": "None", "SaveEffect": "See Text"}
    if low == "no":
        return {"SaveType": "None", "SaveEffect": "None"}
    m = re.search(r"\b(will|fortitude|reflex)\b\s*(negates|half|partial|disbelief)?([^;]*)", low)
    kind = {"will": "Will", "fortitude": "Fort", "reflex": "Ref"}[m.group(1)]
    effect = {"negates": "Negates", "half": "Half", "partial": "Partial",
              "disbelief": "Disbelief", None: "See Text"}[m.group(2)]
    rest = m.group(3).split(" or ")[0]
    flags = [f for f, word in (("Object", "object"), ("Harmless", "harmless")) if word in rest]
    return {"SaveType": kind, "SaveEffect": effect, "SaveFlags": flags}


def resistance_fields(text):
    low = plain(text).lower()
    if low.startswith("yes"):
        kind = "Yes"
    elif low.startswith("see text"):
        kind = "See Text"
    else:
        kind = "No"
    first = low.split(" or ")[0].split(";")[0]
    flags = [f for f, word in (("Object", "object"), ("Harmless", "harmless")) if word in first]
    return {"SpellResistance": kind, "SpellResistanceFlags": flags}


# Spells whose components the SRD gives only in prose.
COMPONENTS_IN_PROSE = {"Binding": ["V", "S", "M"]}


def components(text):
    """'V, S, M, (F); see text' -> ['V', 'S', 'M', 'F']: a bracketed component is still one."""
    found = []
    for part in re.split(r"[,/; ]+", plain(text)):
        part = part.strip().strip("().")
        if part in ("V", "S", "M", "F", "DF", "XP") and part not in found:
            found.append(part)
    return sorted(found, key=["V", "S", "M", "F", "DF", "XP"].index)


def spell_lists(db):
    """Extra class spell lists written in the class descriptions: {spell (lower): [(class, level)]}."""
    extra = {}

    def add(cls, level, names):
        for name in names:
            if name.strip(" ."):
                extra.setdefault(spell_key(name), []).append((cls, level))

    for cls in ("Assassin", "Blackguard"):
        row = db.execute("select spell_list_1, spell_list_2, spell_list_3, spell_list_4 "
                         "from class where name = ?", (cls,)).fetchone()
        for level, names in enumerate(row, start=1):
            if names:
                add(cls, level, names.split(","))
    adept = plain(re.sub(r"<[^>]+>", " ", db.execute(
        "select full_text from class where name = 'Adept'").fetchone()[0]))
    for m in re.finditer(r"(0|1st|2nd|3rd|4th|5th) Level:\s*([^:]*?)\s\.", adept):
        level = int(m.group(1)[0])
        add("Adept", level, m.group(2).split(" , "))
    return extra


def spell_key(name):
    """The lower-case SRD spell name of a list entry: 'greater invisibility' is listed
    as 'Invisibility, Greater'."""
    name = " ".join(name.split()).strip(" .").lower()
    m = re.fullmatch(r"(greater|lesser|mass) (.+)", name)
    return f"{m.group(2)}, {m.group(1)}" if m else name


def convert_spells(db):
    rows = db.execute(
        "select name, school, subschool, descriptor, level, components, casting_time, range, "
        "target, area, effect, duration, saving_throw, spell_resistance, description, "
        "material_components, focus, xp_cost from spell "
        "where reference like 'SRD 3.5 Spells%' order by name").fetchall()
    extra = spell_lists(db)
    spells, seen = [], set()
    for (name, school, subschool, descriptor, level, comps, cast, rng, target, area, effect,
         duration, save, resist, description, material, focus, xp) in rows:
        school_name = school.split(",")[0].split("[")[0].split("(")[0].strip()
        if school_name not in SCHOOLS:
            sys.exit(f"{name}: unknown school {school!r}")
        levels = []
        for part in level.split(","):
            m = re.fullmatch(r"\s*(.+?)\s+(\d)\s*", part)
            source, lvl = m.group(1), int(m.group(2))
            if source in LIST_CLASSES:
                levels += [{"BaseClass": c, "Level": lvl} for c in LIST_CLASSES[source]]
            elif source in CORE_DOMAINS:
                levels.append({"Domain": source, "Level": lvl})
            else:
                sys.exit(f"{name}: unknown spell list {source!r}")
        for cls, lvl in extra.pop(name.lower(), []) + extra.pop("#" + name.lower(), []):
            if not any(l.get("BaseClass") == cls for l in levels):
                levels.append({"BaseClass": cls, "Level": lvl})
        heading = school_name
        if subschool:
            heading += f" ({plain(subschool)})"
        if descriptor:
            heading += f" [{plain(descriptor)}]"
        text = [heading, html_to_text(description)]
        for label, value in (("Material Component", material), ("Focus", focus),
                             ("XP Cost", xp)):
            if value and plain(value):
                text.append(f"{label}: {plain(value)}")
        spells.append(entry(
            plain(name), spell_icon(name, school_name, descriptor or ""),
            School=school_name, SpellLevels=levels, **save_fields(save),
            **resistance_fields(resist), Components=COMPONENTS_IN_PROSE.get(plain(name), components(comps)),
            Range=plain(rng), CastTime=plain(cast), Area=plain(area), Duration=plain(duration),
            Target=plain(target), Effect=plain(effect),
            Description="\n".join(t for t in text if t)))
        seen.add(name.lower())
    if extra:
        sys.exit("class list spells not found: " + ", ".join(sorted(extra)))
    return spells


# ---------------------------------------------------------------- domains

DOMAIN_ICONS = {"Air": "tornado", "Animal": "paw", "Chaos": "heavy-thorny-triskelion",
                "Death": "death-skull", "Destruction": "hammer-break", "Earth": "mountains",
                "Evil": "evil-minion", "Fire": "fire", "Good": "heart-wings", "Healing": "healing",
                "Knowledge": "gift-of-knowledge", "Law": "law-star", "Luck": "clover",
                "Magic": "magic-swirl", "Plant": "sprout", "Protection": "checked-shield",
                "Strength": "biceps", "Sun": "sun", "Travel": "path-distance",
                "Trickery": "jester-hat", "War": "battle-gear", "Water": "big-wave"}

# What a granted power adds that the model can hold.
DOMAIN_AFFECTS = {
    "Animal": {"OtherPoints": {"Specials": ["SPECIAL|CLASSSKILL|Knowledge"]}},
    "Knowledge": {"OtherPoints": {"Specials": ["SPECIAL|CLASSSKILL|Knowledge"]}},
    "Plant": {"OtherPoints": {"Specials": ["SPECIAL|CLASSSKILL|Knowledge"]}},
    "Travel": {"OtherPoints": {"Specials": ["SPECIAL|CLASSSKILL|Survival"]}},
    "Trickery": {"OtherPoints": {"Specials": ["SPECIAL|CLASSSKILL|Bluff",
                                              "SPECIAL|CLASSSKILL|Disguise",
                                              "SPECIAL|CLASSSKILL|Hide"]}},
    # The deity's favoured weapon is the player's choice: two bonus feats of the war domain.
    "War": {"OtherPoints": {"ClassBonusFeats": 2},
            "SelectableBonusFeats": [{"Name": "Martial Weapon Proficiency", "EntryValue": -300},
                                     {"Name": "Weapon Focus", "EntryValue": -300}]},
}


def convert_domains(db, spell_names):
    domains = [entry("None", -1, Affects={"Name": "None"},
                     Description="Placeholder: the domain lists never offer the first domain.")]
    for name in CORE_DOMAINS:
        powers, *spells = db.execute(
            "select granted_powers, spell_1, spell_2, spell_3, spell_4, spell_5, spell_6, "
            "spell_7, spell_8, spell_9 from domain where name = ?", (name,)).fetchone()
        powers = re.sub(r"\.(?=[A-Z])", ". ", plain(powers))
        lines = [f"Granted Power: {powers}", "Domain Spells:"]
        for level, spell in enumerate(spells, start=1):
            proper = spell_names.get(spell_key(plain(spell))) or spell_names.get(plain(spell).lower())
            if not proper:
                sys.exit(f"domain {name}: spell {spell!r} not found")
            lines.append(f"{level} {proper}")
        affects = {"Name": name, **DOMAIN_AFFECTS.get(name, {})}
        domains.append(entry(name, ICON(DOMAIN_ICONS[name]), Affects=affects,
                             Description="\n".join(lines)))
    return domains


# ---------------------------------------------------------------- weapons

# Per SRD weapon: icon, material (0 wood or leather, 1 metal), item flags beyond
# those the table implies, and notes for the character sheet.
WEAPONS = {
    "Gauntlet": ("gauntlet", 1, ["UseUnarmedAttack"], "counts as an unarmed attack, lethal damage"),
    "Strike, unarmed": ("fist", 0, ["UseUnarmedAttack", "SubdualDamage"], "nonlethal"),
    "Dagger": ("plain-dagger", 1, [], ""),
    "Dagger, punching": ("broad-dagger", 1, [], ""),
    "Gauntlet, spiked": ("mailed-fist", 1, [], "cannot be disarmed when locked"),
    "Mace, light": ("flanged-mace", 1, [], ""),
    "Sickle": ("sickle", 1, ["SpecialRules"], "trip"),
    "Club": ("wood-club", 0, [], ""),
    "Mace, heavy": ("mace-head", 1, [], ""),
    "Morningstar": ("spiked-mace", 1, [], ""),
    "Shortspear": ("spear-feather", 1, [], ""),
    "Longspear": ("spear-hook", 1, ["ReachWeapon", "SpecialRules"], "reach, set against a charge"),
    "Quarterstaff": ("bo", 0, [], "double weapon"),
    "Spear": ("barbed-spear", 1, ["SpecialRules"], "set against a charge"),
    "Crossbow, heavy": ("crossbow", 0, ["NoStrengthEffects"], "reload: full-round action"),
    "Crossbow, light": ("crossbow", 0, ["NoStrengthEffects"], "reload: move action"),
    "Dart": ("dart", 1, [], ""),
    "Javelin": ("thrown-spear", 1, [], ""),
    "Sling": ("sling", 0, [], "Strength bonus to damage"),
    "Axe, throwing": ("tomahawk", 1, [], ""),
    "Hammer, light": ("flat-hammer", 1, [], ""),
    "Handaxe": ("hatchet", 1, [], ""),
    "Kukri": ("curvy-knife", 1, [], ""),
    "Pick, light": ("war-pick", 1, [], ""),
    "Sap": ("baton", 0, ["SubdualDamage"], "nonlethal"),
    "Shield, light": ("shield", 1, [], "shield bash: loses the shield bonus until your next turn"),
    "Spiked armor": ("spiked-armor", 1, [], "armor spikes"),
    "Spiked shield, light": ("spiked-shield", 1, [], "shield bash"),
    "Sword, short": ("gladius", 1, [], ""),
    "Battleaxe": ("battle-axe", 1, [], ""),
    "Flail": ("flail", 1, ["SpecialRules"], "trip, +2 to disarm"),
    "Longsword": ("broadsword", 1, [], ""),
    "Pick, heavy": ("war-pick", 1, [], ""),
    "Rapier": ("piercing-sword", 1, ["Finesse"], "Weapon Finesse applies"),
    "Scimitar": ("crescent-blade", 1, [], ""),
    "Shield, heavy": ("crenulated-shield", 1, [], "shield bash: loses the shield bonus until your next turn"),
    "Spiked shield, heavy": ("spiked-shield", 1, [], "shield bash"),
    "Trident": ("trident", 1, ["SpecialRules"], "set against a charge"),
    "Warhammer": ("warhammer", 1, [], ""),
    "Falchion": ("machete", 1, [], ""),
    "Glaive": ("glaive", 1, ["ReachWeapon"], "reach"),
    "Greataxe": ("sharp-axe", 1, [], ""),
    "Greatclub": ("spiked-bat", 0, [], ""),
    "Flail, heavy": ("flail", 1, ["SpecialRules"], "trip, +2 to disarm"),
    "Greatsword": ("two-handed-sword", 1, [], ""),
    "Guisarme": ("sharp-halberd", 1, ["ReachWeapon", "SpecialRules"], "reach, trip"),
    "Halberd": ("halberd", 1, ["SpecialRules"], "set against a charge, trip"),
    "Lance": ("pikeman", 0, ["ReachWeapon", "SpecialRules"],
              "reach, double damage on a mounted charge, one-handed when mounted"),
    "Ranseur": ("magic-trident", 1, ["ReachWeapon", "SpecialRules"], "reach, +2 to disarm"),
    "Scythe": ("scythe", 1, ["SpecialRules"], "trip"),
    "Longbow": ("bow-arrow", 0, [], "cannot be used mounted"),
    "Longbow, composite": ("bow-arrow", 0, [], "Strength rating"),
    "Shortbow": ("pocket-bow", 0, [], ""),
    "Shortbow, composite": ("pocket-bow", 0, [], "Strength rating"),
    "Kama": ("sickle", 1, ["SpecialRules"], "monk weapon, trip"),
    "Nunchaku": ("nunchaku", 0, ["SpecialRules"], "monk weapon, +2 to disarm"),
    "Sai": ("sai", 1, ["SpecialRules"], "monk weapon, +4 to disarm"),
    "Siangham": ("stiletto", 1, [], "monk weapon"),
    "Sword, bastard": ("ancient-sword", 1, [], "martial two-handed"),
    "Waraxe, dwarven": ("war-axe", 1, [], "martial two-handed"),
    "Whip": ("whip", 0, ["ReachWeapon", "SubdualDamage", "SpecialRules", "Finesse"],
             "reach 15 ft., nonlethal, trip, +2 to disarm"),
    "Axe, orc double": ("axe-sword", 1, [], "double weapon"),
    "Chain, spiked": ("crossed-chains", 1, ["ReachWeapon", "SpecialRules", "Finesse"],
                      "reach, trip, +2 to disarm"),
    "Flail, dire": ("flail", 1, ["SpecialRules"], "double weapon, trip, +2 to disarm"),
    "Hammer, gnome hooked": ("claw-hammer", 1, ["SpecialRules"], "double weapon, trip"),
    "Sword, two-bladed": ("dervish-swords", 1, [], "double weapon"),
    "Urgrosh, dwarven": ("axe-sword", 1, ["SpecialRules"], "double weapon, set against a charge"),
    "Bolas": ("bolas", 0, ["SpecialRules"], "ranged trip"),
    "Crossbow, hand": ("crossbow", 0, ["NoStrengthEffects"], "reload: move action"),
    "Crossbow, repeating heavy": ("crossbow", 0, ["NoStrengthEffects"], "5 bolts, reload: full-round action"),
    "Crossbow, repeating light": ("crossbow", 0, ["NoStrengthEffects"], "5 bolts, reload: full-round action"),
    "Net": ("fishing-net", 0, ["SpecialRules"], "ranged touch, entangles"),
    "Shuriken": ("shuriken", 1, [], "monk weapon, up to three per attack"),
}
# Weapons the SRD names by familiarity: martial for the race's members.
MARTIAL_FOR_RACE = {"Waraxe, dwarven": "Dwarf", "Urgrosh, dwarven": "Dwarf",
                    "Hammer, gnome hooked": "Gnome"}
# Two-handed ranged weapons and thrown ones (the SRD table says only "Ranged").
TWO_HANDED_RANGED = {"Crossbow, heavy", "Crossbow, light", "Crossbow, repeating heavy",
                     "Crossbow, repeating light", "Longbow", "Longbow, composite", "Shortbow",
                     "Shortbow, composite"}
THROWN_RANGED = {"Dart", "Javelin", "Bolas", "Net", "Shuriken"}
# Size class of the proficiency object (Unarmed, Tiny, Small, Medium-size, Large).
TINY = {"Dagger", "Dagger, punching", "Gauntlet, spiked", "Kukri", "Crossbow, hand", "Dart",
        "Shuriken", "Siangham", "Sai"}
RANGED_SIZE = {"Crossbow, heavy": "Medium-size", "Crossbow, light": "Small",
               "Crossbow, repeating heavy": "Medium-size", "Crossbow, repeating light": "Small",
               "Javelin": "Medium-size", "Sling": "Small", "Bolas": "Small", "Net": "Medium-size",
               "Longbow": "Large", "Longbow, composite": "Large", "Shortbow": "Medium-size",
               "Shortbow, composite": "Medium-size"}
CATEGORY = {"Simple Weapons": "Simple", "Martial Weapons": "Martial", "Exotic Weapons": "Exotic"}


def weapon_rows(db):
    rows = db.execute(
        "select name, category, subcategory, cost, dmg_m, critical, range_increment, weight, "
        "type, full_text from equipment where family = 'Weapons' order by id").fetchall()
    out = []
    for row in rows:
        name, category, sub = row[0], row[1], row[2]
        if sub == "Ammunition" and not name.startswith("Shuriken"):
            continue
        if name == "Unarmed strike":
            name = "Strike, unarmed"
        if name.startswith("Shuriken"):
            name = "Shuriken"
        row = list(row)
        # Some rows of the table are shifted by a column or two.
        if name == "Shuriken":  # listed with the ammunition, but a thrown ranged weapon
            row[2] = "Ranged Weapons"
        if "ft." in (row[5] or ""):  # the net: critical holds the range, range the weight
            row[5], row[6], row[7] = "-", row[5], row[6]
        if "lb." in (row[6] or ""):  # the whip: range holds the weight
            row[6], row[7] = "-", row[6]
        out.append((name,) + tuple(row[1:]))
    return out


def convert_weapons(db):
    weapons = []
    for name, category, sub, *_ in weapon_rows(db):
        if name not in WEAPONS:
            sys.exit(f"weapon {name!r} has no entry in WEAPONS")
        if sub == "Ranged Weapons":
            size = "Tiny" if name in TINY else RANGED_SIZE[name]
        elif sub == "Unarmed Attacks":
            size = "Unarmed"
        elif sub == "Light Melee Weapons":
            size = "Tiny" if name in TINY else "Small"
        elif sub == "One-Handed Melee Weapons":
            size = "Medium-size"
        else:
            size = "Large"
        weapons.append(entry(
            name, ICON(WEAPONS[name][0]), Category=CATEGORY[category],
            RangeKind="Ranged" if sub == "Ranged Weapons" else "Melee", WeaponSize=size,
            MartialForRace=MARTIAL_FOR_RACE.get(name, "")))
    return weapons


# ---------------------------------------------------------------- items

ENCHANTMENTS = [None, "Masterwork", "+1", "+2", "+3", "+4", "+5"]
MATERIALS = ["None", "Metal"]


def dice(text):
    """'1d8/1d6' -> [(1, 8), (1, 6)]; '1' -> [(1, 1)]; '-' -> []."""
    out = []
    for part in (text or "").split("/"):
        part = part.strip()
        m = re.fullmatch(r"(\d+)d(\d+)", part)
        if m:
            out.append((int(m.group(1)), int(m.group(2))))
        elif part.isdigit():
            out.append((int(part), 1))
    return out


def critical(text):
    """'19-20/x2' -> (19, [2]); 'x3/x4' -> (20, [3, 4])."""
    if text.strip() in ("-", ""):
        return 20, [0]
    m = re.fullmatch(r"(?:(\d+)-20/)?x(\d)(?:/x(\d))?", text.strip())
    if not m:
        raise ValueError(f"unreadable critical {text!r}")
    mults = [int(m.group(2))] + ([int(m.group(3))] if m.group(3) else [])
    return int(m.group(1) or 20), mults


def feet(text):
    m = re.match(r"(\d+) ft", text or "")
    return int(m.group(1)) if m else 0


def weapon_items(db):
    items, magic = [], []
    for (name, category, sub, cost, dmg, crit, rng, wt, kind, full) in weapon_rows(db):
        if name in ("Strike, unarmed", "Shield, light", "Shield, heavy"):
            continue  # the engine makes the unarmed strike; shield bashes use the shield
        icon, material, extra_flags, notes = WEAPONS[name]
        flags = []
        heads = dice(dmg)
        if len(heads) == 2:
            flags.append("DoubleWeapon")
        flags += [f for f in extra_flags if f in ("ReachWeapon", "SpecialRules", "SubdualDamage")]
        if sub == "Ranged Weapons":
            flags.append("RangeWeapon")
        if name in THROWN_RANGED:
            flags.append("ThrownWeapon")
        flags += [f for f in extra_flags if f in ("NoStrengthEffects", "UseUnarmedAttack")]
        if sub in ("Light Melee Weapons", "Unarmed Attacks"):
            flags.append("Light")
        if sub == "Two-Handed Melee Weapons" or name in TWO_HANDED_RANGED:
            flags.append("TwoHanded")
        if "Finesse" in extra_flags:
            flags.append("Finesse")
        start, mults = critical(crit)
        item_name, cost_text, weight_text = name, cost, wt
        if name == "Spiked armor":
            item_name, cost_text, weight_text = "Armor spikes", "50 gp", "10 lb."
        elif name == "Spiked shield, light":
            item_name, cost_text, weight_text = "Shield spikes, light shield", "10 gp", "5 lb."
        elif name == "Spiked shield, heavy":
            item_name, cost_text, weight_text = "Shield spikes, heavy shield", "10 gp", "5 lb."
        elif name == "Shuriken":
            item_name = "Shuriken (5)"
        specials = [f"WEAPON|NOTES|{notes}"] if notes else []
        # Halflings' +1 with slings, on the plain sling only: the entry replaces the
        # enchantment, so a magic sling keeps its own bonus instead.
        racial = ["RACIALWEAPONBONUS|Halfling|1"] if name == "Sling" else []
        base = dict(
            Price=price(cost_text), Weight=weight(weight_text), ItemType="Weapons",
            ItemSize="Medium-size", WeaponProficiency=name, Flags=flags,
            DamageDice=heads[0][0] if heads else 0, DamageDie=heads[0][1] if heads else 0,
            CritMultiplier=mults[0],
            SecondaryDamageDice=heads[1][0] if len(heads) > 1 else 0,
            SecondaryDamageDie=heads[1][1] if len(heads) > 1 else 0,
            SecondaryCritMultiplier=(mults[-1] if len(heads) > 1 else 0),
            CriticalRange=start, RangeIncrement=feet(rng), Material=MATERIALS[material],
            MaterialOtherSide=MATERIALS[material] if len(heads) > 1 else None,
        )
        if name == "Sling":
            base["MaxCompositeBonus"] = 99  # a sling adds the whole Strength bonus
        description = html_to_text(full)
        weapon = entry(item_name, ICON(icon), **base, Description=description)
        if specials or racial:
            weapon["OtherPoints"] = {"Specials": racial + specials}
            weapon["Description"] = weapon.pop("Description", "")
            if not weapon["Description"]:
                del weapon["Description"]
        items.append(weapon)
        if name.endswith("composite"):
            step = 100 if name.startswith("Longbow") else 75
            for rating in range(1, 5):
                # The rating goes where the campaign export writes it: before the effects.
                bow = {k: v for k, v in dict(weapon, Name=f"{item_name} (+{rating} Str)",
                                             Price=gold(price(cost_text)["Gold"] + step * rating)
                                             ).items() if k not in ("OtherPoints", "Description")}
                bow["MaxCompositeBonus"] = rating
                if "OtherPoints" in weapon:
                    bow["OtherPoints"] = weapon["OtherPoints"]
                bow["Description"] = (f"A composite bow with a Strength rating of +{rating}: "
                                      f"it adds up to +{rating} of the wielder's Strength bonus "
                                      "to damage.")
                items.append(bow)
        if name in ("Spiked armor", "Spiked shield, light", "Spiked shield, heavy", "Shuriken"):
            continue  # enchanted as part of the armour or shield, or as ammunition
        # Magic weapons: masterwork (300 gp, each head of a double weapon) and the bonus.
        double = 2 if len(heads) == 2 else 1
        for plus in range(1, 6):
            cost_gold = price(cost_text).get("Gold", 0)
            extra_money = {k: v for k, v in price(cost_text).items() if k != "Gold"}
            total = cost_gold + double * (300 + 2000 * plus * plus)
            magic.append(entry(
                f"{item_name} +{plus}", ICON(icon),
                **dict(base, Price={"Gold": total, **extra_money},
                       Flags=flags + ["Magical"], Enchantment=ENCHANTMENTS[plus + 1]),
                OtherPoints={"Specials": specials} if specials else {},
                Description=f"A +{plus} {name.lower()}: +{plus} enhancement bonus on attack "
                            f"and damage rolls{' (both ends)' if double == 2 else ''}."))
    return items, magic


ARMOR_ICONS = {"Padded": "armor-vest", "Leather": "leather-armor", "Studded leather": "leather-vest",
               "Chain shirt": "mail-shirt", "Hide": "fur-shirt", "Scale mail": "scale-mail",
               "Chainmail": "chain-mail", "Breastplate": "breastplate", "Splint mail": "lamellar",
               "Banded mail": "abdominal-armor", "Half-plate": "chest-armor",
               "Full plate": "black-knight-helm", "Buckler": "round-shield",
               "Shield, light wooden": "viking-shield", "Shield, light steel": "shield",
               "Shield, heavy wooden": "bordered-shield", "Shield, heavy steel": "crenulated-shield",
               "Shield, tower": "roman-shield"}
METAL_ARMOR = {"Studded leather", "Chain shirt", "Scale mail", "Chainmail", "Breastplate",
               "Splint mail", "Banded mail", "Half-plate", "Full plate", "Buckler",
               "Shield, light steel", "Shield, heavy steel"}
ARMOR_FEATS = {"Light armor": "Armor Proficiency (Light)",
               "Medium armor": "Armor Proficiency (Medium)",
               "Heavy armor": "Armor Proficiency (Heavy)"}


def number(text):
    text = (text or "").strip().replace("%", "").replace("+", "")
    return int(text) if re.fullmatch(r"-?\d+", text) else None


def armor_items(db):
    rows = db.execute(
        "select name, subcategory, cost, armor_shield_bonus, maximum_dex_bonus, "
        "armor_check_penalty, arcane_spell_failure_chance, speed_30, speed_20, weight, full_text "
        "from equipment where category = 'Armor' and subcategory != 'Extras' order by id").fetchall()
    items, magic = [], []
    for (name, sub, cost, bonus, max_dex, check, failure, s30, s20, wt, full) in rows:
        shield = sub == "Shields"
        ac = number(bonus)
        dex = number(max_dex)
        fields = dict(
            Price=price(cost), Weight=weight(wt), ItemType="Armors", ItemSize="Medium-size",
            Flags=["Shield"] if shield else [],
            ArmorFeat=("Tower Shield Proficiency" if name == "Shield, tower" else
                       "Shield Proficiency") if shield else ARMOR_FEATS[sub],
            MaxDexBonus=dex if dex is not None else -1,
            CheckPenalty=-(number(check) or 0), ArcaneSpellFailure=number(failure) or 0,
            SpeedPenalty30=0 if shield else feet(s30) - 30,
            SpeedPenalty20=0 if shield else feet(s20) - 20,
            Material="Metal" if name in METAL_ARMOR else None)
        slots = [0, ac] if shield else [ac]
        items.append(entry(name, ICON(ARMOR_ICONS[name]), **fields,
                           OtherPoints={"NonStackingAC": slots},
                           Description=html_to_text(full)))
        # Magic armour is masterwork (150 gp, one less check penalty) plus the bonus,
        # which adds to the armour's own armour or shield bonus.
        for plus in range(1, 6):
            total = price(cost).get("Gold", 0) + 150 + 1000 * plus * plus
            magic_slots = [0, ac + plus] if shield else [ac + plus]
            magic.append(entry(
                f"{name} +{plus}", ICON(ARMOR_ICONS[name]),
                **dict(fields, Price=gold(total), Flags=fields["Flags"] + ["Magical"],
                       CheckPenalty=max(0, fields["CheckPenalty"] - 1),
                       Enchantment=ENCHANTMENTS[plus + 1]),
                OtherPoints={"NonStackingAC": magic_slots},
                Description=f"A +{plus} {name.lower()}: +{plus} enhancement bonus to its "
                            f"{'shield' if shield else 'armor'} bonus (total {ac + plus})."))
    return items, magic


# Adventuring gear: item type and icon by SRD subcategory and name.
GEAR_TYPES = {"Adventuring Gear": "Adventuring gear", "Special Substances and Items": "Adventuring gear",
              "Tools and Skill Kits": "Class tools", "Clothing": "Other",
              "Food, Drink, and Lodging": "Food/Drink and lodging",
              "Mounts and Related Gear": "Mounts and related gear",
              "Transport": "Mounts and related gear"}
GEAR_ICONS = [
    (r"^Backpack", "backpack"), (r"^Barrel", "barrel"), (r"^Basket", "basket"),
    (r"^Bedroll", "sleeping-bag"), (r"^Bell$", "ringing-bell"), (r"^Blanket", "blanket"),
    (r"^Block and tackle", "pulley-hook"), (r"^Bottle", "wine-bottle"),
    (r"^Bucket", "empty-wood-bucket-handle"), (r"^Caltrops", "caltrops"),
    (r"^Candle", "candle-light"), (r"^Canvas", "rolled-cloth"), (r"^Case", "tied-scroll"),
    (r"^Chain", "crossed-chains"), (r"^Chalk", "chalk-outline-murder"), (r"^Chest", "chest"),
    (r"^Crowbar", "crowbar"), (r"^Firewood", "log"), (r"^Fishhook", "fishing-hook"),
    (r"^Fishing net", "fishing-net"), (r"^Flask", "square-bottle"),
    (r"^Flint", "flint-spark"), (r"^Grappling", "grapple"), (r"^Hammer", "claw-hammer"),
    (r"^Ink", "quill-ink"), (r"^Jug|^Pitcher", "jug"), (r"^Ladder", "ladder"),
    (r"^Lamp", "magic-lamp"), (r"^Lantern", "lantern-flame"), (r"^Lock", "padlock"),
    (r"^Manacles", "manacles"), (r"^Mirror", "mirror-mirror"), (r"^Mug|^Ale", "beer-stein"),
    (r"^Oil", "oil-can"), (r"^Paper|^Parchment", "papers"), (r"^Pick", "war-pick"),
    (r"^Piton|^Pole", "stick-frame"), (r"^Pot", "cauldron"), (r"^Pouch", "swap-bag"),
    (r"^Ram", "siege-ram"), (r"^Rations|^Meals", "meal"), (r"^Rope", "rope-coil"),
    (r"^Sack", "knapsack"), (r"^Sealing", "wax-seal"), (r"^Sewing", "sewing-needle"),
    (r"^Signal", "whistle"), (r"^Signet", "skull-signet"), (r"^Sledge$", "stake-hammer"),
    (r"^Soap", "soap"), (r"^Spade", "spade"), (r"^Spyglass", "spyglass"),
    (r"^Tent", "camping-tent"), (r"^Torch", "torch"), (r"^Vial", "vial"),
    (r"^Waterskin", "waterskin"), (r"^Whetstone", "stone-block"), (r"^Acid", "acid"),
    (r"^Alchemist's fire", "fire-bottle"), (r"^Antitoxin", "corked-tube"),
    (r"^Everburning", "primitive-torch"), (r"^Holy water", "holy-water"),
    (r"^Smokestick", "smoke-bomb"), (r"^Sunrod", "sun"), (r"^Tanglefoot", "gooey-impact"),
    (r"^Thunderstone", "thunderball"), (r"^Tindertwig", "match-tip"),
    (r"^Alchemist's lab", "erlenmeyer"), (r"^Artisan's tools", "gear-hammer"),
    (r"^Climber's", "mountain-climbing"), (r"^Disguise", "carnival-mask"),
    (r"^Healer's", "first-aid-kit"), (r"^Holly", "vine-leaf"), (r"^Holy symbol", "holy-symbol"),
    (r"^Hourglass|^Water clock", "hourglass"), (r"^Magnifying", "magnifying-glass"),
    (r"^Musical", "flute"), (r"^Scale", "scales"), (r"^Spell component", "pouch-with-beads"),
    (r"^Spellbook", "secret-book"), (r"^Thieves'", "lockpicks"), (r"^Tool", "spanner"),
    (r"^Cleric's|^Scholar's", "robe"), (r"^Cold weather", "fur-boot"),
    (r"^Courtier's|^Noble's|^Royal", "ample-dress"), (r"^Entertainer's", "jester-hat"),
    (r"^Explorer's|^Traveler's", "travel-dress"), (r"outfit$", "shirt"),
    (r"^Banquet", "roast-chicken"), (r"^Bread", "bread"), (r"^Cheese", "cheese-wedge"),
    (r"^Inn", "bed"), (r"^Meat", "meat"), (r"^Wine", "wine-glass"),
    (r"^Bit and bridle|^Feed|^Stabling", "horseshoe"), (r"^Dog", "sitting-dog"),
    (r"^Donkey", "donkey"), (r"^Horse", "horse-head"), (r"^Saddlebags", "shoulder-bag"),
    (r"^Saddle", "saddle"), (r"^Carriage|^Cart|^Wagon|^Sled", "old-wagon"),
    (r"^Rowboat|^Oar", "canoe"), (r"^Galley|^Keelboat|^Longship|^Sailing|^Warship", "sailboat"),
    (r"gold|silver|platinum|copper|iron", "gold-bar"),
    (r"wheat|flour|tobacco|cinnamon|ginger|saffron|salt|linen|silk", "wheat"),
    (r"goat|sheep|pig|cow|ox|chicken", "cow"),
]


def gear_icon(name):
    for pattern, icon in GEAR_ICONS:
        if re.search(pattern, name):
            return ICON(icon)
    sys.exit(f"no icon for gear {name!r}")


AMMUNITION = {"Arrows (20)": ("Arrows (20)", "arrow-flights"),
              "Bolts, crossbow (10)": ("Bolts, crossbow (10)", "broadhead-arrow"),
              "Bullets, sling (10)": ("Bullets, sling (10)", "stone-sphere"),
              "Bolts (10)": ("Bolts, hand crossbow (10)", "broadhead-arrow"),
              "Bolts (5)": ("Bolts, repeating crossbow (5)", "broadhead-arrow")}


def gear_items(db):
    items = []
    rows = db.execute("select name, category, subcategory, cost, weight, full_text from equipment "
                      "where family = 'Weapons' and subcategory = 'Ammunition' order by id")
    for name, category, sub, cost, wt, full in rows:
        if name not in AMMUNITION:
            continue
        item_name, icon = AMMUNITION[name]
        if name == "Bolts (5)":  # the table shifts this row's columns
            wt = "1 lb."
        items.append(entry(item_name, ICON(icon), Price=price(cost), Weight=weight(wt),
                           ItemType="Ammunition", ItemSize="Medium-size",
                           Description=html_to_text(full)))
    rows = db.execute("select name, subcategory, cost, weight, full_text from equipment "
                      "where family = 'Goods and Services' and category = 'Item' "
                      "or family = 'Trade Goods' order by id").fetchall()
    for name, sub, cost, wt, full in rows:
        if name.startswith("Barding"):
            continue  # priced as a multiple of the armour; the laboratory has no barding
        item_type = GEAR_TYPES.get(sub, "Other")
        items.append(entry(plain(name), gear_icon(name), Price=price(cost), Weight=weight(wt),
                           ItemType=item_type, ItemSize="Medium-size",
                           Description=html_to_text(full)))
    items.append(entry("Gauntlet, locked", ICON("armor-punch"), Price=gold(8),
                       Weight=weight("5 lb."), ItemType="Gloves/Gauntlets",
                       ItemSize="Medium-size",
                       Description="This armored gauntlet has small chains and braces that allow "
                                   "the wearer to attach a weapon to the gauntlet so that it "
                                   "cannot be dropped easily. It provides a +10 bonus on any roll "
                                   "made to keep from being disarmed in combat."))
    return items


def ability(key, amount):
    return {"Abilities": {key: amount}}


def saves(kind, amount):
    return {"SavingThrows": {f"Fort{kind}": amount, f"Will{kind}": amount, f"Ref{kind}": amount}}


def ac_slot(slot, amount):
    return {"OtherPoints": {"NonStackingAC": [0] * slot + [amount]}}


def magic_items():
    """The worn magic items whose effects the character's numbers show."""
    items = []

    def add(name, icon, cost, item_type, effects, description, weight_lb=0):
        items.append(entry(name, ICON(icon), Price=gold(cost), Weight=weight_lb,
                           ItemType=item_type, ItemSize="Medium-size", Flags=["Magical"],
                           **effects, Description=description))

    for plus in range(1, 6):
        add(f"Ring of Protection +{plus}", "ring", 2000 * plus * plus, "Rings", ac_slot(2, plus),
            f"This ring offers continual magical protection in the form of a +{plus} deflection "
            "bonus to AC.")
    add("Ring of Force Shield", "power-ring", 8500, "Rings", ac_slot(1, 2),
        "An iron band, this simple ring generates a shield-sized (and shield-shaped) wall of force "
        "that stays with the ring and can be wielded by the wearer as if it were a heavy shield "
        "(+2 AC). It has no armor check penalty or arcane spell failure chance.")
    for plus in range(1, 6):
        add(f"Cloak of Resistance +{plus}", "cape", 1000 * plus * plus, "Cloaks",
            saves("Enhancement", plus),
            f"This garment offers magic protection in the form of a +{plus} resistance bonus on "
            "all saving throws (Fortitude, Reflex, and Will).", 1)
    for plus in range(1, 6):
        add(f"Amulet of Natural Armor +{plus}", "gem-pendant", 2000 * plus * plus, "Amulets",
            ac_slot(7, plus),
            f"This amulet toughens the wearer's body and flesh, giving him a +{plus} enhancement "
            "bonus to his existing natural armor bonus.")
    for plus in range(1, 6):
        add(f"Amulet of Mighty Fists +{plus}", "necklace", 6000 * plus * plus, "Amulets",
            {"OtherPoints": {"AttackEnhancement": [0, 0, plus], "DamageEnhancement": [0, 0, plus]}},
            f"This amulet grants a +{plus} enhancement bonus on attack and damage rolls with "
            "unarmed attacks and natural weapons.")
    stat_items = [
        ("Belt of Giant Strength", "StrEnhancement", "belt", "Belts", (4, 6), 1,
         "This wide belt is made of thick leather and studded with iron. It adds to the wearer's "
         "Strength score in the form of an enhancement bonus of +{n}."),
        ("Gloves of Dexterity", "DexEnhancement", "gloves", "Gloves/Gauntlets", (2, 4, 6), 0,
         "These thin leather gloves are very flexible. They add to the wearer's Dexterity score "
         "in the form of an enhancement bonus of +{n}."),
        ("Amulet of Health", "ConEnhancement", "heart-necklace", "Amulets", (2, 4, 6), 0,
         "This amulet is a golden disk on a chain. It grants the wearer an enhancement bonus to "
         "Constitution of +{n}."),
        ("Headband of Intellect", "IntEnhancement", "headband-knot", "Headgear", (2, 4, 6), 0,
         "This simple headband grants the wearer an enhancement bonus to Intelligence of +{n}."),
        ("Periapt of Wisdom", "WisEnhancement", "pearl-necklace", "Amulets", (2, 4, 6), 0,
         "This large pearl on a chain grants the wearer an enhancement bonus to Wisdom of +{n}."),
        ("Cloak of Charisma", "ChaEnhancement", "cloak-dagger", "Cloaks", (2, 4, 6), 1,
         "This cloak adds to the wearer's Charisma score in the form of an enhancement bonus of "
         "+{n}."),
    ]
    for name, key, icon, item_type, bonuses, lb, text in stat_items:
        for n in bonuses:
            add(f"{name} +{n}", icon, 1000 * n * n, item_type, ability(key, n),
                text.format(n=n), lb)
    add("Gauntlets of Ogre Power", "gloves", 4000, "Gloves/Gauntlets",
        ability("StrEnhancement", 2),
        "These gauntlets are made of tough leather with iron studs. They add to the wearer's "
        "Strength score in the form of an enhancement bonus of +2.", 4)
    for plus in range(1, 9):
        add(f"Bracers of Armor +{plus}", "bracers", 1000 * plus * plus, "Bracers, Bracelets",
            ac_slot(0, plus),
            f"These items appear to be wrist or arm guards. They surround the wearer with an "
            f"invisible but tangible field of force, granting him an armor bonus of +{plus}, just "
            "as though he were wearing armor. Both bracers must be worn for the magic to be "
            "effective.", 1)
    add("Boots of Striding and Springing", "boots", 5500, "Boots", {"OtherPoints": {"Speed": 10}},
        "These boots increase the wearer's base land speed by 10 feet. In addition to this "
        "striding ability, they allow the wearer to make great leaps: +5 competence bonus on Jump "
        "checks.", 1)
    add("Mantle of Spell Resistance", "cloak", 90000, "Cloaks",
        {"OtherPoints": {"MagicResistance": 21}},
        "This garment, worn over normal clothing or armor, grants the wearer spell resistance 21.",
        1)
    add("Scarab of Protection", "gold-scarab", 38000, "Amulets",
        {"OtherPoints": {"MagicResistance": 20}},
        "This device appears to be a silver medallion in the shape of a beetle. It grants the "
        "wearer spell resistance 20 and can absorb energy drain, death effects and negative "
        "energy effects up to 12 times.")
    add("Stone of Good Luck (Luckstone)", "gems", 20000, "Other", saves("Luck", 1),
        "This stone grants its possessor a +1 luck bonus on saving throws, ability checks and "
        "skill checks.")
    add("Robe of Stars", "robe", 58000, "Vests", saves("Luck", 1),
        "This garment grants its wearer a +1 luck bonus on all saving throws, can travel to the "
        "Astral Plane and carries six embroidered stars usable as +5 shuriken.", 1)
    for colour, alignment in (("White", "good"), ("Gray", "neutral"), ("Black", "evil")):
        effects = {"OtherPoints": {"NonStackingAC": [5], "MagicResistance": 18},
                   **saves("Enhancement", 4)}
        add(f"Robe of the Archmagi ({colour})", "robe", 75000, "Vests", effects,
            f"This robe, for {alignment} arcane spellcasters, grants armor +5 (armor bonus), spell "
            "resistance 18, a +4 resistance bonus on all saving throws and +2 on caster level "
            "checks to overcome spell resistance.", 1)
    ioun = [("Dusty Rose", "Prism", 5000, ac_slot(6, 1), "+1 insight bonus to AC"),
            ("Deep Red", "Sphere", 8000, ability("DexEnhancement", 2), "+2 enhancement bonus to Dexterity"),
            ("Incandescent Blue", "Sphere", 8000, ability("WisEnhancement", 2), "+2 enhancement bonus to Wisdom"),
            ("Pale Blue", "Rhomboid", 8000, ability("StrEnhancement", 2), "+2 enhancement bonus to Strength"),
            ("Pink", "Rhomboid", 8000, ability("ConEnhancement", 2), "+2 enhancement bonus to Constitution"),
            ("Pink and Green", "Sphere", 8000, ability("ChaEnhancement", 2), "+2 enhancement bonus to Charisma"),
            ("Scarlet and Blue", "Sphere", 8000, ability("IntEnhancement", 2), "+2 enhancement bonus to Intelligence")]
    for colour, shape, cost, effects, text in ioun:
        add(f"Ioun Stone ({colour} {shape})", "floating-crystal", cost, "Ioun Stones", effects,
            f"This crystalline stone floats in a circle around its owner's head and grants a "
            f"{text}.")
    # Specific armour whose numbers differ from the plain kinds.
    specific = [
        ("Mithral Shirt", "mail-shirt", 1100, 10, 4, 6, 0, 10, 0, 0, "Armor Proficiency (Light)", "Mithral",
         "A very light chain shirt made of mithral: armor bonus +4, maximum Dex bonus +6, no armor "
         "check penalty, 10% arcane spell failure, 10 lb."),
        ("Elven Chain", "mail-shirt", 5150, 20, 5, 4, 2, 20, 0, 0, "Armor Proficiency (Light)", "Mithral",
         "An extremely light chainmail shirt woven of very fine mithral links. It counts as light "
         "armor: armor bonus +5, maximum Dex bonus +4, armor check penalty -2, 20% arcane spell "
         "failure."),
        ("Adamantine Breastplate", "breastplate", 10200, 30, 5, 3, 4, 25, -10, -5,
         "Armor Proficiency (Medium)", "Adamantine",
         "This nonmagical breastplate is made of adamantine, giving its wearer damage reduction "
         "of 2/-."),
        ("Dwarven Plate", "black-knight-helm", 16500, 50, 9, 0, 5, 35, -10, -5,
         "Armor Proficiency (Heavy)", "Adamantine",
         "This armor is made of adamantine, giving its wearer damage reduction of 3/-. Armor "
         "bonus +9, maximum Dex bonus +0, armor check penalty -5."),
    ]
    for (name, icon, cost, lb, ac, dex, check, failure, s30, s20, feat, material, text) in specific:
        items.append(entry(name, ICON(icon), Price=gold(cost), Weight=lb, ItemType="Armors",
                           ItemSize="Medium-size", ArmorFeat=feat, MaxDexBonus=dex,
                           CheckPenalty=check, ArcaneSpellFailure=failure, SpeedPenalty30=s30,
                           SpeedPenalty20=s20, Material=material,
                           OtherPoints={"NonStackingAC": [ac]}, Description=text))
    items.append(entry(
        "Celestial Armor", ICON("chain-mail"), Price=gold(22400), Weight=20, ItemType="Armors",
        ItemSize="Medium-size", Flags=["Magical"], ArmorFeat="Armor Proficiency (Light)",
        MaxDexBonus=8, CheckPenalty=2, ArcaneSpellFailure=15, Material="Metal",
        Enchantment="+3", OtherPoints={"NonStackingAC": [8]},
        Description="This bright silver or gold +3 chainmail is so fine and light that it can be "
                    "worn under normal clothing. It has a maximum Dexterity bonus of +8, an armor "
                    "check penalty of -2 and an arcane spell failure chance of 15%. It is "
                    "considered light armor and allows the wearer to use fly on command once per "
                    "day."))
    items.append(entry(
        "Holy Avenger", ICON("shining-sword"), Price=gold(120630), Weight=4, ItemType="Weapons",
        ItemSize="Medium-size", WeaponProficiency="Longsword", Flags=["Magical"],
        DamageDice=1, DamageDie=8, CritMultiplier=2, CriticalRange=19, Material="Cold iron",
        Enchantment="+2",
        # +5 for a paladin; the spell resistance entry gives her 5 + her paladin level.
        OtherPoints={"Specials": ["CLASSWEAPONBONUS|Paladin|6", "ENHANCEMENT|HOLYAVENGERMR|1",
                                  "WEAPON|NOTES|holy, +5 in a paladin's hands"]},
        Description="This +2 cold iron longsword becomes a +5 holy cold iron longsword in the "
                    "hands of a paladin. It provides spell resistance of 5 + the paladin's level "
                    "to the wielder and adjacent allies, and lets the paladin use greater dispel "
                    "magic once per round at her class level."))
    # Common consumables.
    for name, icon, cost, text in (
            ("Potion of Cure Light Wounds", "round-potion", 50, "Cures 1d8+1 points of damage."),
            ("Potion of Cure Moderate Wounds", "round-potion", 300, "Cures 2d8+3 points of damage."),
            ("Potion of Cure Serious Wounds", "round-potion", 750, "Cures 3d8+5 points of damage."),
            ("Wand of Cure Light Wounds", "crystal-wand", 750,
             "50 charges; each cures 1d8+1 points of damage."),
            ("Wand of Magic Missile (1st)", "crystal-wand", 750,
             "50 charges; each fires one missile of 1d4+1 points of force damage."),
            ("Scroll of Mage Armor", "scroll-quill", 25, "Arcane scroll, caster level 1."),
            ("Scroll of Cure Light Wounds", "scroll-quill", 25, "Divine scroll, caster level 1.")):
        add(name, icon, cost, "Other", {}, text)
    return items


def convert_items(db):
    weapons, magic_weapons = weapon_items(db)
    armors, magic_armors = armor_items(db)
    return weapons + armors + gear_items(db) + magic_weapons + magic_armors + magic_items()


def main():
    global ICON
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--srd", type=pathlib.Path,
                        help="the SRD folder (default: shared/data/srd beside the repository "
                             "or beside its worktree folder)")
    args = parser.parse_args()
    folders = [args.srd] if args.srd else [REPO.parent / "shared" / "data" / "srd",
                                            REPO.parent.parent / "shared" / "data" / "srd"]
    database = next((f / "tables" / "srd35.sqlite" for f in folders
                     if (f / "tables" / "srd35.sqlite").exists()), None)
    if database is None:
        sys.exit("SRD tables not found; name the folder with --srd")
    ICON = Icons()
    db = sqlite3.connect(database)
    spells = convert_spells(db)
    spell_names = {s["Name"].lower(): s["Name"] for s in spells}
    lists = {"spells.json": spells, "domains.json": convert_domains(db, spell_names),
             "weapons.json": convert_weapons(db), "items.json": convert_items(db)}
    OUT.mkdir(parents=True, exist_ok=True)
    for file, entries in lists.items():
        names = [e["Name"] for e in entries]
        duplicates = sorted({n for n in names if names.count(n) > 1})
        if duplicates:
            sys.exit(f"{file}: names listed twice: {', '.join(duplicates)}")
        if file in ("spells.json", "items.json"):
            # The campaign file keeps these lists in name order (byte order of the code page).
            entries = sorted(entries, key=lambda e: e["Name"].encode("cp1252"))
        write_list(OUT / file, entries)
        print(f"{file}: {len(entries)} entries")


if __name__ == "__main__":
    main()
