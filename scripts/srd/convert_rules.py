#!/usr/bin/env python3
"""Convert the SRD's races, classes, skills, feats and languages into the core rules campaign.

Run by hand when the conversion changes; the build reads only the JSON it writes:

    scripts/srd/convert_rules.py [--srd ../shared/data/srd]

Reads the SRD tables (srd35.sqlite: class, class_table, skill, feat) and the hand-kept tables in
rules_tables.py (races, proficiencies, class bonus records, prestige entry rules: what the SRD
states in prose), and writes races.json, classes.json, skills.json, feats.json, languages.json
and campaign.json into data/campaigns/corerules/. Weapons and domains are read from the JSON the
magic and gear conversion wrote, so every name a class or feat refers to exists.
"""
import argparse
import json
import pathlib
import re
import sqlite3
import sys

from convert_magic_and_gear import OUT, REPO, SCHOOLS, Icons
from magic_gear_text import cp1252, html_to_text, plain, write_list
import rules_tables as T
from rules_tables import _combine

ICON = None  # set in main

ALIGNMENTS = ["lawful good", "neutral good", "chaotic good", "lawful neutral", "neutral",
              "chaotic neutral", "lawful evil", "neutral evil", "chaotic evil"]
ALIGNMENT_NAMES = [a.title() for a in ALIGNMENTS]
ABILITY_NAMES = {"Str": "STR", "Dex": "DEX", "Con": "CON", "Int": "INT", "Wis": "WIS", "Cha": "CHA"}

# Member order of the campaign export, so that the files read like an exported campaign.
COMMON = ["Name", "Tag", "Group", "Value", "ImageIndex"]
AFFECTING = ["Extra", "OtherPoints", "Abilities", "SavingThrows", "AutomaticLanguages",
             "AutomaticFeats", "SelectableFeats", "SelectableBonusFeats", "Skills",
             "SelectableLanguages", "AutomaticWeapons", "TrainableWeapons", "Prerequisites"]
OWN = {
    "skills": ["KeyAbility", "ArmorCheckPenalty", "TrainedOnly", "SubSkills", "SynergySkills"],
    "feats": ["Parameters", "Options", "ParameterSource"],
    "races": ["FavoredClass", "Size", "RaceAbilities", "RaceFlags", "LevelAdjustment"],
    "classes": ["CrossClassSkills", "ClassSkills", "ProhibitedAlignments", "MaySpecialise",
                "SelectDomains", "HitDie", "CastingAbility", "AddCharismaToSaves",
                "AddWisdomToAC", "GainDomainBonusSpell", "GoldDice", "GoldDieSize",
                "GoldMultiplier", "MonkUnarmedDamage", "MonkFastMovement", "AllClassSpells",
                "MaxClassLevels", "DivineCaster", "ParentCasting", "SpareFlag", "AllowedRaces",
                "PrestigeScript", "Levels"],
    "levels": ["ClassAbilities"],
    "abilities": ["AbilityGroup", "Optional"],
    "languages": [],
}
OTHER_POINTS = ["SkillPoints", "ClassFeats", "ClassBonusFeats", "ClassAbilities", "HitPoints",
                "GeneralAC", "NonStackingAC", "CharacterLevel", "Speed", "ToHit", "Damage",
                "BareHandToHit", "Arcane", "KnownArcane", "Initiative", "BonusCasterLevels",
                "MagicResistance", "AttackEnhancement", "DamageEnhancement", "Concealment",
                "Cover", "Specials"]
ABILITY_KEYS = [a + k for k in ("Base", "Enhancement") for a in ABILITY_NAMES]
SAVE_KEYS = [s + k for k in ("Base", "Enhancement", "Luck", "Misc") for s in ("Fort", "Will", "Ref")]


def name_key(name):
    return name.encode("cp1252")


