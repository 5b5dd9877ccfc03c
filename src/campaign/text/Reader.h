#pragma once

// Import: JSON values become members, every problem recorded with the JSON pointer of its value.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "campaign/CampaignText.h"
#include "campaign/World.h"
#include "campaign/text/Names.h"
#include "model/Lists.h"
#include "persistence/DNDList.h"
#include "persistence/DNDObject.h"

namespace CampaignText {

using json = nlohmann::ordered_json;

// What every reader of one file shares: the world references resolve in, and the errors.
struct TImport {
    TWorld& World;
    bool AllowDangling;
    std::vector<TCampaignTextError>& Errors;
    std::string File;

    void Error(const std::string& pointer, const std::string& reason) {
        Errors.push_back({File, pointer, reason});
    }

    template <class T> static const char* KindName() {
        if constexpr (std::is_same_v<T, TBaseSkill>)
            return "skill";
        else if constexpr (std::is_same_v<T, TBaseFeat>)
            return "feat";
        else if constexpr (std::is_same_v<T, TLanguage>)
            return "language";
        else if constexpr (std::is_same_v<T, TWeapon>)
            return "weapon";
        else
            return "class";
    }
    template <class T> T* Resolve(const std::string& name) {
        TWorld& w = World;
        if constexpr (std::is_same_v<T, TBaseSkill>)
            return AllowDangling ? w.FindOrCreateSkill(name) : w.FindSkill(name);
        else if constexpr (std::is_same_v<T, TBaseFeat>)
            return AllowDangling ? w.FindOrCreateFeat(name) : w.FindFeat(name);
        else if constexpr (std::is_same_v<T, TLanguage>)
            return AllowDangling ? w.FindOrCreateLanguage(name) : w.FindLanguage(name);
        else if constexpr (std::is_same_v<T, TWeapon>)
            return AllowDangling ? w.FindOrCreateWeapon(name) : w.FindWeapon(name);
        else
            return AllowDangling ? w.FindOrCreateClass(name) : w.FindClass(name);
    }
};

// Where a value is, as a chain on the stack; the JSON pointer text is made only for an error.
struct TPath {
    const TPath* Parent = nullptr;
    const char* Key = nullptr; // a member, or
    size_t Index = 0;          // an element of a list (when Key is null)
    bool Root = false;         // the file itself
    std::string Text() const {
        if (Root) return "";
        return Parent->Text() + "/" + (Key ? std::string(Key) : std::to_string(Index));
    }
    TPath Member(const char* key) const { return {this, key, 0, false}; }
    TPath Element(size_t index) const { return {this, nullptr, index, false}; }
};

// The member lists' visitor for import: reads each member that is present into the object, and
// records every value of the wrong kind; the defaults are the object's own.
class TReader {
public:
    TReader(TImport& import, const json& in, const TPath& path) : FImport(import), FIn(in), FPath(path) {}

    // Every key of the object that no member asked for is an error.
    void CheckKeys();

