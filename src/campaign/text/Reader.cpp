/*
 * Moves the members of one JSON object into program values, checking kind and range on the way.
 * Each member method looks its key up through Get, which also notes that the key was asked for;
 * CheckKeys must come last, since it reports what nobody asked for. An absent member leaves its
 * target alone, and a bad value is recorded as an error while reading goes on, so one pass can
 * gather many problems. Lists replace the old contents and drop their bad elements.
 */
#include "campaign/text/Reader.h"

#include <algorithm>
#include <limits>

#include "persistence/CodePage.h"
#include "persistence/DNDStream.h"

namespace CampaignText {

namespace {

// Escapes a key for use in a JSON pointer, where "/" separates the parts: "a/b~c" becomes
// "a~1b~0c". A single pass keeps the "~" it writes from being escaped again.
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

} // namespace

void TReader::CheckKeys() {
    // Equal counts mean that every key was asked for, so the search is skipped. This holds only
    // while no key is asked for twice, as Get would count it twice.
    if (FFound == FIn.size()) return;
    for (auto it = FIn.begin(); it != FIn.end(); ++it) {
        const std::string& key = it.key();
        if (std::none_of(FAsked.begin(), FAsked.begin() + static_cast<std::ptrdiff_t>(FAskedCount),
                         [&](const char* k) { return key == k; }))
            FImport.Error(FPath.Text() + "/" + EscapePointer(key), "unknown key");
    }
}

void TReader::Int(const char* key, int32_t& value, int32_t /*def*/, bool /*always*/) {
    if (const json* v = Get(key)) ToInt(*v, FPath.Member(key), value);
}

template <class T>
void TReader::Plain(const char* key, T& value, bool (json::*is)() const noexcept, const char* expected) {
    const json* v = Get(key);
    if (!v) return;
    if ((v->*is)())
        value = v->get<T>();
    else
        Error(FPath.Member(key), expected);
}

void TReader::Double(const char* key, double& value, double /*def*/) {
    Plain(key, value, &json::is_number, "expected a number");
}

void TReader::IntRangeDouble(const char* key, double& value, double /*def*/) {
    // JSON holds no infinity or NaN: the parser refuses a number beyond a double.
    double read = value;
    Plain(key, read, &json::is_number, "expected a number");
    // When the member is absent or not a number, read still holds the old value, and that is what
    // gets tested here.
    if (!InIntRange(read))
        return Error(FPath.Member(key), "out of range: " + json(read).dump() + " is beyond a 32-bit integer");
    value = read;
}

void TReader::Bool(const char* key, bool& value, bool /*def*/) {
    Plain(key, value, &json::is_boolean, "expected true or false");
}

void TReader::Str(const char* key, std::string& value, bool /*always*/) {
    if (const json* v = Get(key)) ToText(*v, FPath.Member(key), value);
}

void TReader::Name(TPrimalDNDObject& object, bool /*always*/) {
    std::string name = object.StoredName();
    if (const json* v = Get("Name"); v && ToText(*v, FPath.Member("Name"), name)) object.SetName(name);
}

// Accepts a name or its number: with SaveTypeNames both "Ref" and 2 give 2. Names must match
// exactly, while a number is checked only for fitting 32 bits, so one beyond the table is kept.
void TReader::Enum(const char* key, int32_t& value, const TNames& names, int32_t /*def*/, bool /*always*/) {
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

void TReader::Bits(const char* key, int32_t& value, const TNames& names, int32_t /*hidden*/) {
    // Element paths point back to this one, so it needs a variable that lives through the loop.
    const TPath at = FPath.Member(key);
    const json* v = List(key, at, "expected a list of flag names");
    if (!v) return;
    uint32_t bits = 0;
    for (size_t i = 0; i < v->size(); ++i) {
        const json& flag = (*v)[i];
        if (!flag.is_string()) {
            Error(at.Element(i), "expected a flag name");
            continue;
        }
        int32_t bit = -1;
        // Trying all 32 bits through BitName also accepts names such as "Bit14". With
        // ItemFlagNames, "Shield" and "Light" are bits 5 and 9, giving 32 + 512 = 544.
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

void TReader::Strings(const char* key, std::vector<std::string>& values, bool /*always*/) {
    const TPath at = FPath.Member(key);
    const json* v = List(key, at, "expected a list of strings");
    if (!v) return;
    values.clear();
    for (size_t i = 0; i < v->size(); ++i) {
        std::string text;
        // A refused string leaves no gap, so later ones move down a place.
        if (ToText((*v)[i], at.Element(i), text)) values.push_back(std::move(text));
    }
}

void TReader::Feats(const char* key, TBaseFeatList& list) {
    const TPath at = FPath.Member(key);
    const json* v = List(key, at, "expected a list of feat entries");
    if (!v) return;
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
        // This reader is made by hand rather than by Record, so it must check its own keys, after
        // both members were asked for.
        sub.CheckKeys();
        // A missing or unknown name has already been recorded, and the entry is left out. Without
        // an EntryValue the number set is 0.
        if (feat) list.SetEntryValue(list.AddFeat(feat), number);
    }
}

const json* TReader::Get(const char* key) {
    // Only the pointer is kept, so the key's text must last until CheckKeys. A JSON null counts as
    // found and then fails the caller's kind check.
    if (FAskedCount < MaxKeys) FAsked[FAskedCount++] = key;
    auto it = FIn.find(key);
    if (it == FIn.end()) return nullptr;
    ++FFound;
    return &*it;
}

std::string TReader::Choices(const TNames& names) {
    std::string text;
    for (int32_t i = 0; i < names.Count; ++i)
        text += (i ? ", \"" : "\"") + std::string(names.Names[i]) + "\"";
    return text;
}

bool TReader::CheckSize(const json& v, const TPath& at, int32_t n) {
    if (v.size() <= static_cast<size_t>(n)) return true;
    Error(at, "out of range: at most " + std::to_string(n) + " entries, not " + std::to_string(v.size()));
    return false;
}

bool TReader::ToInt(const json& v, const TPath& at, int32_t& out) {
    if (!v.is_number_integer()) {
        Error(at, "expected an integer");
        return false;
    }
    // Unsigned values are compared as unsigned first: 18446744073709551615 read as int64_t would
    // turn into -1 and pass. A number written 2.0 never gets here, as it is not an integer in JSON
    // terms.
    const bool fits = v.is_number_unsigned()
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

bool TReader::ToText(const json& v, const TPath& at, std::string& out) {
    if (!v.is_string()) {
        Error(at, "expected a string");
        return false;
    }
    std::string problem;
    // The converter's own explanation becomes the reason of the recorded error.
    if (!Utf8ToAnsiExact(v.get_ref<const std::string&>(), out, problem)) {
        Error(at, problem);
        return false;
    }
    return true;
}

} // namespace CampaignText
