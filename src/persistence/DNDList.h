#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "persistence/DNDObject.h"

// True when a sorts before b in the name order: byte by byte as unsigned values.
inline bool NameLess(const std::string& a, const std::string& b) { return a.compare(b) < 0; }

// A list of rules objects that never frees them. Mutators are virtual so that lists keeping a
// parallel array (feat lists with their numbers) stay aligned whatever operation moves entries.
template <class T> class TPrimalDNDList {
public:
    using value_type = T*;
    using const_iterator = typename std::vector<T*>::const_iterator;

    TPrimalDNDList() = default;
    virtual ~TPrimalDNDList() = default;
    TPrimalDNDList(const TPrimalDNDList&) = delete;
    TPrimalDNDList& operator=(const TPrimalDNDList&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    T* operator[](int32_t index) const { return FItems.at(static_cast<size_t>(index)); }
    T* Items(int32_t index) const { return (*this)[index]; }
    T* First() const { return FItems.empty() ? nullptr : FItems.front(); }
    T* Last() const { return FItems.empty() ? nullptr : FItems.back(); }
    const_iterator begin() const { return FItems.begin(); }
    const_iterator end() const { return FItems.end(); }

    int32_t IndexOf(const T* item) const {
        auto it = std::find(FItems.begin(), FItems.end(), item);
        return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }

    int32_t Add(T* item) {
        Insert(Count(), item);
        return Count() - 1;
    }
    // Takes the first occurrence out; returns its former index or -1.
    int32_t Remove(const T* item) {
        int32_t index = IndexOf(item);
        if (index >= 0) Delete(index);
        return index;
    }

    virtual void Insert(int32_t index, T* item) {
        FItems.insert(FItems.begin() + index, item);
        ++FModifications;
    }
    virtual void Delete(int32_t index) {
        FItems.erase(FItems.begin() + index);
        ++FModifications;
    }
    virtual void Exchange(int32_t i, int32_t j) {
        std::swap(FItems.at(static_cast<size_t>(i)), FItems.at(static_cast<size_t>(j)));
        ++FModifications;
    }
    virtual void Clear() {
        FItems.clear();
        ++FModifications;
    }

    // Ascending by GetName(). Equal names are never exchanged with each other; with duplicate names
    // the result is that of the exchange sort (for every i and j, exchange when name i < name j).
    void SortByName() {
        std::vector<std::string> names;
        names.reserve(FItems.size());
        for (T* item : FItems)
            names.push_back(item->GetName());
        SortByKeys(names, [](const std::string& a, const std::string& b) { return NameLess(a, b); });
    }

    // Bumped by every change of membership or order; lookups use it to know an index is stale.
    uint64_t Modifications() const { return FModifications; }

    // Exchanges the entries of two lists (ownership goes with them in owning lists).
    virtual void SwapContents(TPrimalDNDList& other) {
        FItems.swap(other.FItems);
        ++FModifications;
        ++other.FModifications;
    }

protected:
    // Sorts the entries by parallel keys, moving entries only through Exchange.
    template <class Key, class Less> void SortByKeys(std::vector<Key>& keys, Less less) {
        const size_t n = keys.size();
        // A list already in order stays as it is. The exchange sort would still shuffle equal
        // keys among themselves, so a campaign saved, read and saved again would not give the
        // same bytes.
        bool ordered = true;
        for (size_t k = 1; k < n && ordered; ++k)
            ordered = !less(keys[k], keys[k - 1]);
        if (ordered) return;
        bool duplicates = false;
        std::vector<size_t> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return less(keys[a], keys[b]); });
        for (size_t k = 1; k < n && !duplicates; ++k)
            duplicates = !less(keys[order[k - 1]], keys[order[k]]);
        if (duplicates) {
            // Keep the exact order the exchange sort gives among equal keys.
            for (size_t i = 0; i < n; ++i)
                for (size_t j = 0; j < n; ++j)
                    if (less(keys[i], keys[j])) {
                        std::swap(keys[i], keys[j]);
                        Exchange(static_cast<int32_t>(i), static_cast<int32_t>(j));
                    }
            return;
        }
        // Distinct keys: the exchange sort gives plain ascending order; apply it with few exchanges.
        std::vector<size_t> where(n), at(n); // where[original] = current position; at[position] = original
        std::iota(where.begin(), where.end(), 0);
        std::iota(at.begin(), at.end(), 0);
        for (size_t pos = 0; pos < n; ++pos) {
            size_t wanted = order[pos];
            size_t from = where[wanted];
            if (from == pos) continue;
            Exchange(static_cast<int32_t>(pos), static_cast<int32_t>(from));
            size_t displaced = at[pos];
            std::swap(at[pos], at[from]);
            where[wanted] = pos;
            where[displaced] = from;
        }
    }

    std::vector<T*> FItems;
    uint64_t FModifications = 0;
};

template <class T> class TDNDList : public TPrimalDNDList<T> {};

// A list that owns its entries: trained objects (which add themselves to their owner list when
// constructed and take themselves out when destroyed) and items. Deleting an entry or clearing the
// list frees the objects; Release hands an entry out without freeing it.
template <class T> class TOwnerList : public TDNDList<T> {
public:
    TOwnerList() = default;
    ~TOwnerList() override { FreeAll(); }

    void Delete(int32_t index) override {
        T* item = (*this)[index];
        TDNDList<T>::Delete(index);
        Free(item);
    }
    void Clear() override { FreeAll(); }

    // Takes the entry out without freeing it; the caller owns it afterwards.
    T* Release(T* item) {
        int32_t index = this->IndexOf(item);
        if (index < 0) return nullptr;
        TDNDList<T>::Delete(index);
        if constexpr (requires { item->OwnerList; }) item->OwnerList = nullptr;
        return item;
    }

private:
    static void Free(T* item) {
        if constexpr (requires { item->OwnerList; }) item->OwnerList = nullptr;
        delete item;
    }
    void FreeAll() {
        while (!this->IsEmpty())
            Delete(this->Count() - 1);
    }
};
