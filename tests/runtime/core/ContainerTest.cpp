/*
 * Pins the corner cases of three containers: the order in which OrderedMap walks reused places,
 * the length, clearing and alignment of the arrays that ArrayPool rents out, and what Static holds
 * after a reset.
 */
#include <cstdint>
#include <memory>

#include <gmock/gmock.h>

#include "runtime/core/ArrayPool.h"
#include "runtime/core/OrderedMap.h"
#include "runtime/core/Static.h"

namespace {

TEST(OrderedMap, ReusesTheLastFreedPlaceAndMayGrowDuringAWalk) {
    OrderedMap<char, int> map{{'a', 1}, {'b', 2}, {'c', 3}};
    map.Remove('a');
    map.Remove('b');
    map.Add('d', 4);
    EXPECT_THROW(map.Add('c', 0), DuplicateKeyException);
    EXPECT_THROW(std::ignore = map.Get('a'), KeyNotFoundException);

    // d took the place of b, the last one freed. While the walk stands at d, e fills the place of
    // a, already passed, and f and g go after c, so the walk never meets e.
    std::string order;
    for (const auto [key, value] : map) {
        order += key;
        if (key == 'd')
            for (const char added : {'e', 'f', 'g'}) map.Add(added, 0);
    }
    EXPECT_EQ(order, "dcfg");
    static_assert(std::ranges::forward_range<OrderedSet<int>>);
}

TEST(ArrayPool, RentsPoolLengthsAndRefusesStrangers) {
    ArrayPool<int> pool;
    // Lengths round up to a power of two between 16 and 1 << 20. Zero and longer lengths are given
    // as asked.
    const std::pair<int, int> lengths[] = {
        {0, 0}, {1, 16}, {16, 16}, {17, 32}, {1 << 20, 1 << 20}, {(1 << 20) + 1, (1 << 20) + 1}};
    for (const auto& [asked, given] : lengths) EXPECT_EQ(pool.Rent(asked).Length(), given);
    EXPECT_THROW(std::ignore = pool.Rent(-1), OutOfRangeException);
    EXPECT_THROW(pool.Return(SharedArray<int>(20)), ArgumentException);
    EXPECT_THROW(pool.Return(nullptr), ArgumentNullException);

    // 20 is rounded up to 32, so the array given back can serve the later request for 32.
    const SharedArray<int> array = pool.Rent(20);
    array[0] = 7;
    pool.Return(array, true);
    EXPECT_EQ(pool.Rent(32), array);
    EXPECT_EQ(array[0], 0);
}

TEST(ArrayPool, AnArrayGivenBackClearedRentsOutClearedBeyondWhatTheRenterOverwrites) {
    ArrayPool<int> pool;
    const auto giveBackDirty = [&pool] {
        SharedArray<int> array = pool.Rent(32);
        std::ranges::fill(array, 7);
        pool.Return(std::move(array), true);
    };
    giveBackDirty();
    EXPECT_EQ(std::ranges::count(pool.Rent(32), 0), 32);

    giveBackDirty();
    // The 16 is how many elements the renter will overwrite, so only the 16 after them have to be
    // zero.
    const SharedArray<int> grown = pool.Rent(20, 16);
    EXPECT_EQ(std::ranges::count(std::span(grown).subspan(16), 0), 16);
}

TEST(ArrayPool, MakesArraysThatBeginOnACacheLineAndReleaseTheirElementsWithThem) {
    ArrayPool<std::shared_ptr<int>> pool;
    for (const int length : {1, 17, 4096}) {
        SharedArray<std::shared_ptr<int>> array = pool.Rent(length);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(array.data()) % 64, 0U) << length;
        EXPECT_EQ(std::ranges::count(array, nullptr), array.Length()) << length;

        array[array.Length() - 1] = std::make_shared<int>(length);
        // A weak pointer does not keep the element alive, so it shows whether dropping the array
        // destroyed it.
        const std::weak_ptr<int> element = array[array.Length() - 1];
        array = nullptr;
        EXPECT_TRUE(element.expired()) << length;
    }
}

TEST(Static, StartsAfreshAfterAResetEvenWhenADestructorRevivesAnother) {
    struct Reviver {
        // Runs during the reset and writes to the other static, which must still start again at 0.
        ~Reviver() { Static<int, Reviver>() = 2; }
    };
    std::ignore = Static<Reviver>();
    Static<int, Reviver>() = 1;
    ResetStatics();
    EXPECT_EQ((Static<int, Reviver>()), 0);
}

}  // namespace
