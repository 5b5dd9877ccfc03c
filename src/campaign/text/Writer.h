#pragma once

// Export: members become a light tree of JSON values, defaults left out, then text laid out for
// people who read and diff it.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "campaign/text/Names.h"
#include "model/Lists.h"
#include "persistence/CodePage.h"
#include "persistence/DNDList.h"
#include "persistence/DNDObject.h"

namespace CampaignText {

// JSON text as Python's json.dumps writes it, which the core rules conversion scripts use too.
void AppendString(std::string& out, const std::string& text);
size_t CodePoints(const std::string& text);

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
    static TNode Double(double value);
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

// The member lists' visitor for export: compares each member with its default (`def`) and adds
// what differs, or what is `always` written.
class TWriter {
public:
    TNode Out;

    void Int(const char* key, const int32_t& value, int32_t def, bool always = false);
    template <class Set> void IntAt(const char* key, int32_t value, int32_t def, Set&&) {
        if (value != def) Out.Add(key, TNode::Int(value));
    }
    void Double(const char* key, const double& value, double def);
    void IntRangeDouble(const char* key, const double& value, double def) { Double(key, value, def); }
    void Bool(const char* key, const bool& value, bool def);
    void Str(const char* key, const std::string& value, bool always = false);
    void Name(TPrimalDNDObject& object, bool always);
    void Enum(const char* key, const int32_t& value, const TNames& names, int32_t def, bool always = false);
    void Bits(const char* key, const int32_t& value, const TNames& names, int32_t hidden = 0);
    void Strings(const char* key, const std::vector<std::string>& values, bool always = false);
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
            names.Push(TNode::String(AnsiToUtf8(object->GetName())));
        Out.Add(key, std::move(names));
    }
    // A feat entry is the feat's name, or an object when its number is not 0.
    void Feats(const char* key, const TBaseFeatList& list);
    template <class T> void Ref(const char* key, T* const& object, bool /*required*/) {
        if (object) Out.Add(key, TNode::String(AnsiToUtf8(object->GetName())));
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

// Layout: one member per line in an entry; a value on one line when it fits in 100 columns.
void DumpMembers(std::string& out, const TNode& entry, size_t indent);

// A list file: an array of entries, each laid out by `members`.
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

} // namespace CampaignText