def ordered(obj, kind):
    """The object's members in export order; nested records and levels likewise."""
    order = COMMON + OWN[kind] + AFFECTING + ["Description"]
    unknown = set(obj) - set(order)
    if unknown:
        sys.exit(f"{kind} {obj.get('Name')}: unknown members {sorted(unknown)}")
    out = {}
    for key in order:
        if key not in obj:
            continue
        value = obj[key]
        if key == "OtherPoints":
            value = {k: value[k] for k in OTHER_POINTS if k in value}
        elif key == "Abilities":
            value = {k: value[k] for k in ABILITY_KEYS if k in value}
        elif key == "SavingThrows":
            value = {k: value[k] for k in SAVE_KEYS if k in value}
        elif key == "Prerequisites":
            value = ordered(value, "languages")
        elif key == "Levels":
            value = [ordered(level, "levels") for level in value]
            while value and not value[-1]:
                value.pop()
        elif key in ("ClassAbilities", "RaceAbilities"):
            value = [ordered(a, "abilities") for a in value]
        elif key == "Skills":
            # Ranks are real numbers: written as the export writes them.
            value = [{k: float(s[k]) if k == "Ranks" else s[k]
                      for k in ("BaseSkill", "Ranks", "SubSkill") if k in s} for s in value]
        elif key in ("AutomaticFeats", "SelectableFeats", "SelectableBonusFeats",
                     "ClassSkills", "CrossClassSkills"):
            # The campaign file keeps these lists in name order.
            value = sorted(value, key=lambda v: name_key(v["Name"] if isinstance(v, dict) else v))
            # A feat entry whose number is 0 is written as the plain name.
            value = [v["Name"] if isinstance(v, dict) and set(v) == {"Name"} else v for v in value]
        out[key] = value
    return out


def entry(name, image, **fields):
    """An entry with the common fields first, defaults left out and the description last."""
    out = {"Name": cp1252(name)}
    if image is not None:
        out["ImageIndex"] = image
    description = fields.pop("Description", "")
    out.update({k: v for k, v in fields.items() if v not in (None, "", [], {}, 0, False)})
    if description:
        out["Description"] = cp1252(description)
    return out


def feat_list(names, value=0):
    """A feat list: each entry's number only when it is not 0."""
    return [{"Name": n, "EntryValue": value} if value else {"Name": n} for n in names]


def trained_skills(pairs):
    """Trained skills from (skill, ranks) pairs; 'Knowledge (arcana)' names a sub-skill."""
    out = []
    for name, ranks in pairs:
        m = re.fullmatch(r"(.+?) \((.+)\)", name)
        skill, sub = (m.group(1), m.group(2)) if m else (name, "")
        item = {"BaseSkill": skill}
        if sub:
            item["SubSkill"] = sub
        if ranks != 1:
            item["Ranks"] = ranks
        out.append(item)
    return out


def trim(values, default=0):
    """An array without its trailing defaults, as the campaign export writes it."""
    values = list(values)
    while values and values[-1] == default:
        values.pop()
    return values


# ---------------------------------------------------------------- languages

def convert_languages():
    return [entry(name, ICON(T.LANGUAGE_ICONS.get(name, "papyrus")), Description=text)
            for name, text in T.LANGUAGES]


# ---------------------------------------------------------------- skills

def convert_skills(db):
    rows = {r[0]: r for r in db.execute(
        "select name, subtype, key_ability, trained, armor_check from skill")}
    skills = []
    for name in T.SKILLS:
        _, subtype, key, trained, armor = rows[name]
        subs = T.SUB_SKILLS.get(name)
        if subs is None:
            subs = [s.strip() for s in (subtype or "").split(",") if s.strip()]
        skills.append(entry(
            name, None,
            KeyAbility=ABILITY_NAMES.get(key, "INT") if key != "Str" else None,
            ArmorCheckPenalty=armor == "Yes", TrainedOnly=trained == "Yes",
            SubSkills=subs, SynergySkills=T.SYNERGIES.get(name, [])))
    # The campaign file lists a skill where it is first named, its own entry or an earlier
    # skill's synergy list; the export keeps that order.
    order = []
    for name in T.SKILLS:
        for named in [name] + T.SYNERGIES.get(name, []):
            if named not in order:
                order.append(named)
    return sorted(skills, key=lambda s: order.index(s["Name"]))


