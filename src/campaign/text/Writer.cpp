/*
 * Turns campaign members into JSON text in two steps. The TWriter methods compare a value with its
 * default and add what has to be written to the tree in Out, converting code page text to UTF-8 as
 * they go, while each node adds up the width of its one-line form. DumpMembers then walks a
 * finished entry and uses that width to choose between one line and an indented block. The second
 * step copies keys and scalar texts as they stand, so escaping has to happen when a node is made.
 */
#include "campaign/text/Writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "model/Feats.h"

namespace CampaignText {

void AppendString(std::string& out, const std::string& text) {
    out += '"';
    size_t plain = 0; // start of the run of characters that need no escape
    for (size_t i = 0; i < text.size(); ++i) {
        // Unsigned, so that the bytes of a UTF-8 sequence (0x80 and up) are not taken for control
        // characters where char is signed; they pass through unescaped.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Writes the pending run and starts the next one after this character, so everything
        // before plain is already out: for a"b the a is written here, then the escape, and the b
        // by the append after the loop.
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

// Counts the bytes that do not continue a UTF-8 sequence (10xxxxxx), so é, two bytes long, adds
// one to a line's width.
size_t CodePoints(const std::string& text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TNode TNode::Double(double value) { return Scalar(nlohmann::ordered_json(value).dump()); }

void TWriter::Int(const char* key, const int32_t& value, int32_t def, bool always) {
    if (always || value != def) Out.Add(key, TNode::Int(value));
}

void TWriter::Double(const char* key, const double& value, double def) {
    // -0.0 compares equal to 0.0, so the signs are compared too; otherwise a negative zero would
    // be left out as if it were the default.
    if (value != def || std::signbit(value) != std::signbit(def)) Out.Add(key, TNode::Double(value));
}

void TWriter::Bool(const char* key, const bool& value, bool def) {
    if (value != def) Out.Add(key, TNode::Bool(value));
}

void TWriter::Str(const char* key, const std::string& value, bool always) {
    if (always || !value.empty()) Out.Add(key, TNode::String(AnsiToUtf8(value)));
}

void TWriter::Name(TPrimalDNDObject& object, bool always) { Str("Name", object.StoredName(), always); }

void TWriter::Enum(const char* key, const int32_t& value, const TNames& names, int32_t def, bool always) {
    if (!always && value == def) return;
    // A number the table has no name for is written as a number rather than dropped: with 3 names,
    // 2 gives the third name and 3 stays 3.
    if (value >= 0 && value < names.Count)
        Out.Add(key, TNode::String(names.Names[value]));
    else
        Out.Add(key, TNode::Int(value));
}

void TWriter::Bits(const char* key, const int32_t& value, const TNames& names, int32_t hidden) {
    TNode list = TNode::Array();
    // With value 5 and hidden 1 only bit 2 is left; when no bit is left the key is omitted.
    const auto bits = static_cast<uint32_t>(value & ~hidden);
    for (int32_t bit = 0; bit < 32; ++bit)
        if (bits & (1u << bit)) list.Push(TNode::String(BitName(bit, names)));
    if (!list.Empty()) Out.Add(key, std::move(list));
}

void TWriter::Strings(const char* key, const std::vector<std::string>& values, bool always) {
    if (values.empty() && !always) return;
    TNode list = TNode::Array();
    for (const std::string& v : values)
        list.Push(TNode::String(AnsiToUtf8(v)));
    Out.Add(key, std::move(list));
}

void TWriter::Feats(const char* key, const TBaseFeatList& list) {
    if (list.IsEmpty()) return;
    TNode entries = TNode::Array();
    for (int32_t i = 0; i < list.Count(); ++i) {
        TNode name = TNode::String(AnsiToUtf8(list[i]->GetName()));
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

namespace {

// The separators written here must match what Add and Push count into Width, or the line limit in
// Dump is measured wrongly.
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
    // At indent 4 a value of width 96 stays on one line and one of 97 becomes a block; a scalar is
    // never split.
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

} // namespace

// Writes neither the enclosing braces nor a final line break, which are the caller's; entry must
// be an object, since each item is written with its key.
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

} // namespace CampaignText
