#include "campaign/CampaignText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "campaign/World.h"
#include "model/Classes.h"
#include "model/Domains.h"
#include "model/Feats.h"
#include "model/Items.h"
#include "model/Languages.h"
#include "model/Races.h"
#include "model/Skills.h"
#include "model/Spells.h"
#include "model/Weapons.h"
#include "persistence/CodePage.h"
#include "persistence/DNDStream.h"

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

const char* const CampaignTextFileNames[10] = {
    "campaign.json", "languages.json", "skills.json",  "feats.json",   "races.json",
    "classes.json",  "spells.json",    "domains.json", "weapons.json", "items.json"};

std::string TCampaignTextError::Text() const {
    std::string text = File + ": ";
    if (!Pointer.empty()) text += Pointer + ": ";
    return text + Reason;
}

namespace {

// ---- Names of enumerations and bit sets

struct TNames {
    const char* const* Names;
    int32_t Count;
    template <size_t N> constexpr TNames(const char* const (&names)[N]) : Names(names), Count(N) {}
};

constexpr const char* AbilityNames[] = {"STR", "DEX", "CON", "INT", "WIS", "CHA"};
constexpr const char* AlignmentNames[] = {"Lawful Good",    "Neutral Good", "Chaotic Good",
                                          "Lawful Neutral", "Neutral",      "Chaotic Neutral",
                                          "Lawful Evil",    "Neutral Evil", "Chaotic Evil"};
constexpr const char* ParentCastingNames[] = {"No", "Arcane", "Divine", "Any"};
constexpr const char* FeatOptionNames[] = {"MultipleSameParameter", "WorldSkills",
                                           "ClassSimpleWeapons",    "ClassMartialWeapons",
                                           "ClassExoticWeapons",    "WeaponProficiencies"};
constexpr const char* RaceFlagNames[] = {"BonusSkillPoint"};
constexpr const char* SaveEffectNames[] = {"None", "Partial", "Half", "Negates", "Disbelief", "See Text"};
constexpr const char* SaveTypeNames[] = {"None", "Fort", "Ref", "Will"};
constexpr const char* SpellFlagNames[] = {"Object", "Harmless"};
constexpr const char* SpellResistanceNames[] = {"No", "Yes", "See Text"};
constexpr const char* ComponentNames[] = {"V", "S", "M", "F", "DF", "XP"};
constexpr const char* CategoryNames[] = {"Simple", "Martial", "Exotic"};
constexpr const char* RangeKindNames[] = {"Melee", "Ranged"};
constexpr const char* WeaponSizeNames[] = {"Unarmed", "Tiny", "Small", "Medium-size", "Large"};
constexpr const char* ItemFlagNames[] = {
    "DoubleWeapon", "ReachWeapon",      "SpecialRules",      "SubdualDamage",    "RangeWeapon",
    "Shield",       "ThrownWeapon",     "NoStrengthEffects", "UseUnarmedAttack", "Light",
    "TwoHanded",    "WieldedTwoHanded", "Magical",           "Finesse"};
constexpr const char* MaterialNames[] = {"None",       "Metal",     "Adamantine", "Darkwood",
                                         "Dragonhide", "Cold iron", "Mithral",    "Alchemical Silver"};
constexpr const char* EnchantmentNames[] = {"None", "Masterwork", "+1", "+2", "+3", "+4", "+5"};
constexpr const char* AbilityKeys[2][6] = {{"StrBase", "DexBase", "ConBase", "IntBase", "WisBase", "ChaBase"},
                                           {"StrEnhancement", "DexEnhancement", "ConEnhancement",
                                            "IntEnhancement", "WisEnhancement", "ChaEnhancement"}};

std::string BitName(int32_t bit, const TNames& names) {
    return bit < names.Count ? names.Names[bit] : "Bit" + std::to_string(bit);
}

std::string Utf8(const std::string& ansi) { return AnsiToUtf8(ansi); }

// Objects as fresh as a constructor leaves them: what the export leaves out.
struct TFresh {
    TPrerequisites Prerequisites;
    TAffected Affected;
    TBaseClass Class;
    TBaseRace Race;
    TBaseSkill Skill;
    TBaseFeat Feat;
    TBaseSpell Spell;
    TDNDItem Item;
    TWeapon Weapon;
    TLanguage Language;
    TDomain Domain;
    TClassAbility ClassAbility;
    TRaceAbility RaceAbility;
    TTrainedSkill TrainedSkill{nullptr, nullptr};
    TSpellLevel SpellLevel;
};
const TFresh& Fresh() {
    static const TFresh fresh;
    return fresh;
}

// ---- Export: members become a light tree of JSON values, defaults left out

// JSON text as Python's json.dumps writes it, which the core rules conversion scripts use too.
void AppendString(std::string& out, const std::string& text) {
    out += '"';
    size_t plain = 0; // start of the run of characters that need no escape
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text, plain, i - plain);
        plain = i + 1;
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default: {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        }
        }
    }
    out.append(text, plain, std::string::npos);
    out += '"';
}

size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A JSON value on its way out: a scalar's text, or an object's or array's items (an object's keys are
// member names, string literals). Width is the length of its one-line form in characters.
struct TNode {
    enum class TKind : uint8_t { Scalar, Object, Array };
    TKind Kind = TKind::Object;
    std::string Text;
    std::vector<const char*> Keys;
    std::vector<TNode> Items;
    size_t Width = 2; // "{}"

    static TNode Array() {
        TNode node;
        node.Kind = TKind::Array;
        return node;
    }
    static TNode Scalar(std::string text) {
        TNode node;
        node.Kind = TKind::Scalar;
        node.Width = CodePoints(text);
        node.Text = std::move(text);
        return node;
    }
    static TNode Int(int64_t value) {
        char digits[24];
        return Scalar(std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
    }
    static TNode Double(double value) { return Scalar(json(value).dump()); }
    static TNode Bool(bool value) { return Scalar(value ? "true" : "false"); }
    static TNode String(const std::string& utf8) {
        std::string text;
        AppendString(text, utf8);
        return Scalar(std::move(text));
    }
    bool Empty() const { return Kind != TKind::Scalar && Items.empty(); }
    // "{" + members joined by ", " + "}", a member being "\"key\": value"; arrays alike.
    void Add(const char* key, TNode value) {
        Width += (Items.empty() ? 0 : 2) + std::strlen(key) + 4 + value.Width;
        Keys.push_back(key);
        Items.push_back(std::move(value));
    }
    void Push(TNode value) {
        Width += (Items.empty() ? 0 : 2) + value.Width;
        Items.push_back(std::move(value));
    }
};

class TWriter {
public:
    TNode Out;