# ---------------------------------------------------------------- feats

def parse_prerequisites(text, feat_names, skill_names):
    """The requirement set of an SRD prerequisite line, and what it cannot hold."""
    req = {}
    abilities, feats, skills, rest = {}, [], [], []
    for part in re.split(r",\s*(?![^()]*\))", (text or "").rstrip(".")):
        part = part.strip().rstrip(".")
        if not part:
            continue
        m = re.fullmatch(r"(Str|Dex|Con|Int|Wis|Cha) (\d+)", part)
        if m:
            abilities[m.group(1) + "Base"] = int(m.group(2))
            continue
        # "Base attack bonus +1 (plus Str 13 for bastard sword ...)": the note stays in the text.
        m = re.fullmatch(r"[Bb]ase attack bonus \+(\d+)(?: \((.*)\))?", part)
        if m:
            req.setdefault("OtherPoints", {})["ToHit"] = [int(m.group(1))]
            if m.group(2):
                rest.append(m.group(2))
            continue
        m = re.fullmatch(r"[Cc]haracter level (\d+)\w\w", part)
        if m:
            req.setdefault("OtherPoints", {})["CharacterLevel"] = int(m.group(1))
            continue
        m = re.fullmatch(r"(.+?) (\d+) ranks?", part)
        if m and m.group(1).split(" (")[0] in skill_names:
            skills.append((m.group(1), int(m.group(2))))
            continue
        name = next((f for f in feat_names if f.lower() == part.lower()), None)
        if name is None:
            # "Weapon Focus with selected weapon": the feat itself, with any parameter.
            m = re.fullmatch(r"(.+?) with selected weapon", part)
            if m:
                name = next((f for f in feat_names if f.lower() == m.group(1).lower()), None)
        if name:
            feats.append(name)
        else:
            rest.append(part)
    if abilities:
        req["Abilities"] = abilities
    if feats:
        req["AutomaticFeats"] = feat_list(feats)
    if skills:
        req["Skills"] = trained_skills(skills)
    return req, rest


def convert_feats(db, skill_names):
    rows = db.execute("select name, type, multiple, stack, choice, prerequisite, benefit, normal, "
                      "special from feat where reference = 'SRD 3.5 Feats' and name != 'Feat Name'"
                      ).fetchall()
    names = sorted(r[0] for r in rows)
    feats = []
    for name, kind, multiple, stack, choice, prereq, benefit, normal, special in rows:
        req, rest = parse_prerequisites(prereq, names, skill_names)
        text = []
        if prereq:
            text.append("Prerequisites: " + plain(prereq))
        text.append(html_to_text(benefit) if benefit else "")
        if normal:
            text.append("Normal: " + html_to_text(normal))
        if special:
            # The SRD runs some of its notes together ("...weapon.)A fighter may ...").
            text.append("Special: " + re.sub(r"([.)])([A-Z])", r"\1 \2", html_to_text(special)))
        fighter = "fighter bonus feat" in (special or "").lower()
        options = list(T.FEAT_OPTIONS.get(name, []))
        fields = T.FEAT_BONUSES.get(name, {})
        other = dict(fields.get("OtherPoints", {}))
        required = T.FEAT_REQUIRES_FEAT.get(name)
        if required:
            other["Specials"] = [f"REQUIREMENT|FEAT|{required[0]}",
                                 f"REQUIREMENT|PARAMETER|{required[1]}"]
        feats.append(entry(
            name, ICON(feat_icon(name, kind, fighter)),
            Options=options,
            Parameters=T.FEAT_PARAMETERS.get(name, []),
            ParameterSource=T.FEAT_PARAMETER_SOURCE.get(name, ""),
            Abilities=fields.get("Abilities"), SavingThrows=fields.get("SavingThrows"),
            OtherPoints=other,
            Skills=trained_skills(fields.get("Skills", [])),
            Prerequisites=req,
            Description="\n".join(t for t in text if t)))
        feats[-1].setdefault("Prerequisites", {})
        if not feats[-1]["Prerequisites"]:
            del feats[-1]["Prerequisites"]
        if fighter:
            T.FIGHTER_BONUS_FEATS.add(name)
        if rest and name not in T.PREREQUISITES_IN_TEXT:
            print(f"  feat {name}: kept in its text: {', '.join(rest)}")
    feats.sort(key=lambda f: name_key(f["Name"]))
    return feats


