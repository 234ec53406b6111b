/*
 * Checks the allocator's collections by running long random sequences of operations on them and on
 * standard containers side by side, comparing results as it goes. Shorter cases pin down slot
 * reuse, word boundaries and which allocator a growing set draws from. The tests share a fixture
 * that creates an allocator, notes its used size before the body runs and compares it again
 * afterwards. A test must therefore dispose whatever it put into that allocator, while blocks in a
 * second allocator are not counted.
 */
#include <gmock/gmock.h>

#include "corvantis/allocator/collections/BitArray.h"
#include "corvantis/allocator/collections/HashSet.h"
#include "corvantis/allocator/collections/List.h"
#include "corvantis/allocator/collections/Queue.h"
#include "corvantis/allocator/collections/SparseSet.h"
#include "corvantis/allocator/collections/Stack.h"
#include "runtime/core/Random.h"

using namespace Corvantis::MemoryAllocator;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

namespace {

// The sizes are pinned, so a field added to one of these types stops the build here.
static_assert(sizeof(List<int>) == 56 && sizeof(Queue<int>) == 64 && sizeof(Stack<int>) == 56);
static_assert(sizeof(HashSet<int>) == 112 && sizeof(SparseSet<int>) == 168 && sizeof(MemArray<int>) == 48);

/// Each test disposes what it made, which must leave a sound heap and no block behind.
struct Collections : testing::Test {
    // Runs after the test body, so a block left undisposed shows up as a larger used size. Only
    // the first zone has its heap checked.
    ~Collections() override {
        EXPECT_EQ(allocator.GetUsedSize(), usedAtFirst);
        EXPECT_FALSE(MzCheckHeap(*allocator.Zones()[0]));
    }

