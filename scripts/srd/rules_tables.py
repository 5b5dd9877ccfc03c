"""Hand-kept tables of the core rules conversion: what the SRD states only in prose.

Every number here is the rulebook's; convert_rules.py combines these tables with the SRD's
class tables, skills and feats."""

CAMPAIGN = {
    "CampaignName": "Core Rules 3.5",
    "Author": "The Vessmark 3.5e project",
    "Email": "",
    "Url": "Vessmark 3.5e",
    "ResourceGroups": ["Core Rules"],
    "CurrentGroup": 0,
}

# ---------------------------------------------------------------- languages

LANGUAGES = [
    ("Common", "Spoken by humans, halflings, half-elves and half-orcs. Alphabet: Common."),
    ("Abyssal", "Spoken by demons, chaotic evil outsiders. Alphabet: Infernal."),
    ("Aquan", "Spoken by water-based creatures. Alphabet: Elven."),
    ("Auran", "Spoken by air-based creatures. Alphabet: Draconic."),
    ("Celestial", "Spoken by good outsiders. Alphabet: Celestial."),
    ("Draconic", "Spoken by kobolds, troglodytes, lizardfolk and dragons. Alphabet: Draconic."),
    ("Druidic", "Secret language of druids; forbidden to nondruids. Alphabet: Druidic."),
    ("Dwarven", "Spoken by dwarves. Alphabet: Dwarven."),
    ("Elven", "Spoken by elves. Alphabet: Elven."),
    ("Giant", "Spoken by ogres and giants. Alphabet: Dwarven."),
    ("Gnome", "Spoken by gnomes. Alphabet: Dwarven."),
    ("Goblin", "Spoken by goblins, hobgoblins and bugbears. Alphabet: Dwarven."),
    ("Gnoll", "Spoken by gnolls. Alphabet: Common."),
    ("Halfling", "Spoken by halflings. Alphabet: Common."),
    ("Ignan", "Spoken by fire-based creatures. Alphabet: Draconic."),
    ("Infernal", "Spoken by devils, lawful evil outsiders. Alphabet: Infernal."),
    ("Orc", "Spoken by orcs. Alphabet: Dwarven."),
    ("Sylvan", "Spoken by dryads, brownies and leprechauns. Alphabet: Elven."),
    ("Terran", "Spoken by xorns and other earth-based creatures. Alphabet: Dwarven."),
    ("Undercommon", "Spoken by drow. Alphabet: Elven."),
]
LANGUAGE_ICONS = {"Common": "chat-bubble", "Dwarven": "rune-stone", "Elven": "linden-leaf",
                  "Gnome": "gears", "Goblin": "goblin-head", "Giant": "giant",
                  "Draconic": "dragon-spiral", "Orc": "tusks-flag", "Halfling": "hobbit-dwelling",
                  "Gnoll": "hyena-head", "Abyssal": "daemon-skull", "Infernal": "devil-mask",
                  "Celestial": "angel-wings", "Sylvan": "fairy", "Aquan": "water-splash",
                  "Auran": "whirlwind", "Ignan": "flame", "Terran": "rock",
                  "Undercommon": "mushrooms", "Druidic": "holy-oak"}
SPOKEN = [name for name, _ in LANGUAGES if name != "Druidic"]

# ---------------------------------------------------------------- skills

SKILLS = ["Appraise", "Balance", "Bluff", "Climb", "Concentration", "Craft", "Decipher Script",
          "Diplomacy", "Disable Device", "Disguise", "Escape Artist", "Forgery",
          "Gather Information", "Handle Animal", "Heal", "Hide", "Intimidate", "Jump",
          "Knowledge", "Listen", "Move Silently", "Open Lock", "Perform", "Profession", "Ride",
          "Search", "Sense Motive", "Sleight of Hand", "Speak Language", "Spellcraft", "Spot",
          "Survival", "Swim", "Tumble", "Use Magic Device", "Use Rope"]
SKILL_ICONS = {
    "Appraise": "cut-diamond", "Balance": "tightrope", "Bluff": "liar",
    "Climb": "mountain-climbing", "Concentration": "concentration-orb", "Craft": "anvil",
    "Decipher Script": "stone-tablet", "Diplomacy": "shaking-hands", "Disable Device": "mantrap",
    "Disguise": "domino-mask", "Escape Artist": "breaking-chain", "Forgery": "quill-ink",
    "Gather Information": "conversation", "Handle Animal": "sitting-dog", "Heal": "hand-bandage",
    "Hide": "hidden", "Intimidate": "shouting", "Jump": "jump-across",
    "Knowledge": "classical-knowledge", "Listen": "human-ear", "Move Silently": "footsteps",
    "Open Lock": "lock-picking", "Perform": "drama-masks", "Profession": "toolbox",
    "Ride": "cavalry", "Search": "magnifying-glass", "Sense Motive": "think",
    "Sleight of Hand": "snatch", "Speak Language": "talk", "Spellcraft": "spell-book",
    "Spot": "eye-target", "Survival": "campfire", "Swim": "swimfins", "Tumble": "acrobatic",
    "Use Magic Device": "magic-lamp", "Use Rope": "rope-coil"}