def feat_icon(name, kind, fighter):
    for pattern, icon in T.FEAT_ICONS:
        if re.search(pattern, name):
            return icon
    if kind == "Metamagic":
        return "book-storm"
    if kind == "Item Creation":
        return "crafting"
    return "sword-clash" if fighter else "laurel-crown"


# ---------------------------------------------------------------- races

def convert_races():
    races = []
    for race in T.RACES:
        race = dict(race)
        name = race.pop("Name")
        skills = race.pop("Skills", [])
        races.append(entry(name, ICON(race.pop("Icon")), Skills=trained_skills(skills), **race))
    return races


# ---------------------------------------------------------------- classes

def split_specials(text):
    """'Rage 4/day, trap sense +4' -> ['Rage 4/day', 'Trap sense +4'], commas in brackets kept."""
    parts = re.split(r",\s*(?![^()]*\))|\n", text or "")
    out = []
    for part in parts:
        part = " ".join(part.split()).strip(" ,.")
        if part and part not in ("-", "\u2014"):
            out.append(part[0].upper() + part[1:])
    return out


def ability_key(name):
    """The part of an ability name that stays the same as it improves level by level."""
    low = name.lower()
    low = re.sub(r"\(.*?\)", "", low)
    low = re.sub(r"\b\d+(st|nd|rd|th)\b", "", low)
    low = re.sub(r"[+]?\d+(d\d+)?(/day|/week|/-| ft\.?)?|any distance", "", low)
    return " ".join(low.split())


def bonus_number(text):
    """'+6/+1' -> [6, 1]."""
    if not text or text.strip() in ("-", "\u2014"):
        return []
    return [int(x) for x in re.findall(r"[+-]?\d+", text)]


def number_or_none(text):
    text = (text or "").strip()
    if not text or text in ("-", "\u2014"):
        return None
    m = re.match(r"(\d+)", text)
    return int(m.group(1)) if m else None


def class_rows(db, name):
    rows = db.execute("select * from class_table where name = ? and reference not like '%Epic%'",
                      (name,)).fetchall()
    cols = [d[1] for d in db.execute("pragma table_info(class_table)")]
    rows = [dict(zip(cols, r)) for r in rows]
    rows = [r for r in rows if int(r["level"]) <= 20]
    rows.sort(key=lambda r: int(r["level"]))
    return rows


def table_vector(values, size):
    """Absolute entries of one level: present values, -1 where the class has none yet."""
    out = [-1] * size
    for i, v in enumerate(values[:size]):
        if v is not None:
            out[i] = v
    return out


def difference(now, before):
    return [a - b for a, b in zip(now, before)]


