/*
 * Keeps a language list free of repeats when entries or whole lists are added, and stores it
 * through shared name-list helpers, with a resolver turning each name read into a language.
 */
#include "model/Languages.h"

#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

void TLanguageList::AddUnique(TLanguage* language) {
    if (!Contains(language)) Add(language);
}

void TLanguageList::AddAll(const TLanguageList& list) {
    // Adding a list to itself changes nothing, since every entry is already contained, so the loop
    // does not grow what it walks.
    for (TLanguage* language : list) AddUnique(language);
}

void TLanguageList::SaveToStream(TDNDStream& s, bool full) const { WriteNameList(s, *this, full); }

void TLanguageList::LoadFromStream(TDNDStream& s, bool full) {
    ReadNameList(s, *this, full, [](IReferenceResolver& r, const std::string& n) { return r.FindOrCreateLanguage(n); });
}