# Sub-skills where the SRD table's list is not the core rules' one.
SUB_SKILLS = {
    "Craft": ["alchemy", "armorsmithing", "blacksmithing", "bowmaking", "leatherworking",
              "locksmithing", "trapmaking", "weaponsmithing", "stonemasonry", "carpentry",
              "gemcutting", "painting", "pottery", "sculpting", "shipmaking", "weaving",
              "other..."],
    "Knowledge": ["arcana", "architecture and engineering", "dungeoneering", "geography",
                  "history", "local", "nature", "nobility and royalty", "religion",
                  "the planes"],
    "Perform": ["act", "comedy", "dance", "keyboard instruments", "oratory",
                "percussion instruments", "string instruments", "wind instruments", "sing"],
    "Profession": ["apothecary", "boater", "bookkeeper", "brewer", "cook", "driver", "farmer",
                   "fisherman", "guide", "herbalist", "herdsman", "hunter", "innkeeper",
                   "lumberjack", "miller", "miner", "porter", "rancher", "sailor", "scribe",
                   "siege engineer", "stablehand", "tanner", "teamster", "woodcutter",
                   "other..."],
    "Speak Language": [],
}
# Synergies that hold for every check of the target skill; the conditional ones (Craft to
# Appraise for that craft's items, Knowledge to Survival in some places, ...) stay in the text.
SYNERGIES = {
    "Bluff": ["Diplomacy", "Intimidate", "Sleight of Hand"],
    "Handle Animal": ["Ride"],
    "Jump": ["Tumble"],
    "Sense Motive": ["Diplomacy"],
    "Tumble": ["Balance", "Jump"],
}

# ---------------------------------------------------------------- feats

# Parameter sources (Options) and fixed parameters.
FEAT_OPTIONS = {
    "Exotic Weapon Proficiency": ["ClassExoticWeapons"],
    "Martial Weapon Proficiency": ["ClassMartialWeapons"],
    "Simple Weapon Proficiency": [],
    "Weapon Focus": ["WeaponProficiencies"],
    "Improved Critical": ["WeaponProficiencies"],
    "Skill Focus": ["WorldSkills"],
    "Extra Turning": ["MultipleSameParameter"],
    "Toughness": ["MultipleSameParameter"],
    "Spell Mastery": ["MultipleSameParameter"],
}
FEAT_PARAMETERS = {
    "Spell Focus": ["Abjuration", "Conjuration", "Divination", "Enchantment", "Evocation",
                    "Illusion", "Necromancy", "Transmutation"],
    "Rapid Reload": ["Crossbow, hand", "Crossbow, light", "Crossbow, heavy"],
}
FEAT_PARAMETER_SOURCE = {
    "Weapon Specialization": "Weapon Focus",
    "Greater Weapon Focus": "Weapon Focus",
    "Greater Weapon Specialization": "Weapon Specialization",
    "Greater Spell Focus": "Spell Focus",
}
# A feat that needs another feat taken with one particular parameter.
FEAT_REQUIRES_FEAT = {"Augment Summoning": ("Spell Focus", "Conjuration")}
# Prerequisites the requirement set cannot hold (caster or class levels, abilities of a
# class): they stay in the feat's text.
PREREQUISITES_IN_TEXT = {
    "Brew Potion", "Craft Magic Arms and Armor", "Craft Rod", "Craft Staff", "Craft Wand",
    "Craft Wondrous Item", "Forge Ring", "Scribe Scroll", "Exotic Weapon Proficiency",
    "Extra Turning", "Greater Weapon Focus", "Greater Weapon Specialization",
    "Improved Critical", "Improved Familiar", "Improved Turning", "Natural Spell",
    "Rapid Reload", "Spell Mastery", "Weapon Focus", "Weapon Specialization",
}


def _skills(*names, bonus=2):
    return {"Skills": [(n, bonus) for n in names]}


