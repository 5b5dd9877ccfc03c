#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class TCharacter;

// The character at one moment: the bytes its file would hold, kept in memory. Taken after another
// state, it holds only the stretch in which it differs from that one (between a common start and a
// common end), so a long run of small actions holds the whole file once in a while, not every time.
// Copies share what they hold.
class TCharacterState {
public:
    TCharacterState() = default;
    // The character's state now. `previous`, a state taken before, is what it is held against; when
    // the character is still that state, `previous` itself comes back.
    static TCharacterState Take(TCharacter& character, const TCharacterState& previous = {});

    bool IsEmpty() const { return !FData; }
    std::string Bytes() const;
    // The bytes this state holds of its own.
    size_t HeldBytes() const;
    // Makes the character this state again, against its open campaign as it is
    // (TCharacter::RestoreFileBytes); throws EStreamError and leaves it as it was on failure.
    void RestoreInto(TCharacter& character) const;
    // The same bytes, however held.
    bool operator==(const TCharacterState& other) const;
    bool SharesBytesWith(const TCharacterState& other) const { return FData == other.FData; }

private:
    // Without a previous state, Middle is the whole file.
    struct TData {
        std::shared_ptr<const TData> Previous;
        size_t Prefix = 0; // bytes kept from the start of the previous state
        size_t Suffix = 0; // and from its end
        std::string Middle;
        int Depth = 0; // states to go back through to a whole file
    };
    std::shared_ptr<const TData> FData;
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
    // The state now, held against the last state taken (that one itself when nothing changed).
    TCharacterState Now();

    TCharacter& FCharacter;
    bool FOpen = false;
    std::string FName;
    TCharacterState FBefore;
    TCharacterState FLast;
    const void* FTypingField = nullptr;
};
