#include "model/Spells.h"

#include "model/Classes.h"
#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

TTrainedSpell::TTrainedSpell(TBaseSpell* baseSpell, TSpellList* ownerList) : BaseSpell(baseSpell), OwnerList(ownerList) {
    if (OwnerList) OwnerList->Add(this);
}

TTrainedSpell::~TTrainedSpell() {
    if (OwnerList) OwnerList->Release(this);
}

TSpellList::TSpellList() = default;
TSpellList::~TSpellList() = default;
