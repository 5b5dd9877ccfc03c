/*
 * Keeps character states as differences against earlier ones and turns them into before-and-after
 * steps. Take compares the character's file bytes with the previous state and stores either the
 * changed middle or the whole; Bytes follows the shared chain back to a whole state and replays
 * the middles forward. In the recorder, Begin and Finish both capture through Now, which holds
 * each state against the latest one, while Reset drops the open action and sets that comparison
 * state.
 */
#include "engine/CharacterHistory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Character.h"

namespace {
// A state that differs from the one before in more than a quarter of its bytes, or lies this many
// states from a whole file, is kept whole: rebuilding one stays cheap and no state costs much more
// than its difference.
constexpr size_t WholeShare = 4;
constexpr int MaxDepth = 32;
} // namespace

TCharacterState TCharacterState::Take(TCharacter& character, const TCharacterState& previous) {
    std::string bytes = character.FileBytes();
    auto data = std::make_shared<TData>();
    if (previous.FData && previous.FData->Depth < MaxDepth) {
        const std::string before = previous.Bytes();
        if (before == bytes) return previous;
        const size_t common = std::min(before.size(), bytes.size());
        size_t prefix = 0;
        while (prefix < common && before[prefix] == bytes[prefix])
            ++prefix;
        size_t suffix = 0;
        // Stopping at common - prefix keeps both ends from overlapping: "aa" grown to "aaa" has
        // prefix 2, suffix 0 and middle 1. Without that bound the unsigned middle size would wrap
        // around.
        while (suffix < common - prefix &&
               before[before.size() - 1 - suffix] == bytes[bytes.size() - 1 - suffix])
            ++suffix;
        const size_t middle = bytes.size() - prefix - suffix;
        // Of 1000 bytes, a middle of 250 is stored as a difference, while 251 (1004 > 1000) leaves
        // Previous unset and the whole file is kept.
        if (middle * WholeShare <= bytes.size()) {
            data->Previous = previous.FData;
            data->Prefix = prefix;
            data->Suffix = suffix;
            data->Middle = bytes.substr(prefix, middle);
            data->Depth = previous.FData->Depth + 1;
        }
    }
    if (!data->Previous) data->Middle = std::move(bytes);
    TCharacterState state;
    state.FData = std::move(data);
    return state;
}

std::string TCharacterState::Bytes() const {
    std::vector<const TData*> chain;
    for (const TData* data = FData.get(); data; data = data->Previous.get())
        chain.push_back(data);
    if (chain.empty()) return {};
    std::string bytes = chain.back()->Middle;
    // Runs from the oldest difference to the newest, because each Prefix and Suffix is measured on
    // the state directly before it.
    for (auto data = chain.rbegin() + 1; data != chain.rend(); ++data)
        bytes.replace((*data)->Prefix, bytes.size() - (*data)->Prefix - (*data)->Suffix, (*data)->Middle);
    return bytes;
}

size_t TCharacterState::HeldBytes() const { return FData ? FData->Middle.size() : 0; }

void TCharacterState::RestoreInto(TCharacter& character) const { character.RestoreFileBytes(Bytes()); }

bool TCharacterState::operator==(const TCharacterState& other) const {
    return FData == other.FData || (FData && other.FData && Bytes() == other.Bytes());
}

TCharacterState TActionRecorder::Now() {
    FLast = TCharacterState::Take(FCharacter, FLast);
    return FLast;
}

std::optional<TCharacterStep> TActionRecorder::Begin(std::string name, const void* typingField) {
    // Returns before any capture, so further keystrokes cost nothing and the action keeps its
    // first name and Before state.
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