def class_levels(db, name, table):
    rows = class_rows(db, name)
    features = feature_texts(db.execute("select full_text from class where name = ?",
                                        (name,)).fetchone()[0])
    levels = []
    prev = {"ToHit": [-1] * 5, "Arcane": [-1] * 10, "KnownArcane": [-1] * 10,
            "saves": [0, 0, 0], "ac": 0}
    groups = {}
    extra = table.get("Levels", {})
    for row in rows:
        lvl = int(row["level"])
        attacks = table_vector(bonus_number(row["base_attack_bonus"]), 5)
        slots = table_vector([number_or_none(row[f"slots_{i}"]) for i in range(10)], 10)
        known = table_vector([number_or_none(row[f"spells_known_{i}"]) for i in range(10)], 10)
        saves = [bonus_number(row[k])[0] for k in ("fort_save", "will_save", "ref_save")]
        ac = (bonus_number(row["ac_bonus"]) or [0])[0]
        other = {}
        if lvl == 1:
            # A class's first level holds the whole first row: -1 marks "none yet".
            other["ToHit"] = trim(attacks, -1)
            other["Arcane"] = trim(slots, -1)
            other["KnownArcane"] = trim(known, -1)
        else:
            other["ToHit"] = trim(difference(attacks, prev["ToHit"]))
            other["Arcane"] = trim(difference(slots, prev["Arcane"]))
            other["KnownArcane"] = trim(difference(known, prev["KnownArcane"]))
        other["SkillPoints"] = table["SkillPoints"]
        if ac - prev["ac"]:
            other["GeneralAC"] = ac - prev["ac"]
        caster = (row["caster_level"] or "").strip()
        if caster.startswith("+1"):
            other["BonusCasterLevels"] = 1
        save_diff = difference(saves, prev["saves"])
        save_rec = {k: v for k, v in zip(("FortBase", "WillBase", "RefBase"), save_diff) if v}
        prev = {"ToHit": attacks, "Arcane": slots, "KnownArcane": known, "saves": saves, "ac": ac}

        abilities = []
        for text in split_specials(row["special"]):
            key = ability_key(text)
            group = groups.setdefault(key, len(groups) + 1)
            abilities.append({"Name": text, "AbilityGroup": group})
        level = {"OtherPoints": {k: v for k, v in other.items() if v not in ([], 0)}}
        if save_rec:
            level["SavingThrows"] = save_rec
        add = extra.get(lvl, {})
        for key, value in add.items():
            if key == "OtherPoints":
                for k, v in value.items():
                    level["OtherPoints"][k] = _combine(level["OtherPoints"].get(k), v)
            elif key == "ClassAbilities":
                abilities += value
            else:
                level[key] = value
        for ability in abilities:
            if "Description" not in ability:
                text = ability_text(ability["Name"], features)
                if text:
                    ability["Description"] = cp1252(text)
        if abilities:
            level["ClassAbilities"] = [
                {k: v for k, v in a.items() if v not in (0, False, "")} for a in abilities]
        levels.append(level)
    # Prestige classes end at 10 (or 5) levels; the table keeps twenty.
    while len(levels) < 20:
        levels.append({})
    return levels, len(rows)


def feature_texts(full_text):
    """The class's feature paragraphs by lower-case title: 'Evasion (Ex): ...' -> {'evasion': ...}."""
    texts, title = {}, None
    start = (full_text or "").find("Class Features")
    for para in re.split(r"(?=<p>)", (full_text or "")[max(start, 0):]):
        m = re.match(r"<p>\s*<b>([^<]{2,60}?)</b>", para)
        if m:
            title = re.sub(r"\((Ex|Su|Sp)\)|[:.]", "", plain(m.group(1))).strip().lower()
            texts[title] = ""
        if title is not None:
            text = html_to_text(para)
            if text:
                texts[title] = (texts[title] + "\n" + text).strip()
    return texts


def ability_text(name, texts):
    key = ability_key(name)
    if not key:
        return ""
    for title, text in texts.items():
        if title and (key == title or key.startswith(title) or title.startswith(key)):
            return text
    return ""


def alignment_mask(text):
    text = (text or "").lower()
    if text.strip() == "any":
        return []
    allowed = {a.strip() for a in text.split(",")}
    return [ALIGNMENT_NAMES[i] for i, a in enumerate(ALIGNMENTS) if a not in allowed]


