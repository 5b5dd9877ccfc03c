#include "engine/CharacterHistory.h"

#include <utility>

#include "engine/Character.h"

namespace {
const std::string NoBytes;
}

TCharacterState TCharacterState::Take(TCharacter& character) {
    TCharacterState state;
    state.FBytes = std::make_shared<const std::string>(character.FileBytes());
    return state;
}

const std::string& TCharacterState::Bytes() const { return FBytes ? *FBytes : NoBytes; }

void TCharacterState::RestoreInto(TCharacter& character) const { character.RestoreFileBytes(Bytes()); }

bool TCharacterState::operator==(const TCharacterState& other) const {
    return FBytes == other.FBytes || Bytes() == other.Bytes();
}

TCharacterState TActionRecorder::Now() {
    TCharacterState now = TCharacterState::Take(FCharacter);
    if (!FLast.IsEmpty() && now == FLast) return FLast;
    FLast = now;
    return now;
}

std::optional<TCharacterStep> TActionRecorder::Begin(std::string name, const void* typingField) {
    if (FOpen && typingField && typingField == FTypingField) return std::nullopt;
    const TCharacterState now = Now();
    std::optional<TCharacterStep> step;
    if (FOpen && !(now == FBefore)) step = TCharacterStep{std::move(FName), FBefore, now};
    FOpen = true;
    FName = std::move(name);
    FBefore = now;
    FTypingField = typingField;
    return step;
}

std::optional<TCharacterStep> TActionRecorder::Finish() {
    if (!FOpen) return std::nullopt;
    FOpen = false;
    FTypingField = nullptr;
    const TCharacterState now = Now();
    if (now == FBefore) return std::nullopt;
    return TCharacterStep{std::move(FName), FBefore, now};
}

void TActionRecorder::Reset(const TCharacterState& current) {
    FOpen = false;
    FTypingField = nullptr;
    FBefore = {};
    FLast = current;
}
