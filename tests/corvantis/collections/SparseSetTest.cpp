#include <gmock/gmock.h>

#include "corvantis/collections/SparseSet.h"

using namespace Corvantis;
using testing::ElementsAre;

TEST(SparseSet, RemovalMovesTheLastValueIntoTheHole) {
    SparseSet<int> set(4, 8);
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
    EXPECT_EQ(set.EnsureGet(7), 30) << "a reused slot is the caller's to write";
}

TEST(SparseSet, GrowsInStepsAndKeepsReferences) {
    int prepared = 0;
    SparseSet<int> set(2, 3, 2, false, false, [&](int& slot) { slot = prepared++; });
    int& first = set.EnsureGet(6);
    EXPECT_EQ(set.FreeIndexesCapacity(), 9);

    for (int id = 100; id < 1099; ++id) EXPECT_EQ(set.EnsureGet(id), id - 99);
    EXPECT_EQ(&first, &set.Get(6));
    EXPECT_EQ(set.Capacity(), 1002);
    EXPECT_EQ(prepared, 1002);
}

TEST(SparseSet, IsNotFooledByWhatThePoolLeftInItsArrays) {
    for (const int junk : {-7, 0, 1 << 30}) {
        for (const int length : {16, 16, 256}) {
            const SharedArray<int> dirty(length);
            ArrayExt::Fill(dirty, junk);
            Runtime::ArrayPool<int>::Shared().Return(dirty);
        }
        SparseSet<int> set(16, 16);
        EXPECT_EQ(set.EnsureGet(3), 0);
        for (int id = 0; id < 20; ++id) EXPECT_EQ(set.Has(id), id == 3) << id;
    }
}

TEST(SparseSet, RefusesBadIdsAndUseAfterDisposal) {
    SparseSet<std::shared_ptr<int>> set(4, 16);
    const std::weak_ptr<int> value = set.EnsureGet(1) = std::make_shared<int>();
    EXPECT_THROW(set.EnsureGet(-1), OutOfRangeException);
    EXPECT_THROW((void)set.Get(16), OutOfRangeException);
    EXPECT_EQ(set.Count(), 1);

    set.Dispose();
    EXPECT_TRUE(value.expired());
    EXPECT_THROW(set.EnsureGet(1), NullReferenceException);
}
