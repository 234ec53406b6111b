/*
 * Pits a zone allocator, a dictionary kept in such a zone and a zone-to-zone copy against malloc,
 * std::unordered_map and memcpy. Each measurement does its set-up first and then hands two
 * closures to Bench::Ratio, so that the set-up stays out of the comparison. The closures refer to
 * locals of the measuring function, which live long enough because the ratio is computed before it
 * returns.
 */
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "corvantis/allocator/memory/Dictionary.h"
#include "runtime/core/Random.h"
#include "support/Bench.h"

using namespace Corvantis::MemoryAllocator;

namespace {

constexpr int LIVE_COUNT = 10'000;

/// Replaces one of the live blocks by one of 16 to 512 bytes, as often as there are blocks.
template <class Block>
auto Churn(std::vector<Block>& blocks, auto allocate, auto release) {
    // Each closure owns a generator seeded with 1, so both allocators face the same sequence of
    // slots and sizes.
    return [&blocks, allocate, release, random = Random(1)]() mutable {
        for (int i = 0; i < LIVE_COUNT; ++i) {
            Block& block = blocks[random.Range(0, LIVE_COUNT)];
            // Releasing before allocating keeps the number of live blocks from rising above
            // LIVE_COUNT during a replacement.
            release(block);
            block = allocate(random.Range(16, 513));
        }
    };
}

double MeasureChurn() {
    // The live blocks request at most 10,000 * 512 = 5,120,000 bytes of these 16,777,216, which
    // leaves slack for overhead and fragmentation.
    Allocator& allocator = AllocatorManager::CreateAllocator(16 << 20);
    std::vector<MemPtr> pointers(LIVE_COUNT);
    std::vector<void*> addresses(LIVE_COUNT);
    // Churn releases a slot before it refills it, so all slots must hold a block from the start.
    for (MemPtr& pointer : pointers) pointer = allocator.Alloc(256);
    for (void*& address : addresses) address = std::malloc(256);

    const double ratio = Bench::Ratio(
        Churn(
            pointers, [&](int size) { return allocator.Alloc(size); },
            [&](MemPtr pointer) { allocator.Free(pointer); }),
        Churn(addresses, [](int size) { return std::malloc(size); }, [](void* address) { std::free(address); }));
    for (void* address : addresses) std::free(address);
    return ratio;
}

double MeasureDictionary() {
    Allocator& allocator = AllocatorManager::CreateAllocator();
    Dictionary<int, int> dictionary;
    std::unordered_map<int, int> map;
    std::vector<int> keys;
    Random random(1);
    for (int i = 0; i < LIVE_COUNT; ++i) {
        keys.push_back(random.Range(0, INT32_MAX));
        dictionary.Add(allocator, keys.back(), i);
        map.emplace(keys.back(), i);
    }
    // Unshuffled, the keys would be looked up in insertion order, which favours a table that
    // stores its entries in that order.
    for (int& key : keys) std::swap(key, keys[random.Range(0, LIVE_COUNT)]);

    const auto lookUpAll = [&keys](auto lookUp) {
        return [&keys, lookUp] {
            int64_t sum = 0;
            for (const int key : keys) sum += lookUp(key);
            benchmark::DoNotOptimize(sum);
        };
    };
    return Bench::Ratio(lookUpAll([&](int key) { return dictionary.Item(allocator, key); }),
                        lookUpAll([&](int key) { return map.at(key); }), 201);
}

double MeasureCopy() {
    constexpr int SIZE = 16 << 20;
    Allocator& source = AllocatorManager::CreateAllocator(SIZE);
    Allocator& target = AllocatorManager::CreateAllocator();
    source.MemFill(source.Alloc(SIZE - 16'000), uint8_t{1}, 0, SIZE - 16'000);
    // Prepared here so that the timed closure holds nothing but the copy itself.
    target.CopyFromPrepare(source);

    const std::vector<char> from(SIZE, 1);
    std::vector<char> to(SIZE);
    return Bench::Ratio([&] { target.CopyFrom(source); },
                        [&] {
                            std::memcpy(to.data(), from.data(), SIZE);
                            benchmark::DoNotOptimize(to.data());
                        });
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(
        argc, argv,
        {{"zone/churn", 2, MeasureChurn}, {"zone/dictionary", 1, MeasureDictionary}, {"zone/copy", 1.1, MeasureCopy}});
}
