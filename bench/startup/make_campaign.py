#!/usr/bin/env python3
"""Makes a campaign N times the size of another, for measuring the program at scale.

    make_campaign.py VESSMARK_CLI SOURCE.vw3 OUT.vw3 [--times 10]

The source is exported as text; every list entry then appears N times, the copies with their
names suffixed (" (2)" ... " (N)") and every name they refer to suffixed the same way, so each
copy is a whole campaign of its own. The text is imported back into OUT.vw3.
"""
import argparse
import copy
import json
import os
import subprocess
import sys
import tempfile

LISTS = ["languages", "skills", "feats", "races", "classes", "spells", "domains", "weapons", "items"]
# Members that hold a name (or a list of names, or feat entries) of another object.
REFERENCES = {"AutomaticLanguages", "SelectableLanguages", "AutomaticFeats", "SelectableFeats",
              "SelectableBonusFeats", "AutomaticWeapons", "TrainableWeapons", "BaseSkill", "SynergySkills",
              "ClassSkills", "CrossClassSkills", "BaseClass", "FavoredClass", "WeaponProficiency",
              "ArmorFeat", "MartialForRace", "ParameterSource", "Domain"}


def rename(value, names, suffix):
    if isinstance(value, str):
        return value + suffix if value in names else value
    if isinstance(value, list):
        return [rename(v, names, suffix) for v in value]
    if isinstance(value, dict) and "Name" in value:  # a feat entry with its number
        return {**value, "Name": rename(value["Name"], names, suffix)}
    return value


def suffixed(value, names, suffix):
    """An entry, or any object in it, with its own name and every name it refers to suffixed."""
    if isinstance(value, list):
        return [suffixed(v, names, suffix) for v in value]
    if not isinstance(value, dict):
        return value
    out = {}
    for key, member in value.items():
        if key == "Name" and isinstance(member, str) and member:
            out[key] = member + suffix
        elif key in REFERENCES:
            out[key] = rename(member, names, suffix)
        elif key == "AllowedRaces" and isinstance(member, str) and member:
            out[key] = ",".join(rename(r.strip(), names, suffix) for r in member.split(","))
        elif key == "Specials":  # KIND|KEY|VALUE
            out[key] = ["|".join(rename(p, names, suffix) for p in s.split("|")) for s in member]
        else:
            out[key] = suffixed(member, names, suffix)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("cli")
    ap.add_argument("source")
    ap.add_argument("out")
    ap.add_argument("--times", type=int, default=10)
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as work:
        text = os.path.join(work, "text")
        subprocess.run([args.cli, "campaign", "export", args.source, text], check=True, stdout=subprocess.DEVNULL)
        lists = {}
        for name in LISTS:
            path = os.path.join(text, name + ".json")
            lists[name] = json.load(open(path, encoding="utf-8")) if os.path.exists(path) else []
        names = {entry["Name"] for entries in lists.values() for entry in entries}
        for name, entries in lists.items():
            grown = list(entries)
            for n in range(2, args.times + 1):
                grown += [suffixed(copy.deepcopy(e), names, f" ({n})") for e in entries]
            with open(os.path.join(text, name + ".json"), "w", encoding="utf-8") as f:
                json.dump(grown, f, ensure_ascii=False, indent=1)
        campaign = os.path.join(text, "campaign.json")
        info = json.load(open(campaign, encoding="utf-8"))
        info["CampaignName"] = f"{info.get('CampaignName', 'Campaign')} x{args.times}"
        json.dump(info, open(campaign, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
        subprocess.run([args.cli, "campaign", "import", text, args.out], check=True, stdout=subprocess.DEVNULL)
    counts = ", ".join(f"{len(lists[n]) * args.times} {n}" for n in ("spells", "items", "feats", "classes"))
    print(f"{args.out}: {os.path.getsize(args.out) / 1e6:.1f} MB, {counts}")


if __name__ == "__main__":
    sys.exit(main())
