#pragma once

// The four ways lists are written to and read from a record stream.

#include <cstdint>
#include <string>

#include "persistence/DNDList.h"
#include "persistence/DNDStream.h"
#include "persistence/ReferenceResolver.h"

// Name list: count, then each entry's name; a full list follows each name with the entry's record.
template <class T> void WriteNameList(TDNDStream& stream, const TPrimalDNDList<T>& list, bool full) {
    stream.WriteInteger(list.Count());
    for (T* item : list) {
        stream.WriteObjectName(*item);
        if (full) item->SaveToStream(stream);
    }
}

// Reads the record of a full list's entry `name` into `object`, the entry's find-or-create result.
// A record that names another object is a broken file: it would rename a shared object behind the
// name lookups' back, and the campaign would no longer save to what it read.
template <class T> void ReadEntryRecord(TDNDStream& stream, T& object, const std::string& name) {
    const size_t at = stream.Position();
    object.LoadFromStream(stream);
    if (object.StoredName() != name)
        stream.FailAt(at, "the record of \"" + name + "\" names \"" + object.StoredName() + "\"");
}

// Reads a name list or full list. `lookup(resolver, name)` is the kind's find-or-create. A full
// list reads each record into the object found, so a placeholder made by an earlier reference is
// filled in place. The campaign's own list gets its objects from the lookup and appends nothing.
template <class T, class Lookup>
void ReadNameList(TDNDStream& stream, TPrimalDNDList<T>& list, bool full, Lookup lookup) {
    IReferenceResolver& resolver = stream.RequireResolver();
    list.Clear();
    const bool campaignList = resolver.IsCampaignList(&list);
    int32_t count = stream.ReadCount("list entries", 4);
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = stream.ReadString();
        T* object = lookup(resolver, name);
        if (full) ReadEntryRecord(stream, *object, name);
        if (!campaignList) list.Add(object);
    }
}

// Record list (owned entries, class and race abilities): count, then each entry's record with no
// name before it.
template <class T> void WriteOwnedList(TDNDStream& stream, const TPrimalDNDList<T>& list) {
    stream.WriteInteger(list.Count());
    for (T* item : list)
        item->SaveToStream(stream);
}

// Reads an owned list: clears it (freeing the entries) and, for each record, `make()` constructs a
// new entry that adds itself to the list; the record is then read into it.
template <class T, class Make> void ReadOwnedList(TDNDStream& stream, TOwnerList<T>& list, Make make) {
    list.Clear();
    int32_t count = stream.ReadCount("list entries", 4);
    for (int32_t i = 0; i < count; ++i) {
        T* entry = make();
        entry->LoadFromStream(stream);
    }
}

// Reads a record list into entries that `make` constructs (and decides who owns), such as the
// abilities of a class level or a race. An entry is listed only once its record was read completely.
template <class T, class Make>
void ReadMadeList(TDNDStream& stream, TPrimalDNDList<T>& list, const char* what, size_t minBytesPerEntry,
                  Make make) {
    int32_t count = stream.ReadCount(what, minBytesPerEntry);
    for (int32_t i = 0; i < count; ++i) {
        T* entry = make();
        entry->LoadFromStream(stream);
        list.Add(entry);
    }
}

// Item list: count, then each item's name and record. Reading always makes new items, never
// shared with the campaign's.
template <class T> void WriteItemList(TDNDStream& stream, const TPrimalDNDList<T>& list) {
    WriteNameList(stream, list, true);
}

template <class T> void ReadItemList(TDNDStream& stream, TOwnerList<T>& list) {
    list.Clear();
    int32_t count = stream.ReadCount("items", 8);
    for (int32_t i = 0; i < count; ++i) {
        T* item = new T();
        list.Add(item);
        item->SetName(stream.ReadString());
        item->LoadFromStream(stream);
    }
}
