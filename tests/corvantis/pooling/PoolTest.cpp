/*
 * Checks object pools through a policy that writes down its calls, and the static collection pools
 * through the storage they hand out again. Objects go from Get to the caller and return by an
 * explicit release or when a scoped handle ends. The static pools keep their content between
 * calls, so what one line returns is what a later one receives.
 */
#include <gtest/gtest.h>

#include "corvantis/pooling/ArrayPool.h"
#include "corvantis/pooling/CollectionPools.h"

namespace {

using namespace Corvantis;

/// Makes the objects 'a', 'b', … and notes each call before the object's name.
struct Recorder final : IObjectPoolPolicy<char> {
    std::string calls;
    char next = 'a';

    char Create() override { return next++; }
    void OnGet(char& obj) override { calls += {'>', obj}; }
    void OnRelease(char& obj) override { calls += {'<', obj}; }
    void OnDispose(char& obj) override { calls += {'#', obj}; }
};

TEST(ObjectPool, HandsOutTheOldestAndLetsGoBeyondItsLimit) {
    const auto policy = std::make_shared<Recorder>();
    // Three objects are made in advance, although no more than two are kept on a later release.
    ObjectPool<char> pool(policy, false, 3, 2);
    pool.Release(pool.Get());
    const char b = pool.Get();
    pool.Release(b);
    pool.Dispose();
    EXPECT_EQ(pool.Get(), 'd');
    // a comes back while b and c are waiting, so it is released and then disposed. b returns
    // behind c, which gives the order #c#b, and after Dispose the pool makes a new d.
    EXPECT_EQ(policy->calls, "<a<b<c>a<a#a>b<b#c#b>d");
}

TEST(ObjectPool, AHandleGivesItsObjectBackOnce) {
    const auto policy = std::make_shared<Recorder>();
    ObjectPool<char> pool(policy);
    {
        auto first = ObjectPoolExt::Get(pool);
        // The moved-from handle gives nothing back, so a is released once, when the block ends.
        const auto moved = std::move(first);
        auto second = ObjectPoolExt::Get(pool);
        second.Dispose();
        EXPECT_THROW(second.Dispose(), ObjectDisposedException);
    }
    EXPECT_EQ(policy->calls, ">a>b<b<a");
}

TEST(CollectionPools, CollectionsComeBackEmptyWithTheirStorage) {
    EXPECT_THROW(StaticObjectPoolExt::ReleaseToStaticPool(std::vector<int>()), Exception);
    const int* storage = nullptr;
    {
        auto list = ListPool<int>::GetScoped();
        // Growing forces an allocation, whose address shows later whether the same storage has
        // come back.
        list->resize(10);
        storage = list->data();
    }
    const std::vector<int> list = ListPool<int>::Get();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.data(), storage);

    // The temporary handle ends with this statement, so the stack is back in the pool before the
    // next line takes it.
    StackPool<int>::GetScoped()->push(1);
    EXPECT_TRUE(StackPool<int>::Get().empty());
    HashSetPool<int>::GetScoped()->Add(1);
    EXPECT_TRUE(HashSetPool<int>::Get().IsEmpty());
}

TEST(CollectionPools, AnArrayIsReusedAtAnotherLength) {
    auto array = Corvantis::ArrayPool<int>::Get(5);
    // Remembers the address beyond the release; the pool keeps the object alive meanwhile.
    const Array<int>* wrapper = array.get();
    (*array)[0] = 7;
    StaticObjectPoolExt::ReleaseToStaticPool(std::move(array));

    auto again = Corvantis::ArrayPool<int>::GetScoped(3);
    ASSERT_EQ(again->get(), wrapper);
    // The same wrapper now reports 3 instead of 5, and the 7 written earlier has been cleared.
    EXPECT_EQ(wrapper->Length(), 3);
    EXPECT_EQ((*wrapper)[0], 0);
}

}  // namespace