FEAT_BONUSES = {
    "Toughness": {"OtherPoints": {"HitPoints": 3}},
    "Dodge": {"OtherPoints": {"NonStackingAC": [0, 0, 0, 1]}},
    "Improved Initiative": {"OtherPoints": {"Initiative": 4}},
    "Great Fortitude": {"SavingThrows": {"FortMisc": 2}},
    "Iron Will": {"SavingThrows": {"WillMisc": 2}},
    "Lightning Reflexes": {"SavingThrows": {"RefMisc": 2}},
    "Acrobatic": _skills("Jump", "Tumble"),
    "Agile": _skills("Balance", "Escape Artist"),
    "Alertness": _skills("Listen", "Spot"),
    "Animal Affinity": _skills("Handle Animal", "Ride"),
    "Athletic": _skills("Climb", "Swim"),
    "Deceitful": _skills("Disguise", "Forgery"),
    "Deft Hands": _skills("Sleight of Hand", "Use Rope"),
    "Diligent": _skills("Appraise", "Decipher Script"),
    "Investigator": _skills("Gather Information", "Search"),
    "Magical Aptitude": _skills("Spellcraft", "Use Magic Device"),
    "Negotiator": _skills("Diplomacy", "Sense Motive"),
    "Nimble Fingers": _skills("Disable Device", "Open Lock"),
    "Persuasive": _skills("Bluff", "Intimidate"),
    "Self-Sufficient": _skills("Heal", "Survival"),
    "Stealthy": _skills("Hide", "Move Silently"),
}
FEAT_ICONS = [
    (r"^Armor Proficiency", "armor-upgrade"), (r"Shield Proficiency", "shield-bash"),
    (r"Weapon Proficiency", "swords-emblem"), (r"Weapon Focus", "on-target"),
    (r"Weapon Specialization", "sword-brandish"), (r"^Improved Critical", "sword-wound"),
    (r"Two-Weapon", "crossed-swords"), (r"^Power Attack|Improved Sunder|Bull Rush|Overrun",
                                        "hammer-drop"),
    (r"Cleave", "sword-slice"), (r"^Dodge$", "dodging"), (r"^Mobility$|^Run$", "run"),
    (r"^Spring Attack|Whirlwind|Shot on the Run", "sprint"),
    (r"^Improved Initiative", "stopwatch"), (r"Point Blank|Precise Shot|Far Shot",
                                            "archery-target"),
    (r"Rapid Shot|Manyshot|Rapid Reload", "double-shot"),
    (r"Deflect Arrows|Snatch Arrows", "arrows-shield"),
    (r"Improved Unarmed Strike|Improved Grapple", "punch"), (r"Stunning Fist", "punch-blast"),
    (r"Mounted|Ride-By|Spirited Charge|Trample", "mounted-knight"), (r"^Track$", "paw-print"),
    (r"Endurance|Diehard", "heart-beats"), (r"Toughness|Great Fortitude", "strong"),
    (r"Lightning Reflexes", "lightning-trio"), (r"Iron Will", "brain"),
    (r"Alertness", "extra-vision"), (r"Spell Focus|Spell Penetration|Augment Summoning",
                                     "glowing-hands"),
    (r"Leadership", "rally-the-troops"), (r"Skill Focus", "upgrade"),
    (r"Blind-Fight", "blindfold"), (r"Quick Draw", "scabbard"),
    (r"Turning", "sun-radiations"), (r"Combat Expertise|Combat Reflexes|Improved Disarm"
                                     r"|Improved Feint|Improved Trip|Two-Weapon Defense"
                                     r"|Improved Shield Bash", "shield-opposition"),
    (r"^Spell Mastery|Scribe Scroll|Combat Casting|Eschew|Improved Counterspell"
     r"|Natural Spell", "spell-book"),
    (r"^Weapon Finesse", "sparkling-sabre"), (r"Familiar", "magick-trick"),
]
FIGHTER_BONUS_FEATS = set()  # filled from the SRD's "fighter bonus feat" notes

# ---------------------------------------------------------------- races

