/*
 * Supplies sample data: named objects whose validity a caller can switch, a list that also owns
 * what it holds, and a filler that produces as many spells as asked for. Add creates an object,
 * keeps it in Owned and enters its plain pointer in List, so the two have to change together.
 * FillSpells goes through Add for each spell.
 */
#pragma once

// Lists of plain rules objects for the list box's tests, demo and benchmark.

#include <memory>
#include <string>
#include <vector>

#include "persistence/DNDList.h"
#include "persistence/DNDObject.h"

class TSampleObject : public TDNDObject {
public:
    explicit TSampleObject(const std::string& name, double value = 0) {
        SetName(name);
        Value = value;
    }
    bool Valid = true;
    // Lets a caller turn an entry invalid by setting a field, with no rules behind it.
    bool IsValid() const override { return Valid; }
};

// Owns its objects; the list box sees `List`.
struct TSampleList {
    TDNDList<TSampleObject> List;
    std::vector<std::unique_ptr<TSampleObject>> Owned;

    TSampleObject* Add(const std::string& name, double value = 0) {
        // The returned pointer stays good while Owned grows, since only the unique_ptrs move, not
        // the objects. It ends with Destroy or with the whole list.
        Owned.push_back(std::make_unique<TSampleObject>(name, value));
        List.Add(Owned.back().get());
        return Owned.back().get();
    }
    // Takes the object out of the list and frees it, as a trained object's owner does.
    void Destroy(TSampleObject* object) {
        // Leaves List before it is freed, so List holds no dangling pointer at any moment.
        List.Remove(object);
        for (auto it = Owned.begin(); it != Owned.end(); ++it)
            if (it->get() == object) {
                Owned.erase(it);
                return;
            }
    }
};

inline const std::vector<std::string>& SampleSpellNames() {
    static const std::vector<std::string> names = {
        "Acid Arrow",
        "Acid Splash",
        "Alarm",
        "Animate Dead",
        "Arcane Lock",
        "Bear's Endurance",
        "Blindness/Deafness",
        "Blink",
        "Blur",
        "Burning Hands",
        "Cause Fear",
        "Charm Person",
        "Chill Touch",
        "Cloudkill",
        "Color Spray",
        "Comprehend Languages",
        "Cone of Cold",
        "Confusion",
        "Darkness",
        "Daze",
        "Detect Magic",
        "Detect Thoughts",
        "Dimension Door",
        "Disguise Self",
        "Dispel Magic",
        "Enlarge Person",
        "Expeditious Retreat",
        "Feather Fall",
        "Fireball",
        "Fly",
        "Fog Cloud",
        "Gaseous Form",
        "Glitterdust",
        "Grease",
        "Haste",
        "Hold Person",
        "Identify",
        "Invisibility",
        "Knock",
        "Lightning Bolt",
        "Mage Armor",
        "Mage Hand",
        "Magic Missile",
        "Mending",
        "Minor Image",
        "Mirror Image",
        "Prestidigitation",
        "Ray of Frost",
        "Ray of Enfeeblement",
        "Scorching Ray",
        "See Invisibility",
        "Shield",
        "Shocking Grasp",
        "Silent Image",
        "Sleep",
        "Slow",
        "Stinking Cloud",
        "Stoneskin",
        "Summon Monster I",
        "Web",
    };
    return names;
}

// `count` spells: the sample names, then numbered variants of them.
inline void FillSpells(TSampleList& list, int count) {
    const auto& names = SampleSpellNames();
    for (int i = 0; i < count; ++i) {
        const int n = static_cast<int>(names.size());
        std::string name = names[static_cast<size_t>(i % n)];
        // There are 60 names, so spell 60 is "Acid Arrow 2" and spell 699 is "Lightning Bolt 12"
        // (699 % 60 = 39, 699 / 60 + 1 = 12). The number keeps repeated names distinct.
        if (i >= n) name += " " + std::to_string(i / n + 1);
        list.Add(name)->ImageIndex = i % 53;
    }
}
