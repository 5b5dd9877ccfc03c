/*
 * Saves and loads domain lists, either as names alone or, in full mode, with each domain's record
 * and its Affects.
 */
#include "model/Domains.h"

#include "persistence/DNDStream.h"
#include "persistence/ListPatterns.h"

void TDomainList::SaveToStream(TDNDStream& s, bool full) const {
    s.WriteInteger(FormatMarker);
    s.WriteInteger(Count());
    for (TDomain* domain : *this) {
        s.WriteObjectName(*domain);
        if (full) {
            domain->SaveToStream(s);
            domain->Affects->SaveToStream(s);
        }
    }
}

void TDomainList::LoadFromStream(TDNDStream& s, bool full) {
    IReferenceResolver& resolver = s.RequireResolver();
    Clear();
    const bool campaignList = resolver.IsCampaignList(static_cast<const TPrimalDNDList<TDomain>*>(this));
    const size_t start = s.Position();
    int32_t first = s.ReadInteger();
    // Without the marker the first integer is already the count, and full entries carry no Affects
    // record. Hence the count is checked separately below, against at least 4 bytes per entry.
    const bool marked = first == FormatMarker;
    int32_t count = first;
    if (marked) {
        count = s.ReadCount("domains", 4);
    } else if (count < 0 || static_cast<size_t>(count) > s.Remaining() / 4) {
        s.FailAt(start, "impossible count " + std::to_string(count) + " of domains");
    }
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = s.ReadString();
        TDomain* domain = resolver.FindOrCreateDomain(name);
        if (full) {
            ReadEntryRecord(s, *domain, name);
            if (marked) domain->Affects->LoadFromStream(s);
        }
        // The campaign's own list is not added to here; its entries are left to the resolver.
        if (!campaignList) Add(domain);
    }
}
