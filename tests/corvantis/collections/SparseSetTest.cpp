/*
 * Checks SparseSet, which keeps values packed together and finds them by id, and
 * IndexAllocSparseSet, which hands out the ids itself. Removal fills the hole with the last value,
 * so positions change while ids keep leading to their values; most tests follow from that. Others
 * cover walks whose body changes the set, growth that fails for lack of memory, leftovers in
 * pooled arrays, and the largest number of values. The memory test lowers a limit of the whole
 * process for a short scope and restores it at the end.
 */
#include <array>
#include <fstream>
#include <numeric>
#include <string>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "corvantis/collections/ArrayExt.h"
#include "corvantis/collections/IndexAllocSparseSet.h"
#include "corvantis/collections/SparseSet.h"
#include "runtime/core/Pages.h"

using namespace Corvantis;
using testing::ElementsAre;

TEST(SparseSet, RemovalMovesTheLastValueIntoTheHole) {
    SparseSet<int> set(4, 8);
    // The values 10, 20 and 30 take slots 0 to 2 in this order. Removing id 1 moves 30 into slot 0
    // and clears slot 2; removing it again, or an id far out of range, does nothing.
    for (const int id : {1, 2, 3}) set.EnsureGet(id) = id * 10;
    set.RemoveSwapBack(1);
    set.RemoveSwapBack(1);
    set.RemoveSwapBack(5000);

    EXPECT_THAT(set.GetValueArray(), ElementsAre(30, 20));
    EXPECT_EQ(set.GetValueArray()[2], 0);
    EXPECT_EQ(set.Get(3), 30);
    EXPECT_FALSE(set.Has(1));

    set.ClearFast();
    EXPECT_FALSE(set.Has(3));
    // ClearFast resets the membership and not the values, so the first slot still holds the 30
    // moved there.
    EXPECT_EQ(set.EnsureGet(7), 30) << "a reused slot is the caller's to write";
}

TEST(SparseSet, GrowsInStepsAndKeepsReferences) {
    int prepared = 0;
    // The callback numbers the slots as they are made, so a value tells which slot it is in. Id 6
    // gets 0 and id 100 gets 1, which is the id less 99.
    SparseSet<int> set(2, 3, 2, false, [&](int& slot) { slot = prepared++; });
    int& first = set.EnsureGet(6);
    EXPECT_EQ(set.FreeIndexesCapacity(), 9);

    for (int id = 100; id < 1099; ++id) EXPECT_EQ(set.EnsureGet(id), id - 99);
    // The set has grown many times by now, and the reference taken at the start must still point
    // at the same value.
    EXPECT_EQ(&first, &set.Get(6));
    EXPECT_EQ(set.Capacity(), 1002);
    // The callback ran once per slot, including the two that are not in use.
    EXPECT_EQ(prepared, 1002);
}

TEST(SparseSet, AWalkCrossesPagesAndFollowsTheCountAsTheBodyChangesIt) {
    SparseSet<int> set(300, 1000);
    for (int id = 0; id < 300; ++id) set.EnsureGet(id) = id;
    std::vector<int> seen;
    for (int& value : set) {
        seen.push_back(value);
        if (value == 5) {
            // These 300 additions double the set during the walk, and the walk has to reach them
            // as well.
            for (int id = 300; id < 600; ++id) set.EnsureGet(id) = id;
        }
        if (value == 400) set.RemoveSwapBack(0);  // the last value moves into a slot already walked
        value += 1000;
    }
    // The values 0 to 598 are seen in order. The last one, 599, was moved into slot 0 after the
    // walk had passed it, so it is neither visited nor raised by 1000.
    std::vector<int> expected(599);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(seen, expected);
    for (const int id : {255, 256, 511, 512, 598}) EXPECT_EQ(set.Get(id), id + 1000) << id;
    EXPECT_EQ(set.Get(599), 599);
}

TEST(SparseSet, AWalkEndsWhereTheBodyShrinksTheSet) {
    const struct {
        const char* name;
        void (*shrink)(SparseSet<int>&);
    } cases[] = {
        {"removing the rest",
         [](SparseSet<int>& set) {
             for (int id = 4; id < 10; ++id) set.RemoveSwapBack(id);
         }},
        {"emptying it", [](SparseSet<int>& set) { set.ClearFast(); }},
    };
    for (const auto& c : cases) {
        SparseSet<int> set(16, 16);
        for (int id = 0; id < 10; ++id) set.EnsureGet(id) = id + 100;
        std::vector<int> seen;
        for (const int value : set) {
            seen.push_back(value);
            // At 103 the walk stands on the fourth value. Both ways of shrinking leave nothing
            // behind it, so the loop must end without reading old slots.
            if (value == 103) c.shrink(set);
        }
        EXPECT_THAT(seen, ElementsAre(100, 101, 102, 103)) << c.name;
    }
}