    void Int(const char* key, const int32_t& value, int32_t def, bool always = false) {
        if (always || value != def) Out.Add(key, TNode::Int(value));
    }
    template <class Set> void IntAt(const char* key, int32_t value, int32_t def, Set&&) {
        if (value != def) Out.Add(key, TNode::Int(value));
    }
    void Double(const char* key, const double& value, double def) {
        if (value != def || std::signbit(value) != std::signbit(def)) Out.Add(key, TNode::Double(value));
    }
    void IntRangeDouble(const char* key, const double& value, double def) { Double(key, value, def); }
    void Bool(const char* key, const bool& value, bool def) {
        if (value != def) Out.Add(key, TNode::Bool(value));
    }
    void Str(const char* key, const std::string& value, bool always = false) {
        if (always || !value.empty()) Out.Add(key, TNode::String(Utf8(value)));
    }
    void Name(TPrimalDNDObject& object, bool always) { Str("Name", object.StoredName(), always); }
    void Enum(const char* key, const int32_t& value, const TNames& names, int32_t def, bool always = false) {
        if (!always && value == def) return;
        if (value >= 0 && value < names.Count)
            Out.Add(key, TNode::String(names.Names[value]));
        else
            Out.Add(key, TNode::Int(value));
    }
    void Bits(const char* key, const int32_t& value, const TNames& names, int32_t hidden = 0) {
        TNode list = TNode::Array();
        const auto bits = static_cast<uint32_t>(value & ~hidden);
        for (int32_t bit = 0; bit < 32; ++bit)
            if (bits & (1u << bit)) list.Push(TNode::String(BitName(bit, names)));
        if (!list.Empty()) Out.Add(key, std::move(list));
    }
    void Strings(const char* key, const std::vector<std::string>& values, bool always = false) {
        if (values.empty() && !always) return;
        TNode list = TNode::Array();
        for (const std::string& v : values)
            list.Push(TNode::String(Utf8(v)));
        Out.Add(key, std::move(list));
    }
    template <class Get, class Def, class Set>
    void IntArray(const char* key, int32_t n, Get get, Def def, Set&&) {
        int32_t last = -1;
        for (int32_t i = 0; i < n; ++i)
            if (get(i) != def(i)) last = i;
        if (last < 0) return;
        TNode list = TNode::Array();
        for (int32_t i = 0; i <= last; ++i)
            list.Push(TNode::Int(get(i)));
        Out.Add(key, std::move(list));
    }
    template <class Fill> void Object(const char* key, Fill fill) {
        TWriter sub;
        fill(sub);
        if (!sub.Out.Empty()) Out.Add(key, std::move(sub.Out));
    }
    template <class T> void Names(const char* key, const TPrimalDNDList<T>& list) {
        if (list.IsEmpty()) return;
        TNode names = TNode::Array();
        for (T* object : list)
            names.Push(TNode::String(Utf8(object->GetName())));
        Out.Add(key, std::move(names));
    }
    // A feat entry is the feat's name, or an object when its number is not 0.
    void Feats(const char* key, const TBaseFeatList& list) {
        if (list.IsEmpty()) return;
        TNode entries = TNode::Array();
        for (int32_t i = 0; i < list.Count(); ++i) {
            TNode name = TNode::String(Utf8(list[i]->GetName()));
            if (list.GetEntryValue(i) == 0) {
                entries.Push(std::move(name));
                continue;
            }
            TNode entry;
            entry.Add("Name", std::move(name));
            entry.Add("EntryValue", TNode::Int(list.GetEntryValue(i)));
            entries.Push(std::move(entry));
        }
        Out.Add(key, std::move(entries));
    }
    template <class T> void Ref(const char* key, T* const& object, bool /*required*/) {
        if (object) Out.Add(key, TNode::String(Utf8(object->GetName())));
    }
    // Records of a list, each an object (an empty record is {}).
    template <class Range, class Make, class Fill>
    void Records(const char* key, const Range& range, Make&&, Fill fill) {
        TNode list = TNode::Array();
        for (const auto& entry : range) {
            TWriter sub;
            fill(sub, *entry);
            list.Push(std::move(sub.Out));
        }
        if (!list.Empty()) Out.Add(key, std::move(list));
    }
    // A fixed number of records; trailing empty ones are left out.
    template <class Fill> void Fixed(const char* key, int32_t n, Fill fill) {
        std::vector<TNode> records;
        size_t used = 0;
        for (int32_t i = 0; i < n; ++i) {
            TWriter sub;
            fill(sub, i);
            if (!sub.Out.Empty()) used = static_cast<size_t>(i) + 1;
            records.push_back(std::move(sub.Out));
        }
        if (used == 0) return;
        TNode list = TNode::Array();
        for (size_t i = 0; i < used; ++i)
            list.Push(std::move(records[i]));
        Out.Add(key, std::move(list));
    }
};

// ---- Import: JSON values become members, every problem recorded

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

std::string EscapePointer(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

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

class TReader {
public:

    TReader(TImport& import, const json& in, const TPath& path) : FImport(import), FIn(in), FPath(path) {}

    // Every key of the object that no member asked for is an error.
    void CheckKeys() {
        if (FFound == FIn.size()) return;
        for (auto it = FIn.begin(); it != FIn.end(); ++it) {
            const std::string& key = it.key();
            if (std::none_of(FAsked.begin(), FAsked.begin() + static_cast<std::ptrdiff_t>(FAskedCount),
                             [&](const char* k) { return key == k; }))
                FImport.Error(FPath.Text() + "/" + EscapePointer(key), "unknown key");
        }
    }

    void Int(const char* key, int32_t& value, int32_t /*def*/, bool /*always*/ = false) {
        if (const json* v = Get(key)) ToInt(*v, FPath.Member(key), value);
    }
    template <class Set> void IntAt(const char* key, int32_t, int32_t, Set&& set) {
        int32_t value = 0;
        if (const json* v = Get(key); v && ToInt(*v, FPath.Member(key), value)) set(value);
    }
    void Double(const char* key, double& value, double /*def*/, bool intRange = false) {
        const json* v = Get(key);
        if (!v) return;
        // JSON holds no infinity or NaN: the parser refuses a number beyond a double.
        if (!v->is_number())
            Error(FPath.Member(key), "expected a number");
        else if (intRange && !InIntRange(v->get<double>()))
            Error(FPath.Member(key), "out of range: " + v->dump() + " is beyond a 32-bit integer");
        else
            value = v->get<double>();
    }
    // A number the program later turns into an int32.
    void IntRangeDouble(const char* key, double& value, double def) { Double(key, value, def, true); }
    void Bool(const char* key, bool& value, bool /*def*/) {
        const json* v = Get(key);
        if (!v) return;
        if (v->is_boolean())
            value = v->get<bool>();
        else
            Error(FPath.Member(key), "expected true or false");
    }
    void Str(const char* key, std::string& value, bool /*always*/ = false) {
        if (const json* v = Get(key)) ToText(*v, FPath.Member(key), value);
    }
    void Name(TPrimalDNDObject& object, bool /*always*/) {
        std::string name = object.StoredName();
        if (const json* v = Get("Name"); v && ToText(*v, FPath.Member("Name"), name)) object.SetName(name);
    }
    void Enum(const char* key, int32_t& value, const TNames& names, int32_t /*def*/,
              bool /*always*/ = false) {
        const json* v = Get(key);
        if (!v) return;
        if (v->is_string()) {
            const std::string& text = v->get_ref<const std::string&>();
            for (int32_t i = 0; i < names.Count; ++i)
                if (text == names.Names[i]) {
                    value = i;
                    return;
                }
            Error(FPath.Member(key), "unknown value \"" + text + "\" (one of " + Choices(names) + ")");
            return;
        }
        if (!v->is_number_integer()) {
            Error(FPath.Member(key), "expected one of " + Choices(names));
            return;
        }
        ToInt(*v, FPath.Member(key), value);
    }
    void Bits(const char* key, int32_t& value, const TNames& names, int32_t /*hidden*/ = 0) {
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_array()) {
            Error(at, "expected a list of flag names");
            return;
        }
        uint32_t bits = 0;
        for (size_t i = 0; i < v->size(); ++i) {
            const json& flag = (*v)[i];
            if (!flag.is_string()) {
                Error(at.Element(i), "expected a flag name");
                continue;
            }
            int32_t bit = -1;
            for (int32_t b = 0; b < 32 && bit < 0; ++b)
                if (flag.get_ref<const std::string&>() == BitName(b, names)) bit = b;
            if (bit < 0)
                Error(at.Element(i),
                      "unknown flag \"" + flag.get<std::string>() + "\" (one of " + Choices(names) + ")");
            else
                bits |= 1u << bit;
        }
        value = static_cast<int32_t>(bits);
    }
    void Strings(const char* key, std::vector<std::string>& values, bool /*always*/ = false) {
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_array()) {
            Error(at, "expected a list of strings");
            return;
        }
        values.clear();
        for (size_t i = 0; i < v->size(); ++i) {
            std::string text;
            if (ToText((*v)[i], at.Element(i), text)) values.push_back(std::move(text));
        }
    }
    template <class Get_, class Def, class Set>
    void IntArray(const char* key, int32_t n, Get_&&, Def&&, Set set) {
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_array()) {
            Error(at, "expected a list of at most " + std::to_string(n) + " integers");
            return;
        }
        if (!CheckSize(*v, at, n)) return;
        for (size_t i = 0; i < v->size(); ++i) {
            int32_t value = 0;
            if (ToInt((*v)[i], at.Element(i), value)) set(static_cast<int32_t>(i), value);
        }
    }
    template <class Fill> void Object(const char* key, Fill fill) {
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_object()) {
            Error(at, "expected an object");
            return;
        }
        TReader sub(FImport, *v, at);
        fill(sub);
        sub.CheckKeys();
    }
    template <class T> void Names(const char* key, TPrimalDNDList<T>& list) {
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_array()) {
            Error(at, std::string("expected a list of ") + TImport::KindName<T>() + " names");
            return;
        }
        list.Clear();
        for (size_t i = 0; i < v->size(); ++i)
            if (T* object = Resolve<T>((*v)[i], at.Element(i))) list.Add(object);
    }
    void Feats(const char* key, TBaseFeatList& list) {
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_array()) {
            Error(at, "expected a list of feat entries");
            return;
        }
        list.Clear();
        for (size_t i = 0; i < v->size(); ++i) {
            const json& entry = (*v)[i];
            if (entry.is_string()) {
                if (TBaseFeat* feat = Resolve<TBaseFeat>(entry, at.Element(i))) list.AddFeat(feat);
                continue;
            }
            if (!entry.is_object()) {
                Error(at.Element(i), "expected a feat name or {\"Name\": ..., \"EntryValue\": ...}");
                continue;
            }
            TReader sub(FImport, entry, at.Element(i));
            TBaseFeat* feat = nullptr;
            int32_t number = 0;
            sub.Ref("Name", feat, true);
            sub.Int("EntryValue", number, 0);
            sub.CheckKeys();
            if (feat) list.SetEntryValue(list.AddFeat(feat), number);
        }
    }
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
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_array()) {
            Error(at, "expected a list of objects");
            return;
        }
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_object()) {
                Error(at.Element(i), "expected an object");
                continue;
            }
            TReader sub(FImport, (*v)[i], at.Element(i));
            fill(sub, *make());
            sub.CheckKeys();
        }
    }
    template <class Fill> void Fixed(const char* key, int32_t n, Fill fill) {
        const json* v = Get(key);
        if (!v) return;
        const TPath at = FPath.Member(key);
        if (!v->is_array()) {
            Error(at, "expected a list of objects");
            return;
        }
        if (!CheckSize(*v, at, n)) return;
        for (size_t i = 0; i < v->size(); ++i) {
            if (!(*v)[i].is_object()) {
                Error(at.Element(i), "expected an object");
                continue;
            }
            TReader sub(FImport, (*v)[i], at.Element(i));
            fill(sub, static_cast<int32_t>(i));
            sub.CheckKeys();
        }
    }

