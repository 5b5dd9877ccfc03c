/*
 * Holds each control's text twice, as loaded and as it stands now, and derives the edited state by
 * comparing them. Define adds a control, SetText changes the current text, and MarkStored makes
 * that text the new basis for comparison.
 */
#include "campaign/editor/Form.h"

void TForm::Define(std::string control, std::string loaded) {
    // Copied before `loaded` is moved away below.
    std::string current = loaded;
    FValues.push_back({std::move(control), std::move(loaded), std::move(current)});
}

const TForm::TValue* TForm::Find(std::string_view control) const {
    // Searches in definition order, so the first of two equal names wins.
    for (const TValue& value : FValues)
        if (value.Control == control) return &value;
    return nullptr;
}

const std::string& TForm::Text(std::string_view control) const { return Get(*this, control).Current; }

void TForm::SetText(std::string_view control, std::string text) {
    Get(*this, control).Current = std::move(text);
}

bool TForm::Edited(std::string_view control) const {
    const TValue& value = Get(*this, control);
    // Typing the loaded text back makes the control unedited again.
    return value.Current != value.Loaded;
}

void TForm::MarkStored(std::string_view control) {
    TValue& value = Get(*this, control);
    value.Loaded = value.Current;
}

bool TForm::AnyEdited() const {
    for (const TValue& value : FValues)
        if (value.Current != value.Loaded) return true;
    return false;
}

std::vector<std::string> TForm::Controls() const {
    std::vector<std::string> names;
    names.reserve(FValues.size());
    for (const TValue& value : FValues)
        names.push_back(value.Control);
    return names;
}

std::string IndexedControl(const std::string& control, int32_t index) {
    return control + "[" + std::to_string(index) + "]";
}

std::string CellControl(const std::string& grid, int32_t column, int32_t row) {
    // Column comes first, unlike TTextGrid::Cell: column 2, row 1 of "AttackRoll" is
    // "AttackRoll[2,1]".
    return grid + "[" + std::to_string(column) + "," + std::to_string(row) + "]";
}
