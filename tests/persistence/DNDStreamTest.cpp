/*
 * Pins the binary format of TDNDStream, its error messages, its saving and reading of files, and
 * the list patterns built on it. The stream carries no type marks, so values must be read in the
 * order they were written. Name lists are resolved through TThings, which finds or creates an
 * object by name, while owned and item lists build new entries. The file tests go through
 * OpenRead, which reads piece by piece, and compare the result with the bytes held in memory.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "persistence/DNDList.h"
#include "persistence/DNDStream.h"
#include "persistence/FileBytes.h"
#include "persistence/ListPatterns.h"
#include "persistence/ReferenceResolver.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

TEST(DNDStream, PrimitivesAreLittleEndianAndByteExact) {
    TDNDStream w;
    w.WriteString("abc");
    w.WriteString("");
    w.WriteDouble(1.0);
    w.WriteInteger(-65535);
    w.WriteBoolean(true);
    w.WriteBoolean(false);
    w.WriteVersion(2);
    w.WriteClassRef(nullptr);
    // A string is a four-byte length and its bytes, so the empty one is four zeros. -65535 is
    // FFFF0001, stored low byte first as 0100FFFF. A null class reference gives the same bytes as
    // an empty string.
    EXPECT_EQ(ToHex(w.Bytes()),
              ToHex(Hex("03000000616263 00000000 000000000000F03F 0100FFFF 01 00 02000000 00000000")));

    TDNDStream r = TDNDStream::FromBytes(w.Bytes());
    EXPECT_EQ(r.ReadString(), "abc");
    EXPECT_EQ(r.ReadString(), "");
    EXPECT_EQ(r.ReadDouble(), 1.0);
    EXPECT_EQ(r.ReadInteger(), -65535);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_FALSE(r.ReadBoolean());
    // Version stays 0 until ReadVersion has run, which keeps the number in the stream for the code
    // that reads the later records.
    EXPECT_EQ(r.Version, 0);
    r.ReadVersion();
    EXPECT_EQ(r.Version, 2);
    EXPECT_EQ(r.ReadClassRef(), nullptr); // the empty name is no class, and needs no campaign
    EXPECT_TRUE(r.AtEnd());

    // Any byte other than zero counts as true, not only the 1 that WriteBoolean produces.
    TDNDStream anyByte = TDNDStream::FromBytes(Hex("7F"));
    EXPECT_TRUE(anyByte.ReadBoolean());
}

TEST(DNDStream, BrokenInputFailsWithTheByteOffset) {
    // Each text is a fragment of the message. In the second case the integer takes bytes 0 to 3,
    // so the double starts at 4 and finds three of its eight bytes. ReadCount takes the least size
    // of an entry: three entries of 4 bytes need 12, but only 8 follow the count.
    struct Case {
        std::string bytes;
        std::function<void(TDNDStream&)> read;
        const char* expected;
    } cases[] = {
        {Hex("010203"), [](TDNDStream& s) { s.ReadInteger(); },
         "ends at byte 3 inside an integer that starts at byte 0"},
        {Hex("00000000 0000F0"), [](TDNDStream& s) { s.ReadInteger(), s.ReadDouble(); },
         "inside a floating-point number that starts at byte 4"},
        {"", [](TDNDStream& s) { s.ReadBoolean(); }, "ends at byte 0 inside a boolean"},
        {Hex("050000006162"), [](TDNDStream& s) { s.ReadString(); },
         "inside a string of 5 bytes that starts at byte 0"},
        {Hex("FFFFFF7F 61"), [](TDNDStream& s) { s.ReadString(); }, "inside a string of 2147483647 bytes"},
        {Hex("FEFFFFFF"), [](TDNDStream& s) { s.ReadString(); }, "negative string length -2 at byte 0"},
        {Hex("0000 0000 0300 0000 6162"), [](TDNDStream& s) { s.ReadInteger(), s.ReadString(); },
         "starts at byte 4"},
        {Hex("03000000 0000000000000000"), [](TDNDStream& s) { s.ReadCount("entries", 4); },
         "impossible count 3 of entries at byte 0"},
        {Hex("FFFFFFFF"), [](TDNDStream& s) { s.ReadCount("entries", 4); },
         "negative count -1 of entries at byte 0"},
    };
    for (const Case& c : cases) {
        // The second argument names the source, and every message has to begin with it; the rfind
        // at position 0 below checks that.
        TDNDStream s = TDNDStream::FromBytes(c.bytes, "test.vw3");
        try {
            c.read(s);
            ADD_FAILURE() << "accepted: " << c.expected;
        } catch (const EStreamError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("test.vw3", 0), 0u) << e.what();
        }
    }
    // Two entries of 4 bytes need exactly the 8 that are left, so a count that just fits is
    // accepted.
    TDNDStream ok = TDNDStream::FromBytes(Hex("02000000 00000000 00000000"));
    EXPECT_EQ(ok.ReadCount("entries", 4), 2);
}

TEST(DNDStream, SavingReplacesTheFileWholeOrNotAtAll) {
    TTempFolder temp("vessmark_stream_save");
    const fs::path dir = temp.Path;
    const fs::path target = dir / "hero.vm5";
    // Counts what lies directly in the folder, so a leftover temporary file would show up as an
    // extra entry.
    auto entries = [&] {
        size_t n = 0;
        for ([[maybe_unused]] auto& e : fs::directory_iterator(dir))
            ++n;
        return n;
    };

    TDNDStream first;
    first.WriteString("old");
    first.SaveToFile(target);
    TDNDStream second;
    second.WriteString("new!");
    second.SaveToFile(target);
    EXPECT_EQ(TDNDStream::OpenRead(target).ReadString(), "new!");
    EXPECT_EQ(entries(), 1u); // no temporary file left behind

    // A save that cannot complete (the target is a folder, or the folder is missing) raises and
    // leaves what was there.
    const fs::path folder = dir / "taken";
    // The subfolder keeps the target from being empty, and its survival shows that the failed save
    // removed nothing.
    fs::create_directories(folder / "inside");
    EXPECT_THROW(second.SaveToFile(folder), EStreamError);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    // The saved file and the folder, so the failed attempt left no temporary file either.
    EXPECT_EQ(entries(), 2u);
    EXPECT_THROW(second.SaveToFile(dir / "missing" / "x.vm5"), EStreamError);
    EXPECT_THROW(TDNDStream::OpenRead(dir / "absent.vm5"), EStreamError);

    // A stream made from bytes is for reading; writing to it raises instead of altering them.
    TDNDStream reading = TDNDStream::FromBytes("");
    EXPECT_THROW(reading.WriteInteger(1), EStreamError);
}

// The list patterns against a campaign stand-in whose lookups create named objects on demand.
namespace {
// Adds one integer after the common record. Loading must call the base first, as saving does, or
// the fields would be read from the wrong bytes.
struct TThing : TDNDObject {
    int32_t Payload = 0;
    void SaveToStream(TDNDStream& s) override {
        TDNDObject::SaveToStream(s);
        s.WriteInteger(Payload);
    }
    void LoadFromStream(TDNDStream& s) override {
        TDNDObject::LoadFromStream(s);
        Payload = s.ReadInteger();
    }
};

// All lists the objects and Arena owns them. Arena is declared later and so destroyed first, which
// is harmless because a TDNDList does not touch its objects when it goes.
struct TThings : IReferenceResolver {
    TDNDList<TThing> All;
    std::vector<std::unique_ptr<TThing>> Arena;
    // An unknown name is not an error: it creates an object with that name and adds it to All, so
    // even a lookup in a check can make the campaign grow.
    TThing* Find(const std::string& name) {
        for (TThing* t : All)
            if (t->GetName() == name) return t;
        Arena.push_back(std::make_unique<TThing>());
        Arena.back()->SetName(name);
        All.Add(Arena.back().get());
        return Arena.back().get();
    }
    // The interface demands these lookups, but the tests here resolve names through Lookup alone,
    // so null is enough.
    TBaseClass* FindOrCreateClass(const std::string&) override { return nullptr; }
    TBaseSpell* FindOrCreateSpell(const std::string&) override { return nullptr; }
    TBaseSkill* FindOrCreateSkill(const std::string&) override { return nullptr; }
    TBaseFeat* FindOrCreateFeat(const std::string&) override { return nullptr; }
    TWeapon* FindOrCreateWeapon(const std::string&) override { return nullptr; }
    TLanguage* FindOrCreateLanguage(const std::string&) override { return nullptr; }
    TBaseRace* FindOrCreateRace(const std::string&) override { return nullptr; }
    TDomain* FindOrCreateDomain(const std::string&) override { return nullptr; }
    // Compares addresses, so another list holding the very same objects does not count as the
    // campaign's own.
    bool IsCampaignList(const void* list) const override { return list == &All; }
};
// The cast is valid only because the tests that pass Lookup set a TThings as the stream's
// resolver.
auto Lookup = [](IReferenceResolver& r, const std::string& name) {
    return static_cast<TThings&>(r).Find(name);
};

// Adds itself to its list on construction, so code that creates one must not add it again, and
// takes itself out on destruction.
struct TOwnedThing : TThing {
    TOwnerList<TOwnedThing>* OwnerList;
    explicit TOwnedThing(TOwnerList<TOwnedThing>* owner) : OwnerList(owner) { owner->Add(this); }
    ~TOwnedThing() override {
        if (OwnerList) OwnerList->Release(this);
    }
};
} // namespace

TEST(ListPatterns, NameAndFullListsResolveThroughTheCampaign) {
    TThings campaign;
    TThing* axe = campaign.Find("axe");
    axe->Payload = 7;
    TThing* bow = campaign.Find("bow");
    TDNDList<TThing> list;
    list.Add(bow);
    list.Add(axe);

    TDNDStream w;
    WriteNameList(w, list, false);
    // The count comes first, then the names in list order, bow before axe, without any payload.
    EXPECT_EQ(ToHex(w.Bytes()), ToHex(Hex("02000000 03000000626F77 03000000617865")));

    // Reading into another list appends the campaign's objects; a new name creates a placeholder.
    TDNDStream r = TDNDStream::FromBytes(w.Bytes() + Hex("01000000 04000000636C7562"));
    // Must be set before reading, since names turn into objects through it. The stream now holds
    // two lists back to back, the second with the single name club.
    r.Resolver = &campaign;
    TDNDList<TThing> back;
    back.Add(axe); // cleared first
    ReadNameList(r, back, false, Lookup);
    EXPECT_EQ(std::vector<TThing*>(back.begin(), back.end()), (std::vector<TThing*>{bow, axe}));
    TDNDList<TThing> more;
    ReadNameList(r, more, false, Lookup);
    EXPECT_EQ(more[0]->GetName(), "club");
    EXPECT_EQ(campaign.All.Count(), 3);

    // A full list read into the campaign's own list fills the objects in place and adds nothing twice.
    TDNDStream full;
    WriteNameList(full, campaign.All, true);
    // Cleared after writing, so the 7 expected below can only have come from the stream. The count
    // of 3 is axe, bow and club.
    axe->Payload = 0;
    TDNDStream rf = TDNDStream::FromBytes(full.Bytes());
    rf.Resolver = &campaign;
    ReadNameList(rf, campaign.All, true, Lookup);
    EXPECT_EQ(campaign.All.Count(), 3);
    EXPECT_EQ(campaign.Find("axe")->Payload, 7);

    // Each attempt gets a fresh list but shares the campaign, whose names all exist by now.
    ExpectEveryTruncationFails(full.Bytes(), [&](TDNDStream& s) {
        s.Resolver = &campaign;
        TDNDList<TThing> l;
        ReadNameList(s, l, true, Lookup);
    });
}

TEST(ListPatterns, OwnedListsMakeNewEntriesAndFreeTheOldOnes) {
    TOwnerList<TOwnedThing> list;
    for (int i = 0; i < 2; ++i)
        (new TOwnedThing(&list))->Payload = 10 + i;
    TDNDStream w;
    WriteOwnedList(w, list);
    TDNDStream r = TDNDStream::FromBytes(w.Bytes());
    TOwnerList<TOwnedThing> back;
    // If this entry were kept, the count below would be 3 rather than 2.
    new TOwnedThing(&back); // replaced by what is read
    // The factory's object has already joined the list through its constructor. The payloads are
    // 10 and 11, so finding 11 at index 1 also shows that the order is kept.
    ReadOwnedList(r, back, [&] { return new TOwnedThing(&back); });
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[1]->Payload, 11);
    ExpectEveryTruncationFails(w.Bytes(), [](TDNDStream& s) {
        TOwnerList<TOwnedThing> l;
        ReadOwnedList(s, l, [&] { return new TOwnedThing(&l); });
    });
}

TEST(ListPatterns, ItemListsAlwaysMakeNewItems) {
    TOwnerList<TThing> items;
    auto* rope = new TThing();
    rope->SetName("rope");
    rope->Payload = 3;
    items.Add(rope);
    TDNDStream w;
    WriteItemList(w, items);
    TOwnerList<TThing> a, b;
    // No resolver is set, as items are not looked up by name. Each list owns its rope, so a shared
    // object would be freed twice; hence the check that the two pointers differ.
    for (auto* target : {&a, &b}) {
        TDNDStream r = TDNDStream::FromBytes(w.Bytes());
        ReadItemList(r, *target);
    }
    ASSERT_EQ(a.Count(), 1);
    EXPECT_NE(a[0], b[0]);
    EXPECT_EQ(a[0]->GetName(), "rope");
    EXPECT_EQ(a[0]->Payload, 3);
}

// A file is read through a window far smaller than a large campaign: records that straddle its
// edge, a string longer than the window, going back to read again, and saving what was read.
TEST(DNDStream, AFileReadsTheSameAsItsBytesThroughAMovingWindow) {
    TTempFolder temp("vessmark_stream_window");
    TDNDStream w;
    const std::string huge(600 * 1024, 'h');
    size_t mark = 0;
    // A record takes 17 bytes plus i % 997 letters, so lengths vary and a window edge can fall
    // inside different fields. Record 1000, for instance, holds mmm and takes 20 bytes.
    for (int32_t i = 0; i < 3000; ++i) {
        // The offset where record 1500 begins, taken before anything of it is written, so that
        // reading can return there.
        if (i == 1500) mark = w.Bytes().size();
        w.WriteInteger(i);
        w.WriteString(std::string(static_cast<size_t>(i % 997), static_cast<char>('a' + i % 26)));
        w.WriteDouble(i * 0.5);
        w.WriteBoolean(i % 3 == 0);
        if (i == 2000) w.WriteString(huge);
    }
    const fs::path file = temp.Path / "big.vw3";
    w.SaveToFile(file);
    ASSERT_GT(w.Bytes().size(), 1024u * 1024u);
    // Compared inside EXPECT_TRUE so that a failure does not print two strings of some two million
    // bytes each.
    EXPECT_TRUE(ReadFileBytes(file) == w.Bytes());

    TDNDStream r = TDNDStream::OpenRead(file);
    EXPECT_EQ(r.Size(), w.Bytes().size());
    // Repeats the writer's arithmetic from the given record to the end, including the huge string
    // after record 2000, then checks that one more read fails and names the file.
    auto readFrom = [&](int32_t first) {
        for (int32_t i = first; i < 3000; ++i) {
            ASSERT_EQ(r.ReadInteger(), i);
            ASSERT_EQ(r.ReadString(),
                      std::string(static_cast<size_t>(i % 997), static_cast<char>('a' + i % 26)));
            ASSERT_EQ(r.ReadDouble(), i * 0.5);
            ASSERT_EQ(r.ReadBoolean(), i % 3 == 0);
            if (i == 2000) ASSERT_TRUE(r.ReadString() == huge);
        }
        EXPECT_TRUE(r.AtEnd());
        EXPECT_THROW_CONTAINING(r.ReadInteger(), EStreamError, "big.vw3 ends at byte");
    };
    readFrom(0);
    // Goes back from the end of the file to record 1500, so the second pass crosses the huge
    // string again.
    r.SetPosition(mark);
    readFrom(1500);
    r.SetPosition(mark);
    TDNDStream probe;
    probe.WriteInteger(1500);
    // After the integer 1500 comes the string length 503, whose first byte is F7 and not x, so
    // this does not match. It must leave the position alone, or the next call could not match;
    // that one moves on by the four bytes it matched.
    EXPECT_FALSE(r.SkipIfNext(probe.Bytes() + "x"));
    EXPECT_TRUE(r.SkipIfNext(probe.Bytes()));
    EXPECT_EQ(r.Position(), mark + 4);

    // The position is in the middle of the file here, yet the copy must hold the whole of it.
    r.SaveToFile(temp.Path / "copy.vw3");
    EXPECT_TRUE(ReadFileBytes(temp.Path / "copy.vw3") == w.Bytes());
    // A stream opened from a file does not offer its content as one string; asking for it is a
    // programming error, hence logic_error and not EStreamError.
    EXPECT_THROW(static_cast<void>(r.Bytes()), std::logic_error);
}

TEST(DNDStream, AFileCutShortWhileItIsReadFailsCleanly) {
    TTempFolder temp("vessmark_stream_cut");
    TDNDStream w;
    for (int32_t i = 0; i < 200000; ++i)
        w.WriteInteger(i);
    const fs::path file = temp.Path / "hero.vm5";
    w.SaveToFile(file);
    TDNDStream r = TDNDStream::OpenRead(file);
    // Reads once before the cut, so the stream has already taken in part of the 800000 bytes.
    EXPECT_EQ(r.ReadInteger(), 0);
    fs::resize_file(file, 1000);
    // Integers already in the window may still be read after the cut, so the loop runs on until
    // more is needed from the file and does not expect the failure at a fixed index.
    EXPECT_THROW_CONTAINING(for (int32_t i = 1; i < 200000; ++i) r.ReadInteger(), EStreamError,
                            "hero.vm5 was cut short while it was read");
}

TEST(DNDStream, WholeFilesAreReadWhateverSizeTheyReport) {
    TTempFolder temp("vessmark_file_bytes");
    // This path exists on Linux. A reader that trusted the reported size would return nothing
    // here.
    EXPECT_NE(ReadFileBytes("/proc/self/status").find("Name:"), std::string::npos); // reports no size
    std::ofstream(temp.Path / "empty.vm5").close();
    EXPECT_EQ(ReadFileBytes(temp.Path / "empty.vm5"), "");
    // Opening an empty file succeeds; the error comes with the first read.
    EXPECT_THROW_CONTAINING(TDNDStream::OpenRead(temp.Path / "empty.vm5").ReadInteger(), EStreamError,
                            "empty.vm5 ends at byte 0");
    EXPECT_THROW_CONTAINING(ReadFileBytes(temp.Path / "absent.vm5"), EStreamError, "Cannot open");
    // A folder gets a different message from an absent file, because here it is the reading that
    // fails and not the opening.
    EXPECT_THROW_CONTAINING(ReadFileBytes(temp.Path), EStreamError, "Cannot read");
}