private:
    static constexpr size_t MaxKeys = 64; // more than any record has members

    const json* Get(const char* key) {
        if (FAskedCount < MaxKeys) FAsked[FAskedCount++] = key;
        auto it = FIn.find(key);
        if (it == FIn.end()) return nullptr;
        ++FFound;
        return &*it;
    }
    void Error(const TPath& at, const std::string& reason) { FImport.Error(at.Text(), reason); }
    static std::string Choices(const TNames& names) {
        std::string text;
        for (int32_t i = 0; i < names.Count; ++i)
            text += (i ? ", \"" : "\"") + std::string(names.Names[i]) + "\"";
        return text;
    }
    bool CheckSize(const json& v, const TPath& at, int32_t n) {
        if (v.size() <= static_cast<size_t>(n)) return true;
        Error(at, "out of range: at most " + std::to_string(n) + " entries, not " + std::to_string(v.size()));
        return false;
    }
    bool ToInt(const json& v, const TPath& at, int32_t& out) {
        if (!v.is_number_integer()) {
            Error(at, "expected an integer");
            return false;
        }
        const bool fits =
            v.is_number_unsigned()
                ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                : v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                      v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
        if (!fits) {
            Error(at, "out of range: " + v.dump() + " is not a 32-bit integer");
            return false;
        }
        out = static_cast<int32_t>(v.get<int64_t>());
        return true;
    }
    bool ToText(const json& v, const TPath& at, std::string& out) {
        if (!v.is_string()) {
            Error(at, "expected a string");
            return false;
        }
        std::string problem;
        if (!Utf8ToAnsiExact(v.get_ref<const std::string&>(), out, problem)) {
            Error(at, problem);
            return false;
        }
        return true;
    }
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