RACES = [
    {"Name": "Human", "Icon": "character", "FavoredClass": "Any", "Size": "Medium-size",
     "RaceFlags": ["BonusSkillPoint"],
     "OtherPoints": {"GeneralAC": 10, "Speed": 30, "SkillPoints": 4, "ClassFeats": 1},
     "AutomaticLanguages": ["Common"], "SelectableLanguages": SPOKEN,
     "RaceAbilities": [
         {"Name": "Bonus feat", "Description": "1 extra feat at 1st level."},
         {"Name": "Bonus skill points",
          "Description": "4 extra skill points at 1st level and 1 extra skill point at each "
                         "additional level."},
         {"Name": "Favored class: any",
          "Description": "When determining whether a multiclass human takes an experience "
                         "point penalty, her highest-level class does not count."}],
     "Description": "Humans are the most adaptable, flexible and ambitious of the common races."},
    {"Name": "Dwarf", "Icon": "dwarf-face", "FavoredClass": "Fighter", "Size": "Medium-size",
     "Abilities": {"ConBase": 2, "ChaBase": -2},
     "OtherPoints": {"GeneralAC": 10, "Speed": 20,
                     "Specials": ["ENHANCEMENT|WEIGHTUNAFFECTEDSPEED|1"]},
     "AutomaticLanguages": ["Common", "Dwarven"],
     "SelectableLanguages": ["Giant", "Gnome", "Goblin", "Orc", "Terran", "Undercommon"],
     "RaceAbilities": [
         {"Name": "Slow and steady", "Description": "Base speed 20 feet, but a dwarf can move "
          "at this speed even in medium or heavy armor or with a medium or heavy load."},
         {"Name": "Darkvision 60 ft.", "Description": "Dwarves can see in the dark up to 60 "
          "feet, in black and white only."},
         {"Name": "Stonecunning", "Description": "+2 racial bonus on Search checks to notice "
          "unusual stonework; checks as though actively searching within 10 feet."},
         {"Name": "Weapon familiarity", "Description": "Dwarven waraxes and dwarven urgroshes "
          "are martial rather than exotic weapons for dwarves."},
         {"Name": "Stability", "Description": "+4 bonus on ability checks made to resist being "
          "bull rushed or tripped when standing on the ground."},
         {"Name": "Poison and spell resistance", "Description": "+2 racial bonus on saving "
          "throws against poison, spells and spell-like effects."},
         {"Name": "Racial attack bonus", "Description": "+1 racial bonus on attack rolls "
          "against orcs and goblinoids."},
         {"Name": "Dodge bonus against giants", "Description": "+4 dodge bonus to Armor Class "
          "against monsters of the giant type."},
         {"Name": "Stone and metal craft", "Description": "+2 racial bonus on Appraise and "
          "Craft checks related to stone or metal items."}],
     "Description": "Dwarves are known for their skill in warfare, their ability to withstand "
                    "physical and magical punishment, their knowledge of the earth's secrets, "
                    "their hard work and their capacity for drinking ale."},
    {"Name": "Elf", "Icon": "woman-elf-face", "FavoredClass": "Wizard", "Size": "Medium-size",
     "Abilities": {"DexBase": 2, "ConBase": -2},
     "OtherPoints": {"GeneralAC": 10, "Speed": 30},
     "Skills": [("Listen", 2), ("Search", 2), ("Spot", 2)],
     "AutomaticWeapons": ["Longsword", "Rapier", "Longbow", "Longbow, composite", "Shortbow",
                          "Shortbow, composite"],
     "AutomaticLanguages": ["Common", "Elven"],
     "SelectableLanguages": ["Draconic", "Gnoll", "Gnome", "Goblin", "Orc", "Sylvan"],
     "RaceAbilities": [
         {"Name": "Immunity to sleep", "Description": "Immunity to magic sleep effects, and a "
          "+2 racial saving throw bonus against enchantment spells or effects."},
         {"Name": "Low-light vision", "Description": "An elf can see twice as far as a human "
          "in starlight, moonlight, torchlight and similar poor illumination."},
         {"Name": "Weapon proficiency", "Description": "Elves receive the Martial Weapon "
          "Proficiency feats for the longsword, rapier, longbow, composite longbow, shortbow "
          "and composite shortbow as bonus feats."},
         {"Name": "Keen senses", "Description": "+2 racial bonus on Listen, Search and Spot "
          "checks; an elf who merely passes within 5 feet of a secret or concealed door is "
          "entitled to a Search check as though actively looking for it."}],
     "Description": "Elves mingle freely in human lands, always welcome yet never at home."},
    {"Name": "Gnome", "Icon": "bad-gnome", "FavoredClass": "Bard", "Size": "Small",
     "Abilities": {"ConBase": 2, "StrBase": -2},
     "OtherPoints": {"GeneralAC": 10, "Speed": 20},
     "Skills": [("Listen", 2), ("Craft (alchemy)", 2), ("Hide", 4)],
     "AutomaticLanguages": ["Common", "Gnome"],
     "SelectableLanguages": ["Draconic", "Dwarven", "Elven", "Giant", "Goblin", "Orc"],
     "RaceAbilities": [
         {"Name": "Small", "Description": "+1 size bonus to Armor Class, +1 size bonus on "
          "attack rolls, +4 size bonus on Hide checks, lifting and carrying limits three-"
          "quarters of those of Medium characters."},
         {"Name": "Low-light vision", "Description": "A gnome can see twice as far as a human "
          "in poor illumination."},
         {"Name": "Weapon familiarity", "Description": "Gnome hooked hammers are martial "
          "rather than exotic weapons for gnomes."},
         {"Name": "Illusion resistance", "Description": "+2 racial bonus on saving throws "
          "against illusions; +1 to the Difficulty Class of saving throws against the "
          "gnome's illusion spells."},
         {"Name": "Racial attack bonus", "Description": "+1 racial bonus on attack rolls "
          "against kobolds and goblinoids."},
         {"Name": "Dodge bonus against giants", "Description": "+4 dodge bonus to Armor Class "
          "against monsters of the giant type."},
         {"Name": "Spell-like abilities", "Description": "1/day: speak with animals (burrowing "
          "mammal only); with Charisma 10 or more also dancing lights, ghost sound and "
          "prestidigitation, caster level 1st."}],
     "Description": "Gnomes are welcome everywhere as technicians, alchemists and inventors."},
    {"Name": "Half-Elf", "Icon": "elf-ear", "FavoredClass": "Any", "Size": "Medium-size",
     "OtherPoints": {"GeneralAC": 10, "Speed": 30},
     "Skills": [("Listen", 1), ("Search", 1), ("Spot", 1), ("Diplomacy", 2),
                ("Gather Information", 2)],
     "AutomaticLanguages": ["Common", "Elven"], "SelectableLanguages": SPOKEN,
     "RaceAbilities": [
         {"Name": "Immunity to sleep", "Description": "Immunity to sleep spells and similar "
          "magical effects, and a +2 racial bonus on saving throws against enchantment spells "
          "or effects."},
         {"Name": "Low-light vision", "Description": "A half-elf can see twice as far as a "
          "human in poor illumination."},
         {"Name": "Elven blood", "Description": "For all effects related to race, a half-elf "
          "is considered an elf."},
         {"Name": "Favored class: any", "Description": "When determining whether a multiclass "
          "half-elf takes an experience point penalty, her highest-level class does not "
          "count."}],
     "Description": "Half-elves are outsiders among both humans and elves, and find a home "
                    "among neither and among both."},
    {"Name": "Half-Orc", "Icon": "orc-head", "FavoredClass": "Barbarian", "Size": "Medium-size",
     "Abilities": {"StrBase": 2, "IntBase": -2, "ChaBase": -2},
     "OtherPoints": {"GeneralAC": 10, "Speed": 30},
     "AutomaticLanguages": ["Common", "Orc"],
     "SelectableLanguages": ["Draconic", "Giant", "Gnoll", "Goblin", "Abyssal"],
     "RaceAbilities": [
         {"Name": "Darkvision 60 ft.", "Description": "Half-orcs can see in the dark up to 60 "
          "feet, in black and white only."},
         {"Name": "Orc blood", "Description": "For all effects related to race, a half-orc is "
          "considered an orc."}],
     "Description": "Half-orcs are the offspring of orcs and humans, strong and fierce."},
    {"Name": "Halfling", "Icon": "hobbit-door", "FavoredClass": "Rogue", "Size": "Small",
     "Abilities": {"DexBase": 2, "StrBase": -2},
     "SavingThrows": {"FortMisc": 1, "RefMisc": 1, "WillMisc": 1},
     "OtherPoints": {"GeneralAC": 10, "Speed": 20,
                     "Specials": ["ENHANCEMENT|THROWINGBONUS|1"]},
     "Skills": [("Climb", 2), ("Jump", 2), ("Move Silently", 2), ("Listen", 2), ("Hide", 4)],
     "AutomaticLanguages": ["Common", "Halfling"],
     "SelectableLanguages": ["Dwarven", "Elven", "Gnome", "Goblin", "Orc"],
     "RaceAbilities": [
         {"Name": "Small", "Description": "+1 size bonus to Armor Class, +1 size bonus on "
          "attack rolls, +4 size bonus on Hide checks, lifting and carrying limits three-"
          "quarters of those of Medium characters."},
         {"Name": "Lucky", "Description": "+1 racial bonus on all saving throws."},
         {"Name": "Fearless", "Description": "+2 morale bonus on saving throws against fear; "
          "this stacks with the +1 racial bonus on all saves."},
         {"Name": "Thrown weapons and slings", "Description": "+1 racial bonus on attack rolls "
          "with thrown weapons and slings."}],
     "Description": "Halflings are clever, capable opportunists."},
]

