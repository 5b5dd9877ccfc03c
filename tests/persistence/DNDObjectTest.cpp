/*
 * Checks an object's bounded value and stored record, and the two kinds of list that hold such
 * objects. TDNDList only points at its entries, so the tests own them through unique_ptrs, while
 * TOwnerList frees what it holds. Sorted lists are compared by pointer rather than by name,
 * because only that shows the order in which equal names end up.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "persistence/DNDList.h"
#include "persistence/DNDObject.h"
#include "persistence/DNDStream.h"
#include "support/TestSupport.h"

namespace {
// The caller owns the object. Lists are given get(), so the returned pointer has to outlive any
// use of it through a list.
std::unique_ptr<TDNDObject> Named(const std::string& name) {
    auto o = std::make_unique<TDNDObject>();
    o->SetName(name);
    return o;
}
} // namespace

TEST(DNDObject, DefaultsOfANewObject) {
    TDNDObject o;
    EXPECT_EQ(o.ImageIndex, -1);
    EXPECT_EQ(o.Group, 0);
    EXPECT_EQ(o.Step, 1.0);
    EXPECT_EQ(o.MinValue, 0.0);
    EXPECT_EQ(o.MaxValue, 100.0);
    EXPECT_TRUE(o.IsValid());
    EXPECT_FALSE(o.Unavailable);
    EXPECT_EQ(o.GetName(), "");
}

// With the default step of 1 and bounds of 0 and 100, 99.5 would rise to 100.5 and is held at 100,
// and 0.5 would fall to -0.5 and is held at 0. 98 and 2 move a full step and reach neither bound.
TEST(DNDObject, IncreaseAndDecreaseStopAtTheBounds) {
    struct Case {
        double start;
        bool increase;
        double expected;
        bool atMax, atMin;
    } cases[] = {
        {99.5, true, 100.0, true, false}, {98.0, true, 99.0, false, false}, {100.0, true, 100.0, true, false},
        {0.5, false, 0.0, false, true},   {2.0, false, 1.0, false, false},  {0.0, false, 0.0, false, true},
    };
    for (const Case& c : cases) {
        TDNDObject o;
        o.SetValue(c.start);
        c.increase ? o.Increase() : o.Decrease();
        EXPECT_EQ(o.GetValue(), c.expected) << c.start;
        EXPECT_EQ(o.AtMaximum(), c.atMax) << c.start;
        EXPECT_EQ(o.AtMinimum(), c.atMin) << c.start;
    }
}

TEST(DNDObject, CommonRecordIsByteExactAndRoundTripsOnlyStoredFields) {
    TDNDObject o;
    o.Tag = 1;
    o.Group = 2;
    o.SetValue(1.0);
    o.SetName("abc");
    o.ImageIndex = -1;
    // Both differ from the defaults of 1 and 100, so the checks on the reloaded object can tell
    // whether they travelled with the record.
    o.Step = 5;
    o.MaxValue = 7;
    TDNDStream w;
    o.SaveToStream(w);
    // In order: Tag, Group, the value as a double, the name with its length in front, the still
    // empty description as a bare zero length, and ImageIndex -1 as FFFFFFFF.
    EXPECT_EQ(ToHex(w.Bytes()),
              ToHex(Hex("01000000 02000000 000000000000F03F 03000000616263 00000000 FFFFFFFF")));

    o.SetDescription("d");
    TDNDStream w2;
    o.SaveToStream(w2);
    TDNDObject back;
    TDNDStream r = TDNDStream::FromBytes(w2.Bytes());
    back.LoadFromStream(r);
    EXPECT_TRUE(r.AtEnd());
    EXPECT_EQ(back.Tag, 1);
    EXPECT_EQ(back.Group, 2);
    EXPECT_EQ(back.GetValue(), 1.0);
    EXPECT_EQ(back.GetName(), "abc");
    EXPECT_EQ(back.GetDescription(), "d");
    EXPECT_EQ(back.ImageIndex, -1);
    EXPECT_EQ(back.Step, 1.0); // bounds and step are not stored
    EXPECT_EQ(back.MaxValue, 100.0);
    ExpectEveryTruncationFails(w2.Bytes(), [](TDNDStream& s) { TDNDObject().LoadFromStream(s); });
}

TEST(DNDList, ClearingOrFreeingAListLeavesItsObjectsAlive) {
    auto a = Named("a");
    {
        // One object sits in both lists, so clearing the first must neither free it nor disturb
        // the second. Both lists end with this block, before the object does.
        TDNDList<TDNDObject> one, two;
        one.Add(a.get());
        two.Add(a.get());
        one.Clear();
        EXPECT_EQ(two[0], a.get());
    }
    EXPECT_EQ(a->GetName(), "a"); // still usable under the address sanitizer
}

TEST(DNDList, SortByNameIsByteOrder) {
    auto beta = Named("beta"), Alpha = Named("Alpha"), alpha = Named("alpha");
    TDNDList<TDNDObject> list;
    for (auto* o : {beta.get(), Alpha.get(), alpha.get()})
        list.Add(o);
    // Capital A is 0x41 and small a is 0x61, so Alpha comes before alpha. An order that ignored
    // case would leave these two tied.
    list.SortByName();
    EXPECT_EQ(list[0], Alpha.get());
    EXPECT_EQ(list[1], alpha.get());
    EXPECT_EQ(list[2], beta.get());
}

TEST(DNDList, SortByNameMatchesTheExchangeSortWithAndWithoutDuplicates) {
    const std::vector<std::vector<std::string>> inputs = {
        {"d", "b", "a", "c", "\xE9", "Z"},
        {"b", "a", "b", "c", "a", "a", "b"},
        {"a", "a", "a", "b"}, // in order already: the exchange sort would shuffle the three a
        {"x", "x", "x"},
        {},
    };
    for (const auto& names : inputs) {
        std::vector<std::unique_ptr<TDNDObject>> objects;
        TDNDList<TDNDObject> list;
        for (const auto& n : names) {
            objects.push_back(Named(n));
            // The list keeps the object's own address, which stays valid when the vector grows and
            // moves its unique_ptrs.
            list.Add(objects.back().get());
        }
        // The exchange sort, literally: for every i and j, exchange when name i < name j; a list in
        // order already is left as it is.
        std::vector<TDNDObject*> expected(list.begin(), list.end());
        // Without the test for order, a1 a2 a3 b would come out as a2 a3 a1 b: b is swapped to the
        // front first, then moves back one place at each later i.
        if (!std::is_sorted(names.begin(), names.end(), NameLess))
            for (size_t i = 0; i < expected.size(); ++i)
                for (size_t j = 0; j < expected.size(); ++j)
                    if (NameLess(expected[i]->GetName(), expected[j]->GetName()))
                        std::swap(expected[i], expected[j]);
        list.SortByName();
        EXPECT_EQ(std::vector<TDNDObject*>(list.begin(), list.end()), expected);
        // Sorted once, a list stays as it is, equal names included.
        list.SortByName();
        EXPECT_EQ(std::vector<TDNDObject*>(list.begin(), list.end()), expected);
    }
}

namespace {
// An entry that joins its list when constructed, so a bare new hands it to the list, and that
// leaves the list and bumps the counter when destroyed.
struct TOwned : TDNDObject {
    TOwnerList<TOwned>* OwnerList;
    int* destroyed;
    TOwned(TOwnerList<TOwned>* owner, int* counter) : OwnerList(owner), destroyed(counter) {
        owner->Add(this);
    }
    ~TOwned() override {
        ++*destroyed;
        if (OwnerList) OwnerList->Release(this);
    }
};
} // namespace

TEST(OwnerList, FreesItsEntriesAndAnEntryDestroyedDirectlyLeavesIt) {
    // Declared outside the block because the list's destructor still destroys an entry, which
    // writes to this counter.
    int destroyed = 0;
    {
        TOwnerList<TOwned> list;
        auto* a = new TOwned(&list, &destroyed);
        new TOwned(&list, &destroyed);
        auto* c = new TOwned(&list, &destroyed);
        delete a; // takes itself out
        EXPECT_EQ(list.Count(), 2);
        EXPECT_EQ(destroyed, 1);
        // Release hands the entry back without destroying it: the count drops to 1 while the
        // counter stays at 1 until the caller deletes it.
        TOwned* released = list.Release(c);
        EXPECT_EQ(list.Count(), 1);
        delete released;
        EXPECT_EQ(destroyed, 2);
        list.Delete(0);
        EXPECT_EQ(destroyed, 3);
        new TOwned(&list, &destroyed);
    }
    EXPECT_EQ(destroyed, 4);
}
