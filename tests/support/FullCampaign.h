#pragma once

// A campaign at the scale of a full rules set (60 classes that each offer all 400 feats, 700 spells,
// 120 skills, 40 domains, 120 weapons, 1500 items, 30 races, 50 languages), and a level-20
// character in it. The same campaign on every run.

class TWorld;
class TCharacter;
class TDNDItem;
class TItemList;

namespace fullcampaign {
constexpr int ClassCount = 60, SpellCount = 700, FeatCount = 400, SkillCount = 120, DomainCount = 40;
constexpr int WeaponCount = 120, ItemCount = 1500, RaceCount = 30, LanguageCount = 50;

// Fills an empty campaign.
void BuildCampaign(TWorld& world);

// A copy of campaign item "Item <number>" appended to `list`. Item i is of item kind i % 19 (0 weapons,
// 1 armour).
TDNDItem* CopyItem(TWorld& world, TItemList& list, int number);

// A level-20 character of the campaign: three classes (10 + 6 + 4), 30 feats, trained skills, known
// spells and 50 items across inventory, primary combat kit and equipped gear.
void BuildCharacter(TWorld& world, TCharacter& character);

// A level-20 caster of the campaign: three casting classes (10 + 6 + 4) who know 100 spells
// between them, with domains, skills, feats and 30 items.
void BuildCaster(TWorld& world, TCharacter& character);
} // namespace fullcampaign