def class_skills(text, all_skills, full_text=""):
    """The skills the table's cell names, and those of the description's class-skills sentence:
    a stray full stop cuts one cell short (Arcane Archer's ends at Hide)."""
    if text.startswith("The expert"):
        return list(all_skills)
    sentence = re.search(r"class skills \(and the key ability for each skill\) (?:are|is)(.*?)</p>",
                         full_text or "", re.S)
    if sentence:
        text += ", " + plain(sentence.group(1))
    found = []
    for part in re.split(r"[,.]|\)\s|\band\s", text):
        part = part.strip()
        base = part.split(" (")[0].strip()
        base = {"Handle Animals": "Handle Animal", "Auto hypnosis": ""}.get(base, base)
        if base in all_skills and base not in found:
            found.append(base)
    return sorted(found, key=all_skills.index)


def weapon_names(selection, weapons):
    out = []
    for item in selection:
        if item in ("simple", "martial", "exotic"):
            out += [w["Name"] for w in weapons if w.get("Category", "Simple").lower() == item]
        else:
            if item not in [w["Name"] for w in weapons]:
                sys.exit(f"weapon {item!r} is not in weapons.json")
            out.append(item)
    return [w for i, w in enumerate(out) if w not in out[:i]]


def convert_classes(db, skills, feats, weapons):
    cols = [d[1] for d in db.execute("pragma table_info(class)")]
    rows = {r[cols.index("name")]: dict(zip(cols, r)) for r in db.execute("select * from class")}
    skill_names = [s["Name"] for s in skills]
    all_feats = [f["Name"] for f in feats]
    classes = []
    for name, table in T.CLASSES.items():
        row = rows[name]
        levels, count = class_levels(db, name, table)
        own = class_skills(row["class_skills"], skill_names, row["full_text"])
        automatic = weapon_names(table.get("Weapons", []), weapons)
        trainable = [w["Name"] for w in weapons if w["Name"] not in automatic]
        prestige = row["type"] == "prestige"
        text = html_to_text(row["full_text"])
        fields = dict(table.get("Fields", {}))
        classes.append(entry(
            name, ICON(table["Icon"]),
            OtherPoints=table.get("OtherPoints"),
            AutomaticFeats=feat_list(table.get("Feats", [])),
            SelectableFeats=feat_list(all_feats),
            SelectableBonusFeats=feat_list(bonus_feats(table, feats)),
            AutomaticLanguages=table.get("AutomaticLanguages", []),
            SelectableLanguages=table.get("SelectableLanguages", []),
            AutomaticWeapons=automatic,
            TrainableWeapons=trainable,
            Prerequisites=table.get("Prerequisites"),
            CrossClassSkills=[s for s in skill_names if s not in own],
            ClassSkills=own,
            Levels=levels,
            CastingAbility=ABILITY_NAMES[table.get("CastingAbility", "Str")],
            ProhibitedAlignments=alignment_mask(row["alignment"]),
            HitDie=int(row["hit_die"].lstrip("d")),
            GoldDice=table.get("Gold", (0, 0, 0))[0], GoldDieSize=table.get("Gold", (0, 0, 0))[1],
            GoldMultiplier=table.get("Gold", (0, 0, 0))[2],
            MaxClassLevels=count if prestige else 0,
            AllowedRaces=table.get("AllowedRaces", ""),
            PrestigeScript=table.get("Script", []),
            Description=text,
            **fields))
        if classes[-1].get("CastingAbility") == "STR":
            # No spells: the field keeps its default.
            del classes[-1]["CastingAbility"]
    return classes


def bonus_feats(table, feats):
    kind = table.get("BonusFeats")
    if kind == "fighter":
        return sorted(T.FIGHTER_BONUS_FEATS)
    if kind == "wizard":
        return [f["Name"] for f in feats if f["ImageIndex"] in (ICON("book-storm"), ICON("crafting"))
                or f["Name"] == "Spell Mastery"]
    return table.get("BonusFeatList", [])


# ---------------------------------------------------------------- checks

