#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class TCharacter;

// The character at one moment: the bytes its file would hold, kept in memory. Copies share the
// bytes, so a state that two steps meet at is held once.
class TCharacterState {
public:
    TCharacterState() = default;
    // The character's state now.
    static TCharacterState Take(TCharacter& character);

    bool IsEmpty() const { return !FBytes; }
    const std::string& Bytes() const;
    // Makes the character this state again, against its open campaign as it is
    // (TCharacter::RestoreFileBytes); throws EStreamError and leaves it as it was on failure.
    void RestoreInto(TCharacter& character) const;
    // The same bytes, whether shared or not.
    bool operator==(const TCharacterState& other) const;
    bool SharesBytesWith(const TCharacterState& other) const { return FBytes == other.FBytes; }

private:
    std::shared_ptr<const std::string> FBytes;
};

// One user action: its name and the character before and after it.
struct TCharacterStep {
    std::string Name;
    TCharacterState Before;
    TCharacterState After;
};

// Takes the character's state before each user action and hands back the step an action made once
// it is over: when the next action begins, or when asked (before an undo or a save). An action that
// changed nothing makes no step. Typing into one text field stays one action until the focus leaves
// the field. Nothing is timed: a dialog may run between the start of an action and its change.
class TActionRecorder {
public:
    explicit TActionRecorder(TCharacter& character) : FCharacter(character) {}

    // The character is about to change by the action `name`. Returns the step of the action before
    // it, if that changed the character. `typingField` names the text field typed into: more typing
    // into it continues the open action.
    std::optional<TCharacterStep> Begin(std::string name, const void* typingField = nullptr);
    // Ends the open action: its step, if it changed the character.
    std::optional<TCharacterStep> Finish();
    // The focus left the text field: the next keystroke begins an action of its own.
    void EndTyping() { FTypingField = nullptr; }
    // Forgets the open action: the character was replaced, or made `current` (a restored state).
    void Reset(const TCharacterState& current = {});
    bool IsOpen() const { return FOpen; }

private:
    // The state now, sharing the bytes of the last state taken when they are the same.
    TCharacterState Now();

    TCharacter& FCharacter;
    bool FOpen = false;
    std::string FName;
    TCharacterState FBefore;
    TCharacterState FLast;
    const void* FTypingField = nullptr;
};