// ---- Members of each record, in the order the export writes them. One definition serves both
// directions: the writer compares with the fresh object `f`, the reader fills `o` (f is unused).

template <class V> void CommonHead(V& v, TPrimalDNDObject& o, const TPrimalDNDObject& f, bool entry) {
    v.Name(o, entry);
    v.Int("Tag", o.Tag, f.Tag);
    v.Int("Group", o.Group, f.Group);
    v.Double("Value", o.Value, f.Value);
    v.Int("ImageIndex", o.ImageIndex, f.ImageIndex, entry);
}

template <class V> void CommonTail(V& v, TPrimalDNDObject& o) { v.Str("Description", o.Description); }

template <class V> void OtherPointsMembers(V& v, TOtherPoints& o, const TOtherPoints& f) {
#define VESSMARK_SCALAR(Name) v.IntAt(#Name, o.Name(), f.Name(), [&](int32_t x) { o.Set##Name(x); })
#define VESSMARK_ARRAY(Name, N)                                                                              \
    v.IntArray(                                                                                              \
        #Name, N, [&](int32_t i) { return o.Get##Name(i); }, [&](int32_t i) { return f.Get##Name(i); },      \
        [&](int32_t i, int32_t x) { o.Set##Name(i, x); })
    VESSMARK_SCALAR(SkillPoints);
    VESSMARK_SCALAR(ClassFeats);
    VESSMARK_SCALAR(ClassBonusFeats);
    VESSMARK_SCALAR(ClassAbilities);
    VESSMARK_SCALAR(HitPoints);
    VESSMARK_SCALAR(GeneralAC);
    VESSMARK_ARRAY(NonStackingAC, TOtherPoints::ACKinds);
    VESSMARK_SCALAR(CharacterLevel);
    VESSMARK_SCALAR(Speed);
    VESSMARK_ARRAY(ToHit, TOtherPoints::AttackCount);
    VESSMARK_ARRAY(Damage, TOtherPoints::AttackCount);
    VESSMARK_ARRAY(BareHandToHit, TOtherPoints::AttackCount);
    VESSMARK_ARRAY(Arcane, TOtherPoints::SpellLevels);
    VESSMARK_ARRAY(KnownArcane, TOtherPoints::SpellLevels);
    VESSMARK_SCALAR(Initiative);
    VESSMARK_SCALAR(BonusCasterLevels);
    VESSMARK_SCALAR(MagicResistance);
    VESSMARK_ARRAY(AttackEnhancement, 3);
    VESSMARK_ARRAY(DamageEnhancement, 3);
    VESSMARK_SCALAR(Concealment);
    VESSMARK_SCALAR(Cover);
#undef VESSMARK_SCALAR
#undef VESSMARK_ARRAY
    v.Strings("Specials", o.Specials);
}

template <class V> void AbilitiesMembers(V& v, TAbilities& o, const TAbilities& f) {
    for (int32_t i = 0; i < 6; ++i)
        v.IntAt(AbilityKeys[0][i], o.GetBase(i), f.GetBase(i), [&](int32_t x) { o.SetBase(i, x); });
    for (int32_t i = 0; i < 6; ++i)
        v.IntAt(AbilityKeys[1][i], o.GetEnhancementValue(i), f.GetEnhancementValue(i),
                [&](int32_t x) { o.SetEnhancementValue(i, x); });
}

template <class V> void SavingThrowsMembers(V& v, TSavingThrows& o, const TSavingThrows& f) {
    static const char* const kinds[] = {"Base", "Enhancement", "Luck", "Misc"};
    static const char* const saves[] = {"Fort", "Will", "Ref"};
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const char* kind : kinds)
            for (const char* save : saves)
                k.push_back(std::string(save) + kind);
        return k;
    }();
    for (int32_t k = 0; k < 4; ++k)
        for (int32_t s = 0; s < 3; ++s) {
            const auto kind = static_cast<TSavingThrows::Kind>(k);
            const auto save = static_cast<TSavingThrows::Save>(s);
            v.IntAt(keys[static_cast<size_t>(k * 3 + s)].c_str(), o.Get(kind, save), f.Get(kind, save),
                    [&](int32_t x) { o.Set(kind, save, x); });
        }
}

template <class V> void TrainedSkillMembers(V& v, TTrainedSkill& o, const TTrainedSkill& f) {
    CommonHead(v, o, f, false);
    v.Ref("BaseSkill", o.BaseSkill, true);
    v.IntRangeDouble("Ranks", o.Ranks, f.Ranks);
    v.Bool("CrossClass", o.CrossClass, f.CrossClass);
    v.Str("SubSkill", o.SubSkill);
    CommonTail(v, o);
}

template <class V> void AffectedMembers(V& v, TAffected& o, const TAffected& f);

