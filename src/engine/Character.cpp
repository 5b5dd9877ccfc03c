#include "engine/Character.h"

#include "model/Classes.h"
#include "model/Races.h"
#include "persistence/World.h"

TCharacter::TCharacter(TWorld& world) : FWorld(world) {
    Classes.OnChange = [this] { Changed(); };
    BaseValues.OnChange = [this] { Changed(); };
    for (int32_t i = 0; i < 6; ++i) BaseValues.Abilities.SetBase(i, 10);
    AbilityIncrease.fill(-1);
}

TCharacter::~TCharacter() {
    // Silence change events while the members go.
    OnChange = nullptr;
    Classes.OnChange = nullptr;
    BaseValues.OnChange = nullptr;
}

void TCharacter::SaveToStream(TDNDStream& stream) { TAffected::SaveToStream(stream); }
void TCharacter::LoadFromStream(TDNDStream& stream) { TAffected::LoadFromStream(stream); }
