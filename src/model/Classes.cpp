#include "model/Classes.h"

#include <stdexcept>

#include "model/Feats.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

// ---- TLevel

TClassAbility* TLevel::NewAbility() {
    FAbilities.push_back(std::make_unique<TClassAbility>());
    return FAbilities.back().get();
}

// ---- TBaseClass

TBaseClass::TBaseClass() {
    for (auto& level : FLevels) level = std::make_unique<TLevel>();
}

TBaseClass::~TBaseClass() = default;

TLevel& TBaseClass::Levels(int32_t level) const {
    if (level < 1 || level > LevelCount) throw std::out_of_range("class level " + std::to_string(level) + " outside 1 to 20");
    return *FLevels[static_cast<size_t>(level - 1)];
}

// ---- TTrainedClass

TTrainedClass::TTrainedClass(TBaseClass* baseClass, TClassList* ownerList) : BaseClass(baseClass), OwnerList(ownerList) {
    MinValue = 1.0;
    MaxValue = 20.0;
    Step = 1.0;
    SetLevel(1);
    if (OwnerList) {
        OwnerList->Add(this);
        OnChange = [list = OwnerList] {
            if (list->OnChange) list->OnChange();
        };
    }
}

TTrainedClass::~TTrainedClass() {
    OnChange = nullptr;
    if (OwnerList) OwnerList->Release(this);
}

// ---- TClassList

TClassList::TClassList() = default;
TClassList::~TClassList() = default;