# ---------------------------------------------------------------- classes

ARMOR_ALL = ["Armor Proficiency (Light)", "Armor Proficiency (Medium)",
             "Armor Proficiency (Heavy)", "Shield Proficiency"]
ARMOR_LIGHT = ["Armor Proficiency (Light)"]
SIMPLE = "Simple Weapon Proficiency"
MARTIAL = "Martial Weapon Proficiency"


def every(levels, what):
    return {lvl: what for lvl in levels}


def merge(*tables):
    """Level tables combined: numbers add up, lists join, records merge member by member."""
    out = {}
    for table in tables:
        for lvl, what in table.items():
            slot = out.setdefault(lvl, {})
            for key, value in what.items():
                slot[key] = _combine(slot.get(key), value)
    return out


def _combine(old, new):
    if old is None:
        return new
    if isinstance(new, dict):
        return {**old, **{k: _combine(old.get(k), v) for k, v in new.items()}}
    return old + new


BONUS_FEAT = {"OtherPoints": {"ClassBonusFeats": 1}}


def dr(amount, key="--"):
    return {"OtherPoints": {"Specials": [f"DR|{key}|{amount}"]}}


ROGUE_SPECIALS = [
    {"Name": "Crippling strike", "Optional": True},
    {"Name": "Defensive roll", "Optional": True},
    {"Name": "Improved evasion", "Optional": True},
    {"Name": "Opportunist", "Optional": True},
    {"Name": "Skill mastery", "Optional": True},
    {"Name": "Slippery mind", "Optional": True},
    {"Name": "Feat", "Optional": True},
]
# The ranger's combat style: the chosen ability's group decides which feats the levels grant.
ARCHERY, TWO_WEAPON = 201, 202
CLASSES = {
    "Barbarian": {
        "Icon": "barbarian", "SkillPoints": 4, "Gold": (4, 4, 10),
        "Weapons": ["simple", "martial"],
        "Feats": [SIMPLE, MARTIAL, "Armor Proficiency (Light)", "Armor Proficiency (Medium)",
                  "Shield Proficiency"],
        "Levels": merge({1: {"OtherPoints": {"Speed": 10}}}, {7: dr(1)}, {10: dr(2)},
                        {13: dr(3)}, {16: dr(4)}, {19: dr(5)})},
    "Bard": {
        "Icon": "lyre", "SkillPoints": 6, "Gold": (4, 4, 10), "CastingAbility": "Cha",
        "Weapons": ["simple", "Longsword", "Rapier", "Sap", "Sword, short", "Shortbow",
                    "Shortbow, composite", "Whip"],
        "Feats": [SIMPLE, "Armor Proficiency (Light)", "Shield Proficiency"]},
    "Cleric": {
        "Icon": "pope-crown", "SkillPoints": 2, "Gold": (5, 4, 10), "CastingAbility": "Wis",
        "Weapons": ["simple"], "Feats": [SIMPLE] + ARMOR_ALL,
        "SelectableLanguages": ["Celestial", "Abyssal", "Infernal"],
        "Fields": {"SelectDomains": True, "GainDomainBonusSpell": True, "DivineCaster": True,
                   "AllClassSpells": 1}},
    "Druid": {
        "Icon": "oak-leaf", "SkillPoints": 4, "Gold": (2, 4, 10), "CastingAbility": "Wis",
        "Weapons": ["Club", "Dagger", "Dart", "Quarterstaff", "Scimitar", "Sickle",
                    "Shortspear", "Sling", "Spear"],
        "Feats": ["Armor Proficiency (Light)", "Armor Proficiency (Medium)",
                  "Shield Proficiency"],
        "AutomaticLanguages": ["Druidic"], "SelectableLanguages": ["Sylvan"],
        "Fields": {"DivineCaster": True, "AllClassSpells": 1}},
    "Fighter": {
        "Icon": "swordman", "SkillPoints": 2, "Gold": (6, 4, 10),
        "Weapons": ["simple", "martial"],
        "Feats": [SIMPLE, MARTIAL] + ARMOR_ALL + ["Tower Shield Proficiency"],
        "BonusFeats": "fighter",
        "Levels": every([1, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20], BONUS_FEAT)},
    "Monk": {
        "Icon": "monk-face", "SkillPoints": 4, "Gold": (5, 4, 1),
        "Weapons": ["Club", "Crossbow, light", "Crossbow, heavy", "Dagger", "Handaxe",
                    "Javelin", "Kama", "Nunchaku", "Quarterstaff", "Sai", "Shuriken",
                    "Siangham", "Sling"],
        "Feats": ["Improved Unarmed Strike"],
        "Fields": {"AddWisdomToAC": True, "MonkUnarmedDamage": 1, "MonkFastMovement": 1},
        "Levels": merge(
            {1: {"OtherPoints": {"ClassBonusFeats": 1},
                 "SelectableBonusFeats": [{"Name": "Improved Grapple", "EntryValue": 1},
                                          {"Name": "Stunning Fist", "EntryValue": 1}]},
             2: {"OtherPoints": {"ClassBonusFeats": 1},
                 "SelectableBonusFeats": [{"Name": "Combat Reflexes", "EntryValue": 2},
                                          {"Name": "Deflect Arrows", "EntryValue": 2}]},
             6: {"OtherPoints": {"ClassBonusFeats": 1},
                 "SelectableBonusFeats": [{"Name": "Improved Disarm", "EntryValue": 6},
                                          {"Name": "Improved Trip", "EntryValue": 6}]}},
            {lvl: {"OtherPoints": {"MagicResistance": 10 + lvl}} for lvl in range(13, 21)},
            {20: dr(10, "magic")})},
    "Paladin": {
        "Icon": "templar-shield", "SkillPoints": 2, "Gold": (6, 4, 10),
        "CastingAbility": "Wis", "Weapons": ["simple", "martial"],
        "Feats": [SIMPLE, MARTIAL] + ARMOR_ALL,
        "Fields": {"AddCharismaToSaves": True, "DivineCaster": True, "AllClassSpells": 1}},
    "Ranger": {
        "Icon": "bowman", "SkillPoints": 6, "Gold": (6, 4, 10), "CastingAbility": "Wis",
        "Weapons": ["simple", "martial"],
        "Feats": [SIMPLE, MARTIAL, "Armor Proficiency (Light)", "Shield Proficiency"],
        "Fields": {"DivineCaster": True, "AllClassSpells": 1},
        "Levels": merge(
            {1: {"AutomaticFeats": [{"Name": "Track"}]},
             2: {"OtherPoints": {"ClassAbilities": 1},
                 "ClassAbilities": [
                     {"Name": "Combat style: archery", "AbilityGroup": ARCHERY,
                      "Optional": True},
                     {"Name": "Combat style: two-weapon combat", "AbilityGroup": TWO_WEAPON,
                      "Optional": True}],
                 "AutomaticFeats": [{"Name": "Rapid Shot", "EntryValue": ARCHERY},
                                    {"Name": "Two-Weapon Fighting", "EntryValue": TWO_WEAPON}]},
             3: {"AutomaticFeats": [{"Name": "Endurance"}]},
             6: {"AutomaticFeats": [{"Name": "Manyshot", "EntryValue": ARCHERY},
                                    {"Name": "Improved Two-Weapon Fighting",
                                     "EntryValue": TWO_WEAPON}]},
             11: {"AutomaticFeats": [{"Name": "Improved Precise Shot", "EntryValue": ARCHERY},
                                     {"Name": "Greater Two-Weapon Fighting",
                                      "EntryValue": TWO_WEAPON}]}})},
    "Rogue": {
        "Icon": "rogue", "SkillPoints": 8, "Gold": (5, 4, 10),
        "Weapons": ["simple", "Crossbow, hand", "Rapier", "Sap", "Shortbow",
                    "Shortbow, composite", "Sword, short"],
        "Feats": [SIMPLE, "Armor Proficiency (Light)"],
        "Levels": merge({10: {"ClassAbilities": ROGUE_SPECIALS}},
                        every([10, 13, 16, 19], {"OtherPoints": {"ClassAbilities": 1}}))},
    "Sorcerer": {
        "Icon": "magic-palm", "SkillPoints": 2, "Gold": (3, 4, 10), "CastingAbility": "Cha",
        "Weapons": ["simple"], "Feats": [SIMPLE]},
    "Wizard": {
        "Icon": "wizard-face", "SkillPoints": 2, "Gold": (3, 4, 10), "CastingAbility": "Int",
        "Weapons": ["Club", "Dagger", "Crossbow, heavy", "Crossbow, light", "Quarterstaff"],
        "SelectableLanguages": ["Draconic"], "BonusFeats": "wizard",
        "Fields": {"MaySpecialise": True},
        "Levels": merge({1: {"AutomaticFeats": [{"Name": "Scribe Scroll"}]}},
                        every([5, 10, 15, 20], BONUS_FEAT))},
    # NPC classes
    "Adept": {
        "Icon": "witch-face", "SkillPoints": 2, "Gold": (3, 4, 10), "CastingAbility": "Wis",
        "Weapons": ["simple"], "Feats": [SIMPLE],
        "Fields": {"DivineCaster": True, "AllClassSpells": 1}},
    "Aristocrat": {
        "Icon": "crown", "SkillPoints": 4, "Gold": (6, 4, 10),
        "Weapons": ["simple", "martial"], "Feats": [SIMPLE, MARTIAL] + ARMOR_ALL},
    "Commoner": {
        "Icon": "farmer", "SkillPoints": 2, "Gold": (2, 4, 10), "Weapons": []},
    "Expert": {
        "Icon": "graduate-cap", "SkillPoints": 6, "Gold": (4, 4, 10),
        "Weapons": ["simple"], "Feats": [SIMPLE, "Armor Proficiency (Light)"]},
    "Warrior": {
        "Icon": "spartan-helmet", "SkillPoints": 2, "Gold": (5, 4, 10),
        "Weapons": ["simple", "martial"], "Feats": [SIMPLE, MARTIAL] + ARMOR_ALL},
    # Prestige classes
    "Arcane Archer": {
        "Icon": "energy-arrow", "SkillPoints": 4, "Weapons": ["simple", "martial"],
        "Feats": [SIMPLE, MARTIAL, "Armor Proficiency (Light)", "Armor Proficiency (Medium)",
                  "Shield Proficiency"],
        "AllowedRaces": "Elf,Half-Elf",
        "Prerequisites": {"OtherPoints": {"ToHit": [6]},
                          "AutomaticFeats": [{"Name": "Point Blank Shot"},
                                             {"Name": "Precise Shot"},
                                             {"Name": "Weapon Focus"}]},
        "Script": ["arcane 1"],
        "Fields": {"ParentCasting": "Arcane"}},
    "Arcane Trickster": {
        "Icon": "magick-trick", "SkillPoints": 4,
        "Prerequisites": {"Skills": [{"BaseSkill": "Decipher Script", "Ranks": 7},
                                     {"BaseSkill": "Disable Device", "Ranks": 7},
                                     {"BaseSkill": "Escape Artist", "Ranks": 7},
                                     {"BaseSkill": "Knowledge", "SubSkill": "arcana",
                                      "Ranks": 4}]},
        "Script": ["spell mage hand", "arcane 3", "sneak 2"],
        "Fields": {"ParentCasting": "Arcane"}},
    "Archmage": {
        "Icon": "wizard-staff", "SkillPoints": 2,
        "Prerequisites": {"Skills": [{"BaseSkill": "Knowledge", "SubSkill": "arcana",
                                      "Ranks": 15},
                                     {"BaseSkill": "Spellcraft", "Ranks": 15}],
                          "AutomaticFeats": [{"Name": "Skill Focus"}, {"Name": "Spell Focus"}]},
        "Script": ["arcane 7",
                   "special Archmage: you need Skill Focus (Spellcraft), Spell Focus in two "
                   "schools and 5th-level spells from at least five schools."],
        "Fields": {"ParentCasting": "Arcane"}},
    "Assassin": {
        "Icon": "hooded-assassin", "SkillPoints": 4, "CastingAbility": "Int",
        "Weapons": ["Crossbow, hand", "Crossbow, light", "Crossbow, heavy", "Dagger", "Dart",
                    "Rapier", "Sap", "Shortbow", "Shortbow, composite", "Sword, short"],
        "Feats": ["Armor Proficiency (Light)"],
        "Prerequisites": {"Skills": [{"BaseSkill": "Disguise", "Ranks": 4},
                                     {"BaseSkill": "Hide", "Ranks": 8},
                                     {"BaseSkill": "Move Silently", "Ranks": 8}]},
        "Script": ["special Assassin: the character must kill someone for no other reason "
                   "than to join the assassins."],
    },
    "Blackguard": {
        "Icon": "overlord-helm", "SkillPoints": 2, "CastingAbility": "Wis",
        "Weapons": ["simple", "martial"], "Feats": [SIMPLE, MARTIAL] + ARMOR_ALL,
        "Prerequisites": {"OtherPoints": {"ToHit": [6]},
                          "Skills": [{"BaseSkill": "Hide", "Ranks": 5},
                                     {"BaseSkill": "Knowledge", "SubSkill": "religion",
                                      "Ranks": 2}],
                          "AutomaticFeats": [{"Name": "Cleave"}, {"Name": "Improved Sunder"},
                                             {"Name": "Power Attack"}]},
        "Script": ["special Blackguard: the character must have made peaceful contact with an "
                   "evil outsider."],
        "Fields": {"AddCharismaToSaves": True, "DivineCaster": True, "AllClassSpells": 1}},
    "Dragon Disciple": {
        "Icon": "dragon-head", "SkillPoints": 2,
        "Prerequisites": {"Skills": [{"BaseSkill": "Knowledge", "SubSkill": "arcana",
                                      "Ranks": 8}]},
        "Script": ["arcane 0",
                   "special Dragon Disciple: you must speak Draconic and cast arcane spells "
                   "without preparation."],
        "Levels": merge({1: {"OtherPoints": {"NonStackingAC": [0, 0, 0, 0, 0, 0, 0, 1]}},
                         4: {"OtherPoints": {"NonStackingAC": [0, 0, 0, 0, 0, 0, 0, 2]}},
                         7: {"OtherPoints": {"NonStackingAC": [0, 0, 0, 0, 0, 0, 0, 3]}},
                         # Dragon apotheosis: natural armour +4.
                         10: {"OtherPoints": {"NonStackingAC": [0, 0, 0, 0, 0, 0, 0, 4]}}},
                        {lvl: {"Abilities": ab} for lvl, ab in (
                            (2, {"StrBase": 2}), (4, {"StrBase": 2}), (6, {"ConBase": 2}),
                            (8, {"IntBase": 2}), (10, {"StrBase": 4, "ChaBase": 2}))})},
    "Duelist": {
        "Icon": "fencer", "SkillPoints": 4, "Weapons": ["simple", "martial"],
        "Feats": [SIMPLE, MARTIAL],
        "Prerequisites": {"OtherPoints": {"ToHit": [6]},
                          "Skills": [{"BaseSkill": "Perform", "Ranks": 3},
                                     {"BaseSkill": "Tumble", "Ranks": 5}],
                          "AutomaticFeats": [{"Name": "Dodge"}, {"Name": "Mobility"},
                                             {"Name": "Weapon Finesse"}]},
        "Levels": {2: {"OtherPoints": {"Initiative": 2}}, 8: {"OtherPoints": {"Initiative": 2}},
                   9: {"AutomaticFeats": [{"Name": "Deflect Arrows"}]}}},
    "Dwarven Defender": {
        "Icon": "dwarf-helmet", "SkillPoints": 2, "Weapons": ["simple", "martial"],
        "Feats": [SIMPLE, MARTIAL] + ARMOR_ALL,
        "AllowedRaces": "Dwarf",
        "Prerequisites": {"OtherPoints": {"ToHit": [7]},
                          "AutomaticFeats": [{"Name": "Dodge"}, {"Name": "Endurance"},
                                             {"Name": "Toughness"}]},
        "Levels": merge({6: dr(3)}, {10: dr(6)})},
    "Eldritch Knight": {
        "Icon": "rune-sword", "SkillPoints": 2,
        "Prerequisites": {"AutomaticFeats": [{"Name": MARTIAL}]},
        "Script": ["arcane 3"], "BonusFeats": "fighter",
        "Levels": {1: BONUS_FEAT},
        "Fields": {"ParentCasting": "Arcane"}},
    "Hierophant": {
        "Icon": "sun-priest", "SkillPoints": 2,
        "Prerequisites": {"Skills": [{"BaseSkill": "Knowledge", "SubSkill": "religion",
                                      "Ranks": 15}]},
        "Script": ["divine 7", "special Hierophant: you need one metamagic feat."]},
    "Horizon Walker": {
        "Icon": "journey", "SkillPoints": 4,
        "Prerequisites": {"Skills": [{"BaseSkill": "Knowledge", "SubSkill": "geography",
                                      "Ranks": 8}],
                          "AutomaticFeats": [{"Name": "Endurance"}]}},
    "Loremaster": {
        "Icon": "book-aura", "SkillPoints": 4,
        "Prerequisites": {"AutomaticFeats": [{"Name": "Skill Focus"}]},
        "Script": ["special Loremaster: you need 10 ranks in two Knowledge skills, three "
                   "metamagic or item creation feats and seven divination spells, one of them "
                   "of 3rd level or higher."],
        "Fields": {"ParentCasting": "Any"}},
    "Mystic Theurge": {
        "Icon": "yin-yang", "SkillPoints": 2,
        "Prerequisites": {"Skills": [{"BaseSkill": "Knowledge", "SubSkill": "arcana",
                                      "Ranks": 6},
                                     {"BaseSkill": "Knowledge", "SubSkill": "religion",
                                      "Ranks": 6}]},
        "Script": ["arcane 2", "divine 2"],
        "Fields": {"ParentCasting": "Any"}},
    "Shadowdancer": {
        "Icon": "two-shadows", "SkillPoints": 6,
        "Weapons": ["Club", "Crossbow, hand", "Crossbow, light", "Crossbow, heavy", "Dagger",
                    "Dart", "Mace, light", "Mace, heavy", "Morningstar", "Quarterstaff",
                    "Rapier", "Sap", "Shortbow", "Shortbow, composite", "Sword, short"],
        "Feats": ["Armor Proficiency (Light)"],
        "Prerequisites": {"Skills": [{"BaseSkill": "Move Silently", "Ranks": 8},
                                     {"BaseSkill": "Hide", "Ranks": 10},
                                     {"BaseSkill": "Perform", "SubSkill": "dance", "Ranks": 5}],
                          "AutomaticFeats": [{"Name": "Combat Reflexes"}, {"Name": "Dodge"},
                                             {"Name": "Mobility"}]}},
    "Thaumaturgist": {
        "Icon": "pentacle", "SkillPoints": 2,
        "Prerequisites": {"AutomaticFeats": [{"Name": "Spell Focus"}]},
        "Script": ["spell lesser planar ally"],
        "Levels": {2: {"AutomaticFeats": [{"Name": "Augment Summoning"}]}},
        "Fields": {"ParentCasting": "Any"}},
}