template <class V> void PrerequisitesMembers(V& v, TPrerequisites& o) {
    const TPrerequisites& f = Fresh().Prerequisites;
    CommonHead(v, o, f, false);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void AffectedMembers(V& v, TAffected& o, const TAffected& f) {
    v.Int("Extra", o.Extra, f.Extra);
    v.Object("OtherPoints", [&](auto& sub) { OtherPointsMembers(sub, o.OtherPoints, f.OtherPoints); });
    v.Object("Abilities", [&](auto& sub) { AbilitiesMembers(sub, o.Abilities, f.Abilities); });
    v.Object("SavingThrows", [&](auto& sub) { SavingThrowsMembers(sub, o.SavingThrows, f.SavingThrows); });
    v.Names("AutomaticLanguages", o.AutomaticLanguages);
    v.Feats("AutomaticFeats", o.AutomaticFeats);
    v.Feats("SelectableFeats", o.SelectableFeats);
    v.Feats("SelectableBonusFeats", o.SelectableBonusFeats);
    v.Records(
        "Skills", o.Skills, [&] { return new TTrainedSkill(nullptr, &o.Skills); },
        [&](auto& sub, TTrainedSkill& skill) { TrainedSkillMembers(sub, skill, Fresh().TrainedSkill); });
    v.Names("SelectableLanguages", o.SelectableLanguages);
    v.Names("AutomaticWeapons", o.AutomaticWeapons);
    v.Names("TrainableWeapons", o.TrainableWeapons);
    if (o.Prerequisites)
        v.Object("Prerequisites", [&](auto& sub) { PrerequisitesMembers(sub, *o.Prerequisites); });
}

template <class V> void LanguageMembers(V& v, TLanguage& o) {
    CommonHead(v, o, Fresh().Language, true);
    CommonTail(v, o);
}

template <class V> void SkillMembers(V& v, TBaseSkill& o) {
    const TBaseSkill& f = Fresh().Skill;
    v.Name(o, true);
    v.Enum("KeyAbility", o.KeyAbility, AbilityNames, f.KeyAbility);
    v.Bool("ArmorCheckPenalty", o.ArmorCheckPenalty, f.ArmorCheckPenalty);
    v.Bool("TrainedOnly", o.TrainedOnly, f.TrainedOnly);
    v.Strings("SubSkills", o.SubSkills);
    v.Names("SynergySkills", o.SynergySkills);
}

template <class V> void FeatMembers(V& v, TBaseFeat& o) {
    const TBaseFeat& f = Fresh().Feat;
    CommonHead(v, o, f, true);
    v.Strings("Parameters", o.Parameters);
    v.Bits("Options", o.Options, FeatOptionNames);
    v.Str("ParameterSource", o.ParameterSource);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void RaceMembers(V& v, TBaseRace& o) {
    const TBaseRace& f = Fresh().Race;
    CommonHead(v, o, f, true);
    v.Str("FavoredClass", o.FavoredClass);
    v.Enum("Size", o.Size, SizeNames, f.Size, true);
    v.Records(
        "RaceAbilities", o.RaceAbilities,
        [&] {
            TRaceAbility* ability = o.NewAbility();
            o.RaceAbilities.Add(ability);
            return ability;
        },
        [&](auto& sub, TRaceAbility& ability) {
            CommonHead(sub, ability, Fresh().RaceAbility, false);
            CommonTail(sub, ability);
        });
    v.Bits("RaceFlags", o.RaceFlags, RaceFlagNames);
    v.Int("LevelAdjustment", o.LevelAdjustment, f.LevelAdjustment);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void LevelMembers(V& v, TLevel& o, const TLevel& f) {
    CommonHead(v, o, f, false);
    v.Records(
        "ClassAbilities", o.ClassAbilities,
        [&] {
            TClassAbility* ability = o.NewAbility();
            o.ClassAbilities.Add(ability);
            return ability;
        },
        [&](auto& sub, TClassAbility& ability) {
            const TClassAbility& fa = Fresh().ClassAbility;
            CommonHead(sub, ability, fa, false);
            sub.Int("AbilityGroup", ability.AbilityGroup, fa.AbilityGroup);
            sub.Bool("Optional", ability.Optional, fa.Optional);
            CommonTail(sub, ability);
        });
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void ClassMembers(V& v, TBaseClass& o) {
    const TBaseClass& f = Fresh().Class;
    CommonHead(v, o, f, true);
    v.Names("CrossClassSkills", o.CrossClassSkills);
    v.Names("ClassSkills", o.ClassSkills);
    v.Bits("ProhibitedAlignments", o.ProhibitedAlignments, AlignmentNames);
    v.Bool("MaySpecialise", o.MaySpecialise, f.MaySpecialise);
    v.Bool("SelectDomains", o.SelectDomains, f.SelectDomains);
    v.Int("HitDie", o.HitDie, f.HitDie);
    v.Enum("CastingAbility", o.CastingAbility, AbilityNames, f.CastingAbility);
    v.Bool("AddCharismaToSaves", o.AddCharismaToSaves, f.AddCharismaToSaves);
    v.Bool("AddWisdomToAC", o.AddWisdomToAC, f.AddWisdomToAC);
    v.Bool("GainDomainBonusSpell", o.GainDomainBonusSpell, f.GainDomainBonusSpell);
    v.Int("GoldDice", o.GoldDice, f.GoldDice);
    v.Int("GoldDieSize", o.GoldDieSize, f.GoldDieSize);
    v.Int("GoldMultiplier", o.GoldMultiplier, f.GoldMultiplier);
    v.Int("MonkUnarmedDamage", o.MonkUnarmedDamage, f.MonkUnarmedDamage);
    v.Int("MonkFastMovement", o.MonkFastMovement, f.MonkFastMovement);
    v.Int("AllClassSpells", o.AllClassSpells, f.AllClassSpells);
    v.Int("MaxClassLevels", o.MaxClassLevels, f.MaxClassLevels);
    v.Bool("DivineCaster", o.DivineCaster, f.DivineCaster);
    v.Enum("ParentCasting", o.ParentCasting, ParentCastingNames, f.ParentCasting);
    v.Bool("SpareFlag", o.SpareFlag, f.SpareFlag);
    v.Str("AllowedRaces", o.AllowedRaces);
    v.Strings("PrestigeScript", o.PrestigeScript);
    v.Fixed("Levels", TBaseClass::LevelCount,
            [&](auto& sub, int32_t i) { LevelMembers(sub, o.Levels(i + 1), f.Levels(i + 1)); });
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void SpellMembers(V& v, TBaseSpell& o) {
    const TBaseSpell& f = Fresh().Spell;
    CommonHead(v, o, f, true);
    v.Str("School", o.School);
    v.Records(
        "SpellLevels", o.SpellLevels, [&] { return o.SpellLevels.Add(); },
        [&](auto& sub, TSpellLevel& level) {
            sub.Ref("BaseClass", level.BaseClass, false);
            sub.Str("Domain", level.Domain);
            sub.Int("Level", level.Level, 0, true);
        });
    v.Enum("SaveType", o.SaveType, SaveTypeNames, f.SaveType, true);
    v.Enum("SaveEffect", o.SaveEffect, SaveEffectNames, f.SaveEffect, true);
    v.Bits("SaveFlags", o.SaveFlags, SpellFlagNames);
    v.Enum("SpellResistance", o.SpellResistance, SpellResistanceNames, f.SpellResistance, true);
    v.Bits("SpellResistanceFlags", o.SpellResistanceFlags, SpellFlagNames);
    v.Int("SpellSpare", o.SpellSpare, f.SpellSpare);
    v.Bits("Components", o.Components, ComponentNames);
    v.Str("Range", o.Range);
    v.Str("CastTime", o.CastTime);
    v.Str("Area", o.Area);
    v.Str("Duration", o.Duration);
    v.Str("Target", o.Target);
    v.Str("Effect", o.Effect);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void DomainMembers(V& v, TDomain& o) {
    CommonHead(v, o, Fresh().Domain, true);
    v.Object("Affects", [&](auto& sub) {
        const TAffected& f = Fresh().Affected;
        CommonHead(sub, *o.Affects, f, false);
        AffectedMembers(sub, *o.Affects, f);
        CommonTail(sub, *o.Affects);
    });
    CommonTail(v, o);
}

template <class V> void WeaponMembers(V& v, TWeapon& o) {
    const TWeapon& f = Fresh().Weapon;
    CommonHead(v, o, f, true);
    v.Enum("Category", o.Category, CategoryNames, f.Category, true);
    v.Enum("RangeKind", o.RangeKind, RangeKindNames, f.RangeKind, true);
    v.Enum("WeaponSize", o.WeaponSize, WeaponSizeNames, f.WeaponSize, true);
    v.Str("MartialForRace", o.MartialForRace);
    CommonTail(v, o);
}

template <class V> void ItemMembers(V& v, TDNDItem& o) {
    const TDNDItem& f = Fresh().Item;
    CommonHead(v, o, f, true);
    v.Object("Price", [&](auto& sub) {
        sub.Int("Platinum", o.Price.Platinum, 0);
        sub.Int("Gold", o.Price.Gold, 0);
        sub.Int("Silver", o.Price.Silver, 0);
        sub.Int("Copper", o.Price.Copper, 0);
    });
    v.Int("Weight", o.Weight, f.Weight);
    v.Enum("ItemType", o.ItemType, ItemTypeNames, f.ItemType, true);
    v.Enum("ItemSize", o.ItemSize, SizeNames, f.ItemSize, true);
    v.Int("WearLocation", o.WearLocation, f.WearLocation);
    v.Str("WeaponProficiency", o.WeaponProficiency);
    // The materials bit is the file's own: set whenever an item is written.
    v.Bits("Flags", o.Flags, ItemFlagNames, TDNDItem::HasMaterials);
    v.Int("DamageDice", o.DamageDice, f.DamageDice);
    v.Int("DamageDie", o.DamageDie, f.DamageDie);
    v.Int("CritMultiplier", o.CritMultiplier, f.CritMultiplier);
    v.Int("SecondaryDamageDice", o.SecondaryDamageDice, f.SecondaryDamageDice);
    v.Int("SecondaryDamageDie", o.SecondaryDamageDie, f.SecondaryDamageDie);
    v.Int("SecondaryCritMultiplier", o.SecondaryCritMultiplier, f.SecondaryCritMultiplier);
    v.Int("CriticalRange", o.CriticalRange, f.CriticalRange);
    v.Int("RangeIncrement", o.RangeIncrement, f.RangeIncrement);
    v.Str("ArmorFeat", o.ArmorFeat);
    v.Int("MaxDexBonus", o.MaxDexBonus, f.MaxDexBonus);
    v.Int("CheckPenalty", o.CheckPenalty, f.CheckPenalty);
    v.Int("ArcaneSpellFailure", o.ArcaneSpellFailure, f.ArcaneSpellFailure);
    v.Int("SpeedPenalty30", o.SpeedPenalty30, f.SpeedPenalty30);
    v.Int("SpeedPenalty20", o.SpeedPenalty20, f.SpeedPenalty20);
    // A weapon shows what it is made of, a double weapon both ends, even when that is "None".
    v.Enum("Material", o.Material, MaterialNames, f.Material, o.ItemType == 0);
    v.Enum("MaterialOtherSide", o.MaterialOtherSide, MaterialNames, f.MaterialOtherSide,
           o.SecondaryDamageDice != 0);
    v.Int("MaxCompositeBonus", o.MaxCompositeBonus, f.MaxCompositeBonus);
    v.Enum("Enchantment", o.Enchantment, EnchantmentNames, f.Enchantment);
    AffectedMembers(v, o, f);
    CommonTail(v, o);
}

template <class V> void CampaignMembers(V& v, TWorld& w) {
    v.Str("CampaignName", w.CampaignName, true);
    v.Str("Author", w.Author, true);
    v.Str("Email", w.Email, true);
    v.Str("Url", w.Url, true);
    v.Strings("ResourceGroups", w.ResourceGroups, true);
    v.Int("CurrentGroup", w.CurrentGroup, 0, true);
}

// ---- Layout: one member per line in an entry; a value on one line when it fits in 100 columns

void Inline(std::string& out, const TNode& node) {
    if (node.Kind == TNode::TKind::Scalar) {
        out += node.Text;
        return;
    }
    const bool object = node.Kind == TNode::TKind::Object;
    out += object ? '{' : '[';
    for (size_t i = 0; i < node.Items.size(); ++i) {
        if (i) out += ", ";
        if (object) {
            out += '"';
            out += node.Keys[i];
            out += "\": ";
        }
        Inline(out, node.Items[i]);
    }
    out += object ? '}' : ']';
}

void Dump(std::string& out, const TNode& node, size_t indent) {
    if (node.Kind == TNode::TKind::Scalar || node.Width + indent <= 100) {
        Inline(out, node);
        return;
    }
    const bool object = node.Kind == TNode::TKind::Object;
    const std::string pad(indent + 2, ' ');
    out += object ? "{\n" : "[\n";
    for (size_t i = 0; i < node.Items.size(); ++i) {
        if (i) out += ",\n";
        out += pad;
        if (object) {
            out += '"';
            out += node.Keys[i];
            out += "\": ";
        }
        Dump(out, node.Items[i], indent + 2);
    }
    out += '\n';
    out.append(indent, ' ');
    out += object ? '}' : ']';
}

void DumpMembers(std::string& out, const TNode& entry, size_t indent) {
    for (size_t i = 0; i < entry.Items.size(); ++i) {
        if (i) out += ",\n";
        out.append(indent, ' ');
        out += '"';
        out += entry.Keys[i];
        out += "\": ";
        Dump(out, entry.Items[i], indent);
    }
}

template <class T, class Members> std::string ListFile(const TPrimalDNDList<T>& list, Members members) {
    if (list.IsEmpty()) return "[]\n";
    std::string out = "[\n";
    bool first = true;
    for (T* object : list) {
        TWriter w;
        members(w, *object);
        if (!first) out += ",\n";
        first = false;
        out += "  {\n";
        DumpMembers(out, w.Out, 4);
        out += "\n  }";
    }
    out += "\n]\n";
    return out;
}

// ---- Import of one list: pass 1 makes the objects, so that references can point anywhere

struct TListFile {
    std::string File;
    json Entries; // the entries whose objects were made, in order
    std::vector<TPrimalDNDObject*> Objects;
    std::vector<size_t> Index; // of each entry in the file
};

template <class T> T* MakeObject(TWorld& world) {
    if constexpr (std::is_same_v<T, TDNDItem>) {
        return new T(); // the item list owns its items
    } else {
        return world.Adopt(std::make_unique<T>());
    }
}

// Parses every file; the largest files go to a second thread, which halves the time of a large
// campaign on two cores. Errors come in the order of the file names.
struct TParsed {
    json Value;
    std::string Error; // empty when parsed
    bool Present = false;
};

void ParseInto(const std::string& text, TParsed& parsed) {
    parsed.Present = true;
    try {
        parsed.Value = json::parse(text);
    } catch (const json::exception& e) { // a syntax error, or a number beyond a double (1e999)
        std::string what = e.what();
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
        parsed.Error = "not valid JSON: " + what;
    } catch (const std::exception& e) { // nothing may escape the parsing thread
        parsed.Error = std::string("cannot be read: ") + e.what();
    }
}

std::map<std::string, TParsed> ParseAll(const TCampaignTextFiles& files) {
    std::map<std::string, TParsed> parsed;
    std::vector<std::pair<const std::string*, TParsed*>> jobs;
    for (const auto& [name, text] : files)
        jobs.emplace_back(&text, &parsed[name]);
    std::sort(jobs.begin(), jobs.end(),
              [](const auto& a, const auto& b) { return a.first->size() > b.first->size(); });
    std::vector<std::pair<const std::string*, TParsed*>> mine, theirs;
    size_t myBytes = 0, theirBytes = 0;
    for (const auto& job : jobs) {
        const bool toMe = myBytes <= theirBytes;
        (toMe ? mine : theirs).push_back(job);
        (toMe ? myBytes : theirBytes) += job.first->size();
    }
    auto run = [](const std::vector<std::pair<const std::string*, TParsed*>>& list) {
        for (const auto& [text, out] : list)
            ParseInto(*text, *out);
    };
    if (theirs.empty() || myBytes + theirBytes < 256 * 1024) {
        run(jobs);
        return parsed;
    }
    std::thread other(run, std::cref(theirs));
    run(mine);
    other.join();
    return parsed;
}

std::vector<TCampaignTextError> ImportFiles(const TCampaignTextFiles& files, TWorld& world,
                                            bool allowDangling) {
    std::vector<TCampaignTextError> errors;
    std::map<std::string, TParsed> parsedFiles = ParseAll(files);
    auto parse = [&](const std::string& file, json& out) {
        auto it = parsedFiles.find(file);
        if (it == parsedFiles.end()) return false;
        if (!it->second.Error.empty()) {
            errors.push_back({file, "", it->second.Error});
            return false;
        }
        out = std::move(it->second.Value);
        return true;
    };

    json campaign;
    if (parse("campaign.json", campaign)) {
        TImport import{world, allowDangling, errors, "campaign.json"};
        if (!campaign.is_object()) {
            import.Error("", "expected an object");
        } else {
            TReader r(import, campaign, TPath{nullptr, nullptr, 0, true});
            CampaignMembers(r, world);
            r.CheckKeys();
        }
    }

    std::vector<TListFile> lists;
    // Pass 1: every entry's object, named, in its list; duplicates and entries without a name fail.
    auto pass1 = [&]<class T>(const char* file, TPrimalDNDList<T>& list, bool uniqueNames) {
        TListFile lf;
        lf.File = file;
        json entries;
        if (parse(file, entries)) {
            TImport import{world, allowDangling, errors, file};
            if (!entries.is_array()) {
                import.Error("", "expected a list of entries");
            } else {
                std::unordered_map<std::string, size_t> seen;
                for (size_t i = 0; i < entries.size(); ++i) {
                    json& entry = entries[i];
                    const std::string at = "/" + std::to_string(i);
                    if (!entry.is_object()) {
                        import.Error(at, "expected an object");
                        continue;
                    }
                    auto name = entry.find("Name");
                    if (name == entry.end()) {
                        import.Error(at, "missing Name");
                        continue;
                    }
                    std::string ansi, problem;
                    if (!name->is_string()) {
                        import.Error(at + "/Name", "expected a string");
                        continue;
                    }
                    if (!Utf8ToAnsiExact(name->get_ref<const std::string&>(), ansi, problem)) {
                        import.Error(at + "/Name", problem);
                        continue;
                    }
                    if (uniqueNames) {
                        auto [first, fresh] = seen.emplace(ansi, i);
                        if (!fresh) {
                            import.Error(at + "/Name", "duplicate name \"" + name->get<std::string>() +
                                                           "\" (first at /" + std::to_string(first->second) +
                                                           ")");
                            continue;
                        }
                    }
                    T* object = MakeObject<T>(world);
                    object->SetName(ansi);
                    object->Group = world.CurrentGroup;
                    list.Add(object);
                    lf.Objects.push_back(object);
                    lf.Index.push_back(i);
                    lf.Entries.push_back(std::move(entry));
                }
            }
        }
        lists.push_back(std::move(lf));
    };
    pass1.operator()<TLanguage>("languages.json", world.Languages, true);
    pass1.operator()<TBaseSkill>("skills.json", world.Skills, true);
    pass1.operator()<TBaseFeat>("feats.json", world.Feats, true);
    pass1.operator()<TBaseRace>("races.json", world.Races, true);
    pass1.operator()<TBaseClass>("classes.json", world.Classes, true);
    pass1.operator()<TBaseSpell>("spells.json", world.Spells, true);
    pass1.operator()<TDomain>("domains.json", world.Domains, true);
    pass1.operator()<TWeapon>("weapons.json", world.Weapons, true);
    // Items are never looked up by name: two may share one.
    pass1.operator()<TDNDItem>("items.json", world.Items, false);

    // Pass 2: the members.
    auto pass2 = [&]<class T>(TListFile& lf, auto members) {
        TImport import{world, allowDangling, errors, lf.File};
        for (size_t i = 0; i < lf.Objects.size(); ++i) {
            const TPath file{nullptr, nullptr, 0, true};
            TReader r(import, lf.Entries[i], file.Element(lf.Index[i]));
            members(r, *static_cast<T*>(lf.Objects[i]));
            r.CheckKeys();
        }
    };
    auto run = [&]<class T>(size_t index, auto members) {
        pass2.template operator()<T>(lists[index], members);
    };
    run.operator()<TLanguage>(0, [](auto& r, TLanguage& o) { LanguageMembers(r, o); });
    run.operator()<TBaseSkill>(1, [](auto& r, TBaseSkill& o) { SkillMembers(r, o); });
    run.operator()<TBaseFeat>(2, [](auto& r, TBaseFeat& o) { FeatMembers(r, o); });
    run.operator()<TBaseRace>(3, [](auto& r, TBaseRace& o) { RaceMembers(r, o); });
    run.operator()<TBaseClass>(4, [](auto& r, TBaseClass& o) { ClassMembers(r, o); });
    run.operator()<TBaseSpell>(5, [](auto& r, TBaseSpell& o) { SpellMembers(r, o); });
    run.operator()<TDomain>(6, [](auto& r, TDomain& o) { DomainMembers(r, o); });
    run.operator()<TWeapon>(7, [](auto& r, TWeapon& o) { WeaponMembers(r, o); });
    run.operator()<TDNDItem>(8, [](auto& r, TDNDItem& o) { ItemMembers(r, o); });
    return errors;
}

} // namespace

TCampaignTextFiles ExportCampaignText(const TWorld& constWorld) {
    // The member lists serve reading too, so they take objects they could change; writing never does.
    TWorld& world = const_cast<TWorld&>(constWorld);
    TCampaignTextFiles files;
    {
        TWriter w;
        CampaignMembers(w, world);
        std::string out = "{\n";
        DumpMembers(out, w.Out, 2);
        out += "\n}\n";
        files["campaign.json"] = std::move(out);
    }
    files["languages.json"] = ListFile(world.Languages, [](auto& w, TLanguage& o) { LanguageMembers(w, o); });
    files["skills.json"] = ListFile(world.Skills, [](auto& w, TBaseSkill& o) { SkillMembers(w, o); });
    files["feats.json"] = ListFile(world.Feats, [](auto& w, TBaseFeat& o) { FeatMembers(w, o); });
    files["races.json"] = ListFile(world.Races, [](auto& w, TBaseRace& o) { RaceMembers(w, o); });
    files["classes.json"] = ListFile(world.Classes, [](auto& w, TBaseClass& o) { ClassMembers(w, o); });
    files["spells.json"] = ListFile(world.Spells, [](auto& w, TBaseSpell& o) { SpellMembers(w, o); });
    files["domains.json"] = ListFile(world.Domains, [](auto& w, TDomain& o) { DomainMembers(w, o); });
    files["weapons.json"] = ListFile(world.Weapons, [](auto& w, TWeapon& o) { WeaponMembers(w, o); });
    files["items.json"] = ListFile(world.Items, [](auto& w, TDNDItem& o) { ItemMembers(w, o); });
    return files;
}

void WriteCampaignText(const TWorld& world, const fs::path& folder) {
    const TCampaignTextFiles files = ExportCampaignText(world);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw std::runtime_error(folder.string() + ": cannot make the folder: " + ec.message());
    for (const auto& [name, text] : files) {
        const fs::path target = folder / name;
        const fs::path temporary = folder / (name + ".tmp");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.flush();
            if (!out) {
                fs::remove(temporary, ec);
                throw std::runtime_error(target.string() + ": cannot write the file");
            }
        }
        fs::rename(temporary, target, ec);
        if (ec) {
            fs::remove(temporary, ec);
            throw std::runtime_error(target.string() + ": cannot write the file: " + ec.message());
        }
    }
}

std::vector<TCampaignTextError> ImportCampaignText(const TCampaignTextFiles& files, TWorld& world,
                                                   bool allowDangling) {
    return ImportFiles(files, world, allowDangling);
}

std::vector<TCampaignTextError> ReadCampaignText(const fs::path& folder, TWorld& world, bool allowDangling) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return {{folder.string(), "", "no such folder"}};
    std::vector<TCampaignTextError> errors;
    TCampaignTextFiles files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".json") continue;
        if (std::none_of(std::begin(CampaignTextFileNames), std::end(CampaignTextFileNames),
                         [&](const char* known) { return name == known; })) {
            errors.push_back({name, "", "not a campaign file (a misspelt name?)"});
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in && !in.eof()) {
            errors.push_back({name, "", "cannot read the file"});
            continue;
        }
        files[name] = std::move(text);
    }
    if (ec) return {{folder.string(), "", "cannot read the folder: " + ec.message()}};
    std::vector<TCampaignTextError> more = ImportFiles(files, world, allowDangling);
    errors.insert(errors.end(), more.begin(), more.end());
    return errors;
}