namespace {

/// While it lives, the system refuses to make more than `bytes` of further private memory writable.
class WritableMemoryLimit {
public:
    explicit WritableMemoryLimit(rlim_t bytes) {
        // Saved first, because the destructor puts it back. The hard limit is left alone below, as
        // a process without privileges could not raise it again.
        getrlimit(RLIMIT_DATA, &_before);
        std::ifstream status("/proc/self/status");
        rlim_t kib = 0;
        for (std::string line; std::getline(status, line);) {
            // The prefix is 7 characters long; std::stoull skips the blanks after it and stops at
            // the unit.
            if (line.starts_with("VmData:")) kib = std::stoull(line.substr(7));
        }
        // The limit applies to the total and not to the increase, so what the process already uses
        // is added to the allowance.
        const rlimit limit{.rlim_cur = kib * 1024 + bytes, .rlim_max = _before.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_DATA, &limit), 0);
    }
    // A copy would restore the old limit while the original still relied on the new one.
    WritableMemoryLimit(const WritableMemoryLimit&) = delete;
    WritableMemoryLimit& operator=(const WritableMemoryLimit&) = delete;
    ~WritableMemoryLimit() { setrlimit(RLIMIT_DATA, &_before); }

private:
    rlimit _before{};
};

// Tries to commit 4 MiB, well above the 512 KiB that the caller allows, and reports whether that
// failed. It tells something only while a WritableMemoryLimit is alive. The reserved run is freed
// in both cases.
bool RefusesWritablePages() {
    constexpr size_t BYTES = size_t{4} << 20;
    void* const run = Pages::Reserve(BYTES);
    bool refused = false;
    try {
        Pages::Commit(run, BYTES);
    } catch (const std::bad_alloc&) {
        refused = true;
    }
    Pages::Free(run, BYTES);
    return refused;
}

}  // namespace

TEST(SparseSet, AGrowthThatTheSystemRefusesLeavesTheSetAsItWas) {
    // A value spans many pages, so that a growth asks for far more than the limit leaves for the rest of the process.
    using Page = std::array<int, 1 << 16>;
    for (const bool pooled : {false, true}) {
        SparseSet<Page> set(4, 4, 8, pooled);
        for (int id = 0; id < 4; ++id) set.EnsureGet(id).fill(id);
        {
            // One value takes 256 KiB, so room for two more already uses up the whole allowance.
            // The limit ends with this block, before the checks, which may need memory themselves.
            const WritableMemoryLimit limit(size_t{512} << 10);
            // An emulator may accept the limit without applying it, since it would bound its own memory too.
            if (!RefusesWritablePages()) GTEST_SKIP() << "the system does not bound writable memory here";
            EXPECT_THROW(set.EnsureGet(4), std::bad_alloc);
        }
        EXPECT_EQ(set.Capacity(), 4) << pooled;
        EXPECT_EQ(set.Count(), 4) << pooled;
        EXPECT_FALSE(set.Has(4)) << pooled;
        // The same set must be able to grow once memory is available again.
        set.EnsureGet(9).fill(9);
        std::vector<int> seen;
        for (const Page& value : set) seen.push_back(value.back());
        EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 9)) << pooled;
    }
}

TEST(SparseSet, IsNotFooledByWhatThePoolLeftInItsArrays) {
    // Fills arrays with a junk number and returns them to the pool, so that a set made afterwards
    // may receive them uncleared.
    const auto leave = []<class Number>(Number junk) {
        for (const int length : {16, 16, 256}) {
            const SharedArray<Number> dirty(length);
            ArrayExt::Fill(dirty, junk);
            Runtime::ArrayPool<Number>::Shared().Return(dirty);
        }
    };
    // Ids are ints, slots 16 bits.
    const struct {
        // The junk is made to look plausible: 0xFFF9 is the low half of -7, a pair of zeroes reads
        // like id 0 in slot 0, and the last pair names slot 1.
        int id;
        uint16_t slot;
    } junks[] = {{-7, 0xFFF9}, {0, 0}, {1 << 30, 1}};
    for (const auto [id, slot] : junks) {
        leave(id);
        leave(slot);
        SparseSet<int> set(16, 16);
        EXPECT_EQ(set.EnsureGet(3), 0);
        // Goes past the 16 ids asked for, so ids beyond that size are checked too.
        for (int id = 0; id < 20; ++id) EXPECT_EQ(set.Has(id), id == 3) << id;
    }
}

TEST(SparseSet, RefusesBadIdsAndUseAfterDisposal) {
    SparseSet<std::shared_ptr<int>> set(4, 16);
    // The assignment runs from right to left: the set holds the only owner and the weak pointer
    // just watches it.
    const std::weak_ptr<int> value = set.EnsureGet(1) = std::make_shared<int>();
    EXPECT_THROW(set.EnsureGet(-1), OutOfRangeException);
    EXPECT_THROW((void)set.Get(16), OutOfRangeException);
    // The two refused ids must not have taken a slot on the way.
    EXPECT_EQ(set.Count(), 1);

    set.Dispose();
    EXPECT_TRUE(value.expired());
    EXPECT_THROW(set.EnsureGet(1), NullReferenceException);
    EXPECT_EQ(set.GetValueArray().Length(), 0) << "nor are the values made again";
}

