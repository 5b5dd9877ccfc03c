#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/editor/EditorText.h"

// What an editor window shows, as one text per control, beside what loading put there. The window
// fills its controls from the form and hands each edit the user makes back to it (from signals that
// only user actions fire); on close the form stores only the controls that were edited. A value a
// control cannot show (a combo position outside its entries, flag bits without a box, special
// entries with a line break) is therefore never lost by opening and closing a window.
//
// Values: text fields hold their text, check boxes "1" or "0", choices their position as a number.
class TForm {
public:
    // Starts a value as loaded (and unedited).
    void Define(std::string control, std::string loaded);
    void Clear() { FValues.clear(); }

    bool Has(std::string_view control) const { return Find(control) != nullptr; }
    // The value of a control; an unknown control throws std::out_of_range.
    const std::string& Text(std::string_view control) const;
    void SetText(std::string_view control, std::string text);
    bool Checked(std::string_view control) const { return Text(control) == "1"; }
    void SetChecked(std::string_view control, bool checked) { SetText(control, checked ? "1" : "0"); }
    // The position of a choice; -1 for nothing chosen.
    int32_t Position(std::string_view control) const { return TextToInt(Text(control), -1); }
    void SetPosition(std::string_view control, int32_t position) {
        SetText(control, std::to_string(position));
    }

    bool Edited(std::string_view control) const;
    // The control's value is now what the object holds (after a store in the middle of editing).
    void MarkStored(std::string_view control);
    bool AnyEdited() const;
    // The control names, in store order.
    std::vector<std::string> Controls() const;

private:
    struct TValue {
        std::string Control, Loaded, Current;
    };
    const TValue* Find(std::string_view control) const;
    // The value of a control, const or not; throws std::out_of_range for an unknown control.
    template <class Self> static auto& Get(Self& self, std::string_view control) {
        for (auto& value : self.FValues)
            if (value.Control == control) return value;
        throw std::out_of_range("no control " + std::string(control) + " in the form");
    }

    std::vector<TValue> FValues;
};

// "CheckListBox1[3]": the name of entry 3 of a check list, or of a grid cell "AttackRoll[2,1]"
// (column 2, row 1).
std::string IndexedControl(const std::string& control, int32_t index);
std::string CellControl(const std::string& grid, int32_t column, int32_t row);

// One control of an object editor: how its value is read from the object and written back.
template <class Object> struct TFormField {
    using TLoad = std::function<std::string(const Object&)>;
    using TStore = std::function<void(Object&, const std::string&)>;
    TFormField() = default;
    TFormField(std::string control, TLoad load, TStore store, bool always = false, std::string label = {})
        : Control(std::move(control)), Load(std::move(load)), Store(std::move(store)), Always(always),
          Label(std::move(label)) {}

    std::string Control;
    TLoad Load;
    TStore Store;
    // Stored on every close, edited or not (a value the editor puts right whenever it is opened).
    bool Always = false;
    // What the window labels the value, where the table is all the window has to go by.
    std::string Label;
};

template <class Object> using TFormFields = std::vector<TFormField<Object>>;

// A form over one kind of object, driven by that kind's field table (in store order).
template <class Object> class TObjectForm : public TForm {
public:
    explicit TObjectForm(const TFormFields<Object>& fields) : FFields(fields) {}

    void Load(const Object& object) {
        Clear();
        for (const TFormField<Object>& field : FFields)
            Define(field.Control, field.Load(object));
    }
    // Stores the edited values in table order; a store that throws leaves those before it stored.
    // A window may store more than once (the class editor also stores on some clicks): what was
    // stored counts as unedited afterwards, so an edit undone later is stored again.
    void Store(Object& object) {
        for (const TFormField<Object>& field : FFields)
            if (field.Always || Edited(field.Control)) {
                field.Store(object, Text(field.Control));
                MarkStored(field.Control);
            }
    }
    const TFormFields<Object>& Fields() const { return FFields; }

private:
    const TFormFields<Object>& FFields;
};

// Field makers for the common cases. `get` and `set` are any callables on the object.
namespace formfield {

template <class Object, class Get, class Set>
TFormField<Object> Text(std::string control, Get get, Set set, std::string label = {}) {
    return {std::move(control), [get](const Object& o) { return std::string(get(o)); },
            [set](Object& o, const std::string& text) { set(o, text); }, false, std::move(label)};
}

// A text field on a plain string member.
template <class Object> TFormField<Object> Text(std::string control, std::string Object::*member) {
    return Text<Object>(
        std::move(control), [member](const Object& o) { return o.*member; },
        [member](Object& o, const std::string& text) { o.*member = text; });
}

// A number field: text that is not a whole number stores `fallback`.
template <class Object, class Get, class Set>
TFormField<Object> Number(std::string control, int32_t fallback, Get get, Set set, std::string label = {}) {
    return {std::move(control), [get](const Object& o) { return std::to_string(get(o)); },
            [set, fallback](Object& o, const std::string& text) { set(o, TextToInt(text, fallback)); }, false,
            std::move(label)};
}

// A number field on a plain member.
template <class Object>
TFormField<Object> Number(std::string control, int32_t Object::*member, int32_t fallback = 0) {
    return Number<Object>(
        std::move(control), fallback, [member](const Object& o) { return o.*member; },
        [member](Object& o, int32_t v) { o.*member = v; });
}

// A choice (combo box, radio group) whose position is a plain member.
template <class Object> TFormField<Object> Choice(std::string control, int32_t Object::*member) {
    return Number<Object>(std::move(control), member, -1);
}

// A check box on a boolean member.
template <class Object> TFormField<Object> Check(std::string control, bool Object::*member) {
    return {std::move(control), [member](const Object& o) { return std::string(o.*member ? "1" : "0"); },
            [member](Object& o, const std::string& text) { o.*member = text == "1"; }};
}

// A check box on one bit of a flag member: only that bit is set or cleared, the others stay.
template <class Object> TFormField<Object> Bit(std::string control, int32_t Object::*member, int32_t bit) {
    return {std::move(control),
            [member, bit](const Object& o) { return std::string(o.*member & bit ? "1" : "0"); },
            [member, bit](Object& o, const std::string& text) {
                o.*member = text == "1" ? o.*member | bit : o.*member & ~bit;
            }};
}

// The object's name and description.
template <class Object> TFormField<Object> Name(std::string control) {
    return Text<Object>(
        std::move(control), [](const Object& o) { return o.GetName(); },
        [](Object& o, const std::string& text) { o.SetName(text); });
}
template <class Object> TFormField<Object> Description(std::string control) {
    return Text<Object>(
        std::move(control), [](const Object& o) { return o.Description; },
        [](Object& o, const std::string& text) { o.SetDescription(text); });
}
// The icon chosen with the picker: ImageIndex, -1 for none.
template <class Object> TFormField<Object> Image(std::string control) {
    return Number<Object>(
        std::move(control), -1, [](const Object& o) { return o.ImageIndex; },
        [](Object& o, int32_t v) { o.ImageIndex = v; });
}

} // namespace formfield
