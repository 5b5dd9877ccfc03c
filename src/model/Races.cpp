#include "model/Races.h"

#include "persistence/DNDStream.h"

const char* const SizeNames[9] = {"Diminutive", "Fine",  "Tiny",       "Small",   "Medium-size",
                                  "Large",      "Huge",  "Gargantuan", "Colossal"};

TRaceAbility* TBaseRace::NewAbility() {
    FAbilities.push_back(std::make_unique<TRaceAbility>());
    return FAbilities.back().get();
}