def check_references(lists):
    names = {kind: {e["Name"] for e in entries} for kind, entries in lists.items()}
    problems = []

    def need(kind, name, where):
        if name not in names[kind]:
            problems.append(f"{where}: {kind[:-1]} {name!r} is not defined")

    def walk_affected(obj, where):
        for key in ("AutomaticFeats", "SelectableFeats", "SelectableBonusFeats"):
            for f in obj.get(key, []):
                need("feats", f["Name"], where)
        for key in ("AutomaticLanguages", "SelectableLanguages"):
            for lang in obj.get(key, []):
                need("languages", lang, where)
        for key in ("AutomaticWeapons", "TrainableWeapons"):
            for w in obj.get(key, []):
                need("weapons", w, where)
        for s in obj.get("Skills", []):
            need("skills", s["BaseSkill"], where)
        for special in obj.get("OtherPoints", {}).get("Specials", []):
            kind, key, value = (special.split("|") + ["", ""])[:3]
            if kind == "SPECIAL" and key == "CLASSSKILL":
                need("skills", value, where)
            if kind == "REQUIREMENT" and key == "FEAT":
                need("feats", value, where)
        if "Prerequisites" in obj:
            walk_affected(obj["Prerequisites"], where + " requirements")

    for kind, entries in lists.items():
        for e in entries:
            where = f"{kind} {e['Name']}"
            walk_affected(e, where)
            if kind == "domains":
                walk_affected(e["Affects"], where)
            for s in e.get("ClassSkills", []) + e.get("CrossClassSkills", []) + \
                    e.get("SynergySkills", []):
                need("skills", s, where)
            for i, level in enumerate(e.get("Levels", [])):
                walk_affected(level, f"{where} level {i + 1}")
            if kind == "races" and e.get("FavoredClass") not in (None, "Any"):
                need("classes", e["FavoredClass"], where)
            for race in filter(None, e.get("AllowedRaces", "").split(",")):
                need("races", race, where)
            for source in filter(None, [e.get("ParameterSource")]):
                need("feats", source, where)
            for sl in e.get("SpellLevels", []):
                if "BaseClass" in sl:
                    need("classes", sl["BaseClass"], where)
                if "Domain" in sl:
                    need("domains", sl["Domain"], where)
            if e.get("MartialForRace"):
                need("races", e["MartialForRace"], where)
            for key in ("WeaponProficiency",):
                if e.get(key):
                    need("weapons", e[key], where)
            if e.get("ArmorFeat"):
                need("feats", e["ArmorFeat"], where)
    return problems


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
    weapons = json.loads((OUT / "weapons.json").read_text(encoding="utf-8"))
    skills = convert_skills(db)
    feats = convert_feats(db, [s["Name"] for s in skills])
    lists = {"languages": convert_languages(), "skills": skills, "feats": feats,
             "races": convert_races(), "classes": convert_classes(db, skills, feats, weapons)}
    for kind in ("spells", "domains", "weapons", "items"):
        existing = json.loads((OUT / f"{kind}.json").read_text(encoding="utf-8"))
        lists.setdefault(kind, existing)
    problems = check_references(lists)
    if problems:
        sys.exit("dangling references:\n  " + "\n  ".join(problems))
    for kind in ("languages", "skills", "feats", "races", "classes"):
        entries = lists[kind]
        names = [e["Name"] for e in entries]
        duplicates = sorted({n for n in names if names.count(n) > 1})
        if duplicates:
            sys.exit(f"{kind}: names listed twice: {', '.join(duplicates)}")
        write_list(OUT / f"{kind}.json", [ordered(e, kind) for e in entries])
        print(f"{kind}.json: {len(entries)} entries")
    members = [f"  {json.dumps(k)}: {json.dumps(v, ensure_ascii=False)}" for k, v in T.CAMPAIGN.items()]
    (OUT / "campaign.json").write_text("{\n" + ",\n".join(members) + "\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