TEST(SparseSet, ValuesDieWithTheSet) {
    std::weak_ptr<int> value;
    {
        SparseSet<std::shared_ptr<int>> set(4, 16);
        value = set.EnsureGet(1) = std::make_shared<int>();
    }
    EXPECT_TRUE(value.expired());
}

TEST(SparseSet, HoldsAValueForEachEntityIdAndNoMore) {
    // A step that does not divide the most would otherwise ask for more.
    SparseSet<int> set(1000, 1000);
    // Fills the set up to its limit, where one more id must throw and leave no trace.
    for (int id = 0; id < MAX_SET_VALUES; ++id) set.EnsureGet(id) = id;
    EXPECT_THROW(set.EnsureGet(MAX_SET_VALUES), InvalidOperationException);
    EXPECT_EQ(set.Count(), MAX_SET_VALUES);
    EXPECT_FALSE(set.Has(MAX_SET_VALUES));

    set.RemoveSwapBack(0);
    // The last value moved into the hole that id 0 left, and its own slot was cleared. That slot
    // now serves the new id and reads 0, while the moved value is still found by its id.
    EXPECT_EQ(set.EnsureGet(MAX_SET_VALUES), 0) << "a freed slot takes a new id";
    EXPECT_EQ(set.Get(MAX_SET_VALUES - 1), MAX_SET_VALUES - 1);

    IndexAllocSparseSet<int> ids(1000);
    for (int i = 0; i < MAX_SET_VALUES; ++i) ids.GetValue(ids.AllocateIndexId()) = i;
    EXPECT_THROW(ids.AllocateIndexId(), InvalidOperationException);
    EXPECT_EQ(ids.Count(), MAX_SET_VALUES);
    EXPECT_EQ(ids.GetValue(MAX_SET_VALUES - 1), MAX_SET_VALUES - 1);
}

TEST(IndexAllocSparseSet, HandsOutTheIdReleasedLast) {
    using Set = IndexAllocSparseSet<int>;
    // Released ids are reused with the latest first, before the new id 3 is made. By position, the
    // first release takes id 0 and moves id 2 to the front, so the second takes id 2. ClearFast
    // hands out the remaining ids in the order they stand, 2 and 1, and then 0, while Clear starts
    // again from 0.
    const struct {
        const char* name;
        void (*release)(Set&);
        std::vector<int> nextIds;
    } cases[] = {
        {"one", [](Set& s) { s.ReleaseIndexId(0); }, {0, 3}},
        {"two", [](Set& s) { s.ReleaseIndexId(0), s.ReleaseIndexId(2); }, {2, 0, 3}},
        {"by position", [](Set& s) { s.ReleaseIndex(0), s.ReleaseIndex(0); }, {2, 0, 3}},
        {"clear fast", [](Set& s) { s.ReleaseIndexId(0), s.ClearFast(); }, {2, 1, 0, 3}},
        {"clear", [](Set& s) { s.ReleaseIndexId(0), s.Clear(); }, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        Set set;
        for (int i = 0; i < 3; ++i) set.AllocateIndexId();
        c.release(set);
        for (const int id : c.nextIds) EXPECT_EQ(set.AllocateIndexId(), id) << c.name;
    }
}

TEST(IndexAllocSparseSet, IdsKeepTheirValuesThroughGrowthAndReleases) {
    int prepared = 0;
    IndexAllocSparseSet<std::string> set(10, 8, true, [&](std::string&) { ++prepared; });
    for (int i = 0; i < 300; ++i) set.GetValue(set.AllocateIndexId()) = std::to_string(i);
    // Every release moves the last value into the hole, so the odd ids change position many times
    // and must still lead to their own strings.
    for (int id = 0; id < 300; id += 2) set.ReleaseIndexId(id);

    EXPECT_EQ(set.Capacity(), 304);
    // The callback ran once for each slot made, four more than the 300 in use.
    EXPECT_EQ(prepared, 304);
    for (int id = 0; id < 300; ++id) ASSERT_EQ(set.HasIndexId(id), id % 2 == 1);
    for (int id = 1; id < 300; id += 2) EXPECT_EQ(set.GetValue(id), std::to_string(id));
    // The id comes from a released one, whose string must not show through.
    EXPECT_EQ(set.GetValue(set.AllocateIndexId()), "");
}

TEST(IndexAllocSparseSet, MisuseThrowsAndChangesNothing) {
    IndexAllocSparseSet<int> set(2);
    for (const int value : {10, 20}) set.GetValue(set.AllocateIndexId()) = value;
    // Both slots are taken, and this form refuses to grow.
    EXPECT_THROW(set.AllocateIndexId_NoExpand(), InvalidOperationException);
    set.ReleaseIndexId(0);
    EXPECT_THROW(set.ReleaseIndexId(0), InvalidOperationException);
    // One value is left, at position 0, so position 1 is out of range. This call takes a position,
    // the one above an id.
    EXPECT_THROW(set.ReleaseIndex(1), OutOfRangeException);
    EXPECT_THAT(set.GetValueArray(), ElementsAre(20));
}