    Allocator& allocator = AllocatorManager::CreateAllocator();
    // Must stay below the allocator, because members are initialised in the order of their
    // declaration.
    const int64_t usedAtFirst = allocator.GetUsedSize();
    // The fixed seed makes a failing step come back on the next run.
    Random random{11};
};

TEST_F(Collections, ListAgreesWithAVectorAlsoWhenFedFromItself) {
    List<int> list;
    std::vector<int> model;
    for (int step = 0; step < 2000; ++step) {
        const int index = random.Range(0, std::max(1, list.Count()));
        // An empty list can only be added to, so the index 0 drawn for it is never used to read.
        // Case 5, the reset to three items, can be drawn only above 200 items, which stops the
        // doubling in case 4 from running away.
        switch (model.empty() ? 0 : random.Range(0, model.size() > 200 ? 6 : 5)) {
            case 0: list.Add(allocator, step), model.push_back(step); break;
            // The argument is an element of the list itself, so its value must survive if adding
            // it makes the storage grow.
            case 1: list.Add(list[index]), model.push_back(model[index]); break;
            // Removes the first equal value, not necessarily the one at the index: with 5, 7, 5
            // and index 2 the front 5 goes and 7, 5 stay.
            case 2: list.Remove(allocator, list[index]), model.erase(std::ranges::find(model, model[index])); break;
            case 3: list.RemoveAtSwapBack(index), model[index] = model.back(), model.pop_back(); break;
            case 4:
                // The last argument is an end, not a count: with five items and index 3, the two
                // items 3 and 4 are appended.
                list.AddRange(allocator, List(list), index, list.Count());
                // The end is taken before the loop, which would otherwise chase the growing vector
                // forever.
                for (size_t i = index, end = model.size(); i < end; ++i) model.push_back(model[i]);
                break;
            default: list.Dispose(allocator), list.EnsureCount(allocator, 3, step), model.assign(3, step);
        }
        ASSERT_EQ(list.Items(allocator), model) << step;
        // A capacity of 0 would fail here too, since it has no bit set.
        ASSERT_TRUE(std::has_single_bit(static_cast<unsigned>(list.Capacity())));
    }
    EXPECT_FALSE(list.RemoveAt(allocator, list.Count()));
    list.Dispose(allocator);
}

TEST_F(Collections, QueueAndStackAgreeWithADeque) {
    Queue<int> queue;
    Stack<int> stack(allocator, 1, 2);
    std::deque<int> queued;
    std::vector<int> stacked;
    // The queue has never been given memory and the stack has room but no items; both must refuse.
    EXPECT_THROW(queue.Dequeue(allocator), E::CollectionInternalException);
    EXPECT_THROW(stack.Pop(allocator), E::CollectionInternalException);

    for (int step = 0; step < 1000; ++step) {
        // Three of five draws push, so both fill up over the run. They hold equally many items, so
        // one emptiness test covers both.
        if (queued.empty() || random.Range(0, 5) < 3) {
            queue.Enqueue(allocator, step), queued.push_back(step);
            stack.Push(allocator, step), stacked.push_back(step);
        } else {
            ASSERT_EQ(queue.Dequeue(allocator), queued.front());
            ASSERT_EQ(stack.Pop(allocator), stacked.back());
            queued.pop_front(), stacked.pop_back();
        }
    }
    EXPECT_THAT(queue.Items(), ElementsAreArray(queued));
    EXPECT_EQ(stack.Items(), stacked);
    // Steps start at 0, so -1 was never pushed.
    EXPECT_TRUE(queue.Contains(allocator, queued.back()) && !stack.Contains(allocator, -1));
    EXPECT_EQ(stack.GetReservedSizeInBytes(), 256 * 4);
    queue.Dispose(allocator);
    stack.Dispose(allocator);
}

TEST_F(Collections, HashSetsAgreeWithStandardSets) {
    std::array<HashSet<int>, 2> sets;
    std::array<std::set<int>, 2> models;
    for (int step = 0; step < 4000; ++step) {
        const int side = random.Range(0, 2);
        const int value = random.Range(-60, 60);
        auto &set = sets[side], &other = sets[1 - side];
        auto &model = models[side], &otherModel = models[1 - side];
        // Choices 0 to 4 act on whole sets and are rare; 5 to 79 add one value and 80 to 119
        // remove one.
        switch (const int choice = random.Range(0, 120)) {
            case 0: set.Add(allocator, other), model.insert(otherModel.begin(), otherModel.end()); break;
            case 1:
                set.Remove(allocator, other), std::erase_if(model, [&](int v) { return otherModel.contains(v); });
                break;
            case 2:
                set.RemoveExcept(allocator, other),
                    std::erase_if(model, [&](int v) { return !otherModel.contains(v); });
                break;
            case 3: set.CopyFrom(allocator, other), model = otherModel; break;
            case 4: set.Clear(allocator), model.clear(); break;
            default:
                if (choice < 80) {
                    ASSERT_EQ(set.Add(allocator, value), model.insert(value).second);
                } else {
                    ASSERT_EQ(set.Remove(allocator, value), model.erase(value) == 1);
                }
        }
        const std::vector<int> items = set.Items(allocator);
        // Multisets ignore the order of the slots but still reveal a value that is listed twice.
        ASSERT_EQ(std::multiset(items.begin(), items.end()), std::multiset(model.begin(), model.end())) << step;
        ASSERT_EQ(set.Equals(allocator, other), model == otherModel) << step;
    }
    for (auto& set : sets) set.Dispose(allocator);
}

TEST_F(Collections, HashSetReusesTheSlotFreedLast) {
    HashSet<int> set(allocator, 0);
    for (const int value : {10, 20, 30}) set.Add(value);
    // Frees the middle slot. 40 then takes it and 50 goes behind 30, which gives 10, 40, 30, 50.
    set.Remove(20);
    for (const int value : {40, 50}) set.Add(value);
    EXPECT_THAT(set.Items(), ElementsAre(10, 40, 30, 50));
    EXPECT_EQ(set.Capacity(), 7);

    auto walk = set.GetPtrEnumerator();
    EXPECT_THROW(std::ignore = walk.Current(), OutOfRangeException);
    EXPECT_TRUE(walk.MoveNext());
    EXPECT_EQ(walk.Current(), &set.GetSlotPtr()->value);
    set.Dispose();
}

TEST_F(Collections, SparseSetAgreesWithAMapAndGrowsInTheAllocatorGiven) {
    SparseSet<int> set(allocator, 0, 0);
    std::map<int, int> model;
    for (int step = 0; step < 2000; ++step) {
        const int id = random.Range(0, 100);
        ASSERT_EQ(set.Has(allocator, id), model.contains(id));
        if (random.Range(0, 2) == 0) {
            // A missing id must start at zero, as in the map, even if its slot held another value
            // before it was removed.
            ASSERT_EQ(set.EnsureGet(allocator, id) += step, model[id] += step);
        } else {
            set.RemoveSwapBack(allocator, id), model.erase(id);
        }
    }

    Allocator& copy = AllocatorManager::CreateAllocator();
    copy.CopyFrom(allocator);
    SparseSet<int> copied = set;
    // The copied handle still stems from the first allocator, yet its 300 new ids must grow in the
    // one passed in. Otherwise the original set, or the fixture's used size, would change.
    for (int id = 100; id < 400; ++id) copied.EnsureGet(copy, id) = -1;

    std::vector<int> values;
    for (const auto& [id, value] : model) values.push_back(value);
    EXPECT_THAT(set.Items(), UnorderedElementsAreArray(values));
    set.Dispose();
}

TEST_F(Collections, SparseSetWithoutValuesYetGrowsInItsOwnAllocator) {
    Allocator& other = AllocatorManager::CreateAllocator();
    SparseSet<int> set(other, 0, 4);
    // No allocator is passed, so the set must use the one it was constructed with. Its memory lies
    // there, outside the fixture's count.
    set.EnsureGet(2) = 1;
    EXPECT_EQ(&set.GetAllocator(), &other);
}

TEST_F(Collections, BitArrayWorksOnWholeWords) {
    BitArray bits(allocator, 10);
    // Fills the whole 64-bit word although only 10 bits were asked for, so after the resize bits 0
    // to 63 are set and the second word is clear.
    bits.SetAllBits(allocator, true);
    bits.Resize(allocator, 100);
    EXPECT_EQ(bits.BitIndexes(allocator).size(), 64u);

    BitArray other(allocator, 200);
    // Both ends are included: bits 62, 63, 64 and 65.
    other.SetRange(allocator, 62, 65, true);
    other.Set(allocator, 199, true);
    bits.Intersect(allocator, other);
    EXPECT_THAT(bits.BitIndexes(allocator), ElementsAre(62, 63));
    EXPECT_TRUE(other.ContainsAll(allocator, bits) && !bits.ContainsAll(allocator, other));
    other.Remove(allocator, bits);
    // The other array is longer, so the union must grow this one to take in bit 199.
    bits.Union(allocator, other);
    EXPECT_THAT(other.BitIndexes(allocator), ElementsAre(64, 65, 199));
    EXPECT_THAT(bits.BitIndexes(allocator), ElementsAre(62, 63, 64, 65, 199));
    bits.Dispose(allocator);
    other.Dispose(allocator);
}

TEST_F(Collections, MemBitArrayAgreesWithAVectorOfBits) {
    MemBitArray bits(allocator, 70);
    bits.Set(allocator, 69, true);
    bits.Resize(allocator, 500);
    std::vector<bool> model(500);
    model[69] = true;

    for (int step = 0; step < 600; ++step) {
        const int pos = random.Range(0, 500);
        // Keeps position plus count within 500: at position 499 the only count is 1.
        const int count = random.Range(1, 501 - pos);
        const uint64_t value = random.NextBits();
        if (step % 3 == 0) {
            bits.SetBits(allocator, pos, value % 2 == 0, count);
            std::fill_n(model.begin() + pos, count, value % 2 == 0);
        } else if (step % 3 == 1) {
            bits.SetBits(allocator, pos, value, std::min(count, 64));
            for (int i = 0; i < std::min(count, 64); ++i) model[pos + i] = value >> i & 1;
        } else {
            // The target is at or below the source, so the ranges may overlap and the model can
            // copy upwards without reading bits it has already overwritten.
            const int target = random.Range(0, pos + 1);
            bits.Copy(allocator, target, pos, count);
            for (int i = 0; i < count; ++i) model[target + i] = model[pos + i];
        }
        ASSERT_EQ(bits.Bits(allocator), model) << step;
        // The count of 1000 runs past the end and must be cut off there.
        ASSERT_EQ(bits.CountBits(allocator, pos, 1000), std::count(model.begin() + pos, model.end(), true));
    }
    EXPECT_THROW(MemBitArray(bits.ptr, 12), ArgumentException);
    bits.Dispose(allocator);
}

}  // namespace