    void Int(const char* key, int32_t& value, int32_t /*def*/, bool /*always*/ = false);
    template <class Set> void IntAt(const char* key, int32_t, int32_t, Set&& set) {
        int32_t value = 0;
        if (const json* v = Get(key); v && ToInt(*v, FPath.Member(key), value)) set(value);
    }
    void Double(const char* key, double& value, double /*def*/);
    // A number the program later turns into an int32: it must lie within that range.
    void IntRangeDouble(const char* key, double& value, double /*def*/);
    void Bool(const char* key, bool& value, bool /*def*/);
    void Str(const char* key, std::string& value, bool /*always*/ = false);
    void Name(TPrimalDNDObject& object, bool /*always*/);
    void Enum(const char* key, int32_t& value, const TNames& names, int32_t /*def*/, bool /*always*/ = false);
    void Bits(const char* key, int32_t& value, const TNames& names, int32_t /*hidden*/ = 0);
    void Strings(const char* key, std::vector<std::string>& values, bool /*always*/ = false);
    template <class Get_, class Def, class Set>
    void IntArray(const char* key, int32_t n, Get_&&, Def&&, Set set) {
        const TPath at = FPath.Member(key);
        const json* v =
            List(key, at, [n] { return "expected a list of at most " + std::to_string(n) + " integers"; });
        if (!v || !CheckSize(*v, at, n)) return;
        for (size_t i = 0; i < v->size(); ++i) {
            int32_t value = 0;
            if (ToInt((*v)[i], at.Element(i), value)) set(static_cast<int32_t>(i), value);
        }
    }
    template <class Fill> void Object(const char* key, Fill fill) {
        if (const json* v = Get(key)) Record(*v, FPath.Member(key), fill);
    }
    template <class T> void Names(const char* key, TPrimalDNDList<T>& list) {
        const TPath at = FPath.Member(key);
        const json* v = List(
            key, at, [] { return std::string("expected a list of ") + TImport::KindName<T>() + " names"; });
        if (!v) return;
        list.Clear();
        for (size_t i = 0; i < v->size(); ++i)
            if (T* object = Resolve<T>((*v)[i], at.Element(i))) list.Add(object);
    }
    void Feats(const char* key, TBaseFeatList& list);
    template <class T> void Ref(const char* key, T*& object, bool required) {
        const json* v = Get(key);
        if (!v) {
            if (required) Error(FPath, std::string("missing ") + key);
            return;
        }
        if (T* found = Resolve<T>(*v, FPath.Member(key))) object = found;
    }
    template <class Range, class Make, class Fill>
    void Records(const char* key, const Range&, Make make, Fill fill) {
        const TPath at = FPath.Member(key);
        const json* v = List(key, at, "expected a list of objects");
        if (!v) return;
        for (size_t i = 0; i < v->size(); ++i)
            Record((*v)[i], at.Element(i), [&](TReader& sub) { fill(sub, *make()); });
    }
    template <class Fill> void Fixed(const char* key, int32_t n, Fill fill) {
        const TPath at = FPath.Member(key);
        const json* v = List(key, at, "expected a list of objects");
        if (!v || !CheckSize(*v, at, n)) return;
        for (size_t i = 0; i < v->size(); ++i)
            Record((*v)[i], at.Element(i), [&](TReader& sub) { fill(sub, static_cast<int32_t>(i)); });
    }

private:
    static constexpr size_t MaxKeys = 64; // more than any record has members

    const json* Get(const char* key);
    // A member JSON holds as it is (a number, true or false); a value of another kind is an error.
    template <class T>
    void Plain(const char* key, T& value, bool (json::*is)() const noexcept, const char* expected);
    // The member `key` when it is a list; any other value is an error that says what was expected
    // (a text, or a function making it, so that it costs nothing when nothing is wrong).
    template <class Reason> const json* List(const char* key, const TPath& at, const Reason& expected) {
        const json* v = Get(key);
        if (!v || v->is_array()) return v;
        if constexpr (std::is_invocable_v<Reason>)
            Error(at, expected());
        else
            Error(at, expected);
        return nullptr;
    }
    // Reads `in`, the record at `at`, with `fill`; anything but an object is an error.
    template <class Fill> void Record(const json& in, const TPath& at, Fill fill) {
        if (!in.is_object()) {
            Error(at, "expected an object");
            return;
        }
        TReader sub(FImport, in, at);
        fill(sub);
        sub.CheckKeys();
    }
    void Error(const TPath& at, const std::string& reason) { FImport.Error(at.Text(), reason); }
    static std::string Choices(const TNames& names);
    bool CheckSize(const json& v, const TPath& at, int32_t n);
    bool ToInt(const json& v, const TPath& at, int32_t& out);
    bool ToText(const json& v, const TPath& at, std::string& out);
    template <class T> T* Resolve(const json& v, const TPath& at) {
        std::string name;
        if (!ToText(v, at, name)) return nullptr;
        T* found = FImport.Resolve<T>(name);
        if (!found)
            Error(at,
                  std::string("no ") + TImport::KindName<T>() + " named \"" + v.get<std::string>() + "\"");
        return found;
    }

    TImport& FImport;
    const json& FIn;
    TPath FPath;
    std::array<const char*, MaxKeys> FAsked{};
    size_t FAskedCount = 0;
    size_t FFound = 0;
};

} // namespace CampaignText
