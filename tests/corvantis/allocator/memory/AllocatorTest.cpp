/*
 * Tests the allocator from single blocks up to whole copies and streams, together with the service
 * locator, arrays and dictionaries that live in it. Random churn is checked against plain standard
 * containers, and misuse against the allocator's serialized bytes. Two helpers are shared: one
 * walks the zones for soundness, the other turns an allocator into bytes. Tests that use indexed
 * types must first initialise the type tables. Allocators from the manager stay registered after a
 * test unless it removes them.
 */
#include <future>

#include <gmock/gmock.h>

#include "corvantis/allocator/heap/StreamBuffer.h"
#include "corvantis/allocator/indexer/IndexedTypes.h"
#include "corvantis/allocator/memory/AllocatorProxy.h"
#include "corvantis/allocator/memory/ServiceLocator.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Random.h"
#include "support/core/LogCapture.h"

using namespace Corvantis::MemoryAllocator;
using namespace Corvantis::TypeIndexer;
using AllocatorManager::CreateAllocator;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

// A released zone leaves an empty slot, which counts as sound. A present zone must pass both the
// check of its image and the walk over its heap.
bool IsSound(const Allocator& allocator) {
    return std::ranges::all_of(allocator.Zones(), [](const OwnedZone& zone) {
        return !zone || (IsSoundZoneImage({zone->Start(), static_cast<size_t>(zone->size)}) && !MzCheckHeap(*zone));
    });
}

Bytes Write(const Allocator& allocator) {
    StreamBufferWriter writer;
    allocator.Serialize(writer);
    return writer.ToArray();
}

TEST(Allocator, KeepsEveryBlockIntactThroughRandomChurn) {
    Allocator& allocator = CreateAllocator();
    const int64_t usedAtFirst = allocator.GetUsedSize();
    Random random(3);
    std::vector<std::pair<MemPtr, std::string>> blocks(200);

    for (int step = 0; step < 5000; ++step) {
        auto& [ptr, content] = blocks[random.Range(0, CountOf(blocks))];
        if (random.Range(0, 3) == 0) {
            // Many of the pointers drawn are still empty. Freeing one must do nothing and return
            // false.
            EXPECT_EQ(allocator.Free(ptr), ptr.IsValid());
            ptr = {};
            content.clear();
            continue;
        }
        const size_t kept = content.size();
        // Sizes run up to 65535 bytes but are mostly small, and the content of a slot keeps
        // growing until it is freed.
        content.append(random.Range(0, 1 << random.Range(0, 17)), static_cast<char>(step));
        ptr = allocator.ReAlloc(ptr, std::ssize(content));
        // Only the bytes from before the reallocation are compared, since the new ones are not
        // written until the next line.
        ASSERT_EQ(std::memcmp(ptr.GetPtr(), content.data(), kept), 0) << step;
        std::memcpy(ptr.GetPtr(), content.data(), content.size());
        ASSERT_TRUE(step % 50 != 0 || IsSound(allocator)) << step;
    }

    // Makes sure that the churn really spread over several zones.
    EXPECT_GT(allocator.Zones().size(), 1u);
    for (auto& [ptr, content] : blocks) ptr.Dispose(allocator);
    EXPECT_EQ(allocator.GetUsedSize(), usedAtFirst);
}

TEST(Allocator, ThreadsThatAllocateAndFreeAtOnceNeverShareABlock) {
    // One zone that is large enough, so that no thread adds one while another resolves a pointer.
    Allocator& allocator = CreateAllocator(4 << 20);
    // Each thread fills its blocks with its own mark, so a foreign byte found before a free means
    // that two threads were given the same memory.
    const auto churn = [&allocator](uint8_t mark) {
        Random random(mark);
        // Four threads with 64 blocks of at most 512 bytes hold 128 KiB of payload at once, far
        // below the 4 MiB zone.
        std::vector<std::pair<MemPtr, int32_t>> blocks(64);
        for (int step = 0; step < 4000; ++step) {
            auto& [ptr, size] = blocks[random.Range(0, CountOf(blocks))];
            if (ptr.IsValid()) {
                const std::byte* bytes = allocator.GetUnsafePtr(ptr);
                if (std::any_of(bytes, bytes + size, [mark](std::byte byte) { return byte != std::byte{mark}; }))
                    return false;
                allocator.Free(ptr);
            }
            size = random.Range(1, 513);
            ptr = allocator.Alloc(size);
            std::memset(allocator.GetUnsafePtr(ptr), mark, size);
        }
        for (auto& [ptr, size] : blocks) allocator.Free(ptr);
        return true;
    };

    std::vector<std::future<bool>> workers;
    // The launch policy forces separate threads; the default one could run the calls one after
    // another. Marks start at 1, so zeroed memory does not pass for a thread's own.
    for (uint8_t mark = 1; mark <= 4; ++mark) workers.push_back(std::async(std::launch::async, churn, mark));
    // Waits for every thread, so that the heap is checked only after the last change.
    for (auto& worker : workers) EXPECT_TRUE(worker.get());
    EXPECT_TRUE(IsSound(allocator));
}

TEST(Allocator, PutsTheFirstBlockBehindItsServicesAndReusesReleasedSlots) {
    Allocator& allocator = CreateAllocator();
    // The offset depends on everything the allocator places before the first request, so a change
    // to its services moves it.
    EXPECT_EQ(allocator.Alloc(4).offset, 7972);

    // Too large for the first zone, so it opens zone 1, where the first payload lies at offset 64.
    const MemPtr large = allocator.Alloc(1 << 20);
    EXPECT_EQ(large, (MemPtr{1, 64}));
    allocator.Free(large);
    EXPECT_FALSE(AllocatorProxy(allocator).Dumps().at(1).blocks);
    // The larger zone goes into the released slot instead of becoming zone 2.
    EXPECT_EQ(allocator.Alloc(2 << 20).zoneId, 1);
}

TEST(Allocator, RefusesBadSizesAndRangesWithNothingChanged) {
    Allocator& allocator = CreateAllocator();
    const MemPtr ptr = allocator.Alloc(16);
    // The bytes from the pointer to the end of its zone, so one more is the smallest overrun.
    const int64_t toEnd = allocator.Zones()[0]->size - ptr.offset;
    // Leaves a pointer into a released zone, whose slot is empty.
    const MemPtr released = allocator.Alloc(1 << 20);
    allocator.Free(released);
    const Bytes before = Write(allocator);

    // The large sizes would pass if cut to 32 bits: (1 << 32) + 8 becomes 8, and 65536 times 65536
    // becomes 0. The ranges step one byte past the end or before the start of the zone, have a
    // negative length, or name a zone that does not exist.
    const std::function<void()> misuses[] = {
        [&] { std::ignore = allocator.Alloc(-1); },
        [&] { std::ignore = allocator.Alloc((int64_t{1} << 32) + 8); },
        [&] { std::ignore = allocator.AllocArray(1 << 16, 1 << 16); },
        [&] { std::ignore = allocator.ReAlloc(ptr, INT32_MAX); },
        [&] { std::ignore = allocator.ReAlloc(released, 8); },
        [&] { std::ignore = allocator.ReAlloc(released, 2 << 20); },
        [&] { allocator.MemClear(ptr, 0, toEnd + 1); },
        [&] { allocator.MemClear(ptr, -ptr.offset - 1, 4); },
        [&] { allocator.MemFill(ptr, 1, 0, -1); },
        [&] { allocator.MemCopy(ptr, 0, {-1, 64}, 0, 4); },
        [&] { allocator.MemSwap(ptr, 0, {1, 64}, 0, 4); },
    };
    for (const auto& misuse : misuses) EXPECT_THROW(misuse(), Exception) << &misuse - misuses;
    // The bytes cover the whole state, so even a changed header in the heap would show.
    EXPECT_TRUE(Write(allocator) == before);
}

TEST(Allocator, LogsABrokenHeap) {
    // Must exist before the checks run, so that it catches what they log.
    const LogCapture log;
    Allocator& allocator = CreateAllocator();
    allocator.CheckConsistency();
    EXPECT_THAT(log.Errors(), IsEmpty());
    // The block now claims to end 4 bytes inside the next one. The first check logged nothing, so
    // the error comes from this change alone.
    MemBlock::OfPayload(allocator.Alloc(8).GetPtr()).size += 4;
    allocator.CheckConsistency();
    EXPECT_THAT(log.Errors(), ElementsAre("zone 0, block 2, index 1, thread 0"));
}

TEST(Allocator, ACopyIsIndependentAlsoTheSecondTime) {
    TypeTables tables;
    tables.AddTypes<int, float>();
    IndexedTypes::Initialize(tables);

    Allocator& source = CreateAllocator();
    Allocator& copy = CreateAllocator();
    source.Services().RegisterService(IndexedPtr::Create(source, 1));
    // One MiB of ints gets a zone of its own, which can later be released separately.
    const MemArray<int> large(source, 1 << 18);
    copy.CopyFrom(source);

    copy.Services().GetService<int>() = 2;
    copy.Services().RegisterService(IndexedPtr::Create(copy, 0.5f));
    // Resolves the array in the copy, which may leave that address cached in the handle.
    large.Item(copy, 5) = 9;
    EXPECT_EQ(source.Services().GetService<int>(), 1);
    EXPECT_EQ(source.Services().TryGetService<float>(), nullptr);
    // Uses a temporary handle, so the original keeps the address it cached for the copy until the
    // zone is replaced below.
    EXPECT_EQ(MemArray(large).Item(source, 5), 0);

    // The zone behind the cached address goes, and another comes in its place.
    copy.Free(large.GetMemPtr());
    copy.CopyFrom(source);
    // The 9 written earlier must be gone, as the address has to be resolved again in the new zone.
    EXPECT_EQ(large.Item(copy, 5), 0);
    EXPECT_TRUE(IsSound(copy));
}

TEST(Allocator, ACopyNeverSharesAVersionWithItsSourceOrItsPastWhenTheCounterWraps) {
    Allocator source;
    Allocator copy;
    Allocator copyOfCopy;
    source.CopyFrom(copy);
    // Holds for one copy step: the target is valid and its version differs from both its own
    // previous one and that of its source.
    const auto copyIsToldApart = [](Allocator& target, const Allocator& from) {
        const uint16_t before = target.Version();
        target.CopyFrom(from);
        return target.IsValid() && target.Version() != before && target.Version() != from.Version();
    };
    while (copy.Version() != UINT16_MAX) copy.CopyFrom(source);
    // The source of these copies stands at 65535, the last 16-bit value, so counting on from it
    // wraps.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(copyIsToldApart(copyOfCopy, copy)) << i;
    EXPECT_TRUE(copyIsToldApart(copy, source));
}

TEST(ServiceLocator, AMissInsertsNothingAndTheFirstRegistrationStays) {
    TypeTables tables;
    tables.AddTypes<int, float>();
    IndexedTypes::Initialize(tables);
    Allocator& allocator = CreateAllocator();
    ServiceLocator& services = allocator.Services();

    EXPECT_THROW(std::ignore = services.GetService<int>(), KeyNotFoundException);
    // The failed lookup above must not have left an empty entry behind.
    EXPECT_FALSE(services.GetServiceIndexedPtr<int>().IsCreated());
    // The second registration is ignored, so the service stays 1.
    for (const int value : {1, 2}) services.RegisterService<int>(allocator.AllocValue(value));
    // The context is part of the key, so this int stands beside the plain one and outlives its
    // removal.
    services.RegisterPtr(ServiceContext::Create<int, float>(), allocator.AllocValue(3));
    EXPECT_EQ(services.GetService<int>(), 1);
    services.RemoveService<int>();
    EXPECT_EQ(services.GetServicePtr<int>(), nullptr);
    EXPECT_EQ(services.GetService<int>(ServiceContext::Create<int, float>()), 3);
}

TEST(AllocatorStream, RestoresValuesAndEmptySlotsUnderTheSameId) {
    Allocator& written = CreateAllocator();
    // Takes zone 1 and pushes the array into zone 2. Freeing it then leaves an empty slot in the
    // middle of the stream.
    const MemPtr released = written.Alloc(1 << 20);
    const MemArray<int> array(written, 1 << 18);
    array[3] = 42;
    written.Free(released);
    const Bytes bytes = Write(written);
    // 14 bytes of fixed data, 4 for each of the three slots, then the zones themselves; the empty
    // slot adds only its 4.
    EXPECT_EQ(std::ssize(bytes), 14 + 3 * 4 + written.GetReservedSize());

    StreamBufferReader early(bytes);
    EXPECT_THAT([&] { AllocatorManager::DeserializeAllocator(early); },
                ThrowsMessage<Exception>("Allocator with such Id already exists."));
    // The id must be free before the stream can be restored under it.
    AllocatorManager::RemoveAllocator(written.Id());

    StreamBufferReader reader(bytes);
    const Allocator& restored = AllocatorManager::DeserializeAllocator(reader);
    EXPECT_EQ(restored.Version(), 2);
    EXPECT_FALSE(restored.Zones()[1]);
    // The handle from before the removal finds the restored allocator by its id.
    EXPECT_EQ(array[3], 42);
}

TEST(AllocatorStream, ADamagedOneIsRefusedOrRestoresAUsableHeap) {
    // One small zone keeps the stream short enough to try every length and every bit.
    Allocator small;
    small.AddZone(MzCreateZone(400));
    const std::array blocks{small.Alloc(20), small.Alloc(80), small.Alloc(8)};
    // Leaves a free block between two used ones, so the stream holds both kinds of header.
    small.Free(blocks[1]);
    const Bytes bytes = Write(small);

    for (size_t length = 0; length < bytes.size(); ++length) {
        StreamBufferReader reader(ByteView(bytes).first(length));
        EXPECT_THROW(std::ignore = Allocator::Deserialize(reader), Exception) << length;
    }
    Bytes longer = bytes;
    longer.push_back(0);
    StreamBufferReader trailing(longer);
    EXPECT_THROW(std::ignore = Allocator::Deserialize(trailing), Exception) << "a byte after the last zone";

    int refused = 0;
    for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
        Bytes damaged = bytes;
        damaged[bit / 8] ^= 1 << bit % 8;
        StreamBufferReader reader(damaged);
        // A flipped payload bit may well be accepted. What counts is that an accepted heap is
        // sound and can still allocate and free.
        try {
            const auto restored = Allocator::Deserialize(reader);
            ASSERT_TRUE(IsSound(*restored)) << "bit " << bit;
            for (const int size : {4, 100, 300}) restored->Free(restored->Alloc(size));
            EXPECT_GE(restored->GetReservedSize(), restored->GetFreeSize());
        } catch (const Exception&) {
            ++refused;
        }
    }
    // Guards against a reader that accepts nearly everything, which the checks above might let
    // through.
    EXPECT_GT(refused, 800);
}

TEST(AllocatorManager, RepairsHintsAndNeverRestoresARemovedAllocator) {
    Allocator& first = CreateAllocator();
    Allocator& second = CreateAllocator();
    const AllocatorId third = CreateAllocator().Id();

    AllocatorManager::SetCurrentAllocator(&first);
    {
        const AllocatorScope scope = AllocatorManager::GetAllocatorScope(second.Id());
        EXPECT_EQ(AllocatorManager::CurrentAllocatorPtr(), &second);
        // Removes the allocator that the scope is to restore, so leaving the scope must set none
        // instead of a dangling pointer.
        AllocatorManager::RemoveAllocator(first.Id());
    }
    EXPECT_EQ(AllocatorManager::CurrentAllocatorPtr(), nullptr);
    EXPECT_TRUE(AllocatorManager::IsValid(third));
    // The id is const, yet the validity check above has corrected its index, so the order of these
    // two lines matters.
    EXPECT_EQ(third.index, 0);
    EXPECT_THAT([] { std::ignore = AllocatorManager::GetAllocator({}); },
                ThrowsMessage<ArgumentException>("AllocatorId with such Id [id: 0] doesn't exist."));
}

TEST(MemArray, GrowsByItsFactorAndNeverOverrunsInACopy) {
    Allocator& allocator = CreateAllocator();
    MemArray<int> array(allocator, 4, Corvantis::ClearOptions::ClearMemory, 2);
    // The last argument is an excluded end: only items 1 and 2 become 7.
    array.Fill(allocator, 7, 1, 3);
    // A growing resize is multiplied by the factor, so 5 gives 10 items. That leaves room for 8,
    // and the next call returns false.
    EXPECT_TRUE(array.Resize(allocator, 5));
    EXPECT_FALSE(array.Resize(allocator, 8));
    EXPECT_THAT(array.Items(), ElementsAre(0, 7, 7, 0, 0, 0, 0, 0, 0, 0));

    MemArray<> narrow(allocator, 1, 10);
    // The narrow array has ten items of one byte and must take over the 4-byte item size and 40
    // bytes of storage.
    narrow.CopyFrom(allocator, array);
    EXPECT_EQ(narrow.GetValue<int>(2), 7);
    // Ten items from index 1 on would end at 11, one past the length.
    EXPECT_THROW(MemArrayExt::Copy(allocator, array, 0, narrow, 1, 10), Exception);

    array.Dispose(allocator);
    // Disposing also drops the growth factor, so the length ends at exactly 3.
    for (const int length : {2, 3}) array.Resize(allocator, length);
    EXPECT_EQ(array.Length(), 3);
    // An untyped array that was never set up has no item size to allocate by.
    EXPECT_THROW(MemArray<>().Resize(allocator, 1), Exception);
    EXPECT_TRUE(IsSound(allocator));
}

TEST(Dictionary, FindsAValueByItsOwnEqualityButACachedPointerByItsBytes) {
    Allocator& allocator = CreateAllocator();
    const MemPtr block = allocator.Alloc(4);
    Dictionary<int, MemPtr> blocks;
    blocks.Add(allocator, 1, block);
    // Same zone and offset but another cached part: the pointer's own equality ignores that part.
    EXPECT_TRUE(blocks.ContainsValue(allocator, {block.zoneId, block.offset, {7, 7}}));

    Dictionary<int, IndexedPtr> pointers;
    pointers.Add(allocator, 1, {block, 0});
    EXPECT_TRUE(pointers.ContainsValue(allocator, {block, 0}));
    // The same block with its allocator cached differs in its bytes, so it is not found.
    EXPECT_FALSE(pointers.ContainsValue(allocator, {{allocator, block}, 0}));
}

TEST(Dictionary, AgreesWithAStandardMap) {
    Allocator& allocator = CreateAllocator();
    const int64_t usedAtFirst = allocator.GetUsedSize();
    Dictionary<int, Unaligned<int64_t>> dictionary;
    std::map<int, int64_t> model;
    Random random(5);

    for (int step = 0; step < 6000; ++step) {
        const int key = random.Range(-200, 200);
        // Clears at steps 1499, 2999, 4499 and 5999; otherwise two of five draws add a key.
        switch (step % 1500 == 1499 ? -1 : random.Range(0, 5)) {
            case 0:
            case 1: ASSERT_EQ(dictionary.TryAdd(allocator, key, int64_t{step}), model.emplace(key, step).second); break;
            // Both sides create a missing key, so this is an insert as well as an overwrite.
            case 2: dictionary.GetValue(allocator, key) = model[key] = -step; break;
            case 3: ASSERT_EQ(dictionary.Remove(allocator, key), model.erase(key) == 1); break;
            case 4: dictionary.EnsureCapacity(allocator, step / 10); break;
            default: dictionary.Clear(allocator), model.clear();
        }
        ASSERT_EQ(dictionary.Count(), CountOf(model));
        if (step % 100 != 0) continue;

        decltype(dictionary) copy;
        copy.CopyFrom(allocator, dictionary);
        // Hands the copy's storage over, so the copy is not disposed. The used size at the end
        // would reveal a block that was left behind.
        dictionary.ReplaceWith(allocator, copy);
        std::map<int, int64_t> walked;
        // Looks up each key met on the walk, so the walk and the lookup must agree.
        for (const auto& entry : dictionary.GetEnumerator(allocator)) walked[entry.key] = dictionary[entry.key];
        ASSERT_EQ(walked, model);
    }
    // Keys were drawn from -200 to 199, so this one was never added.
    EXPECT_THROW(dictionary[1000], KeyNotFoundException);
    dictionary.Dispose(allocator);
    EXPECT_EQ(allocator.GetUsedSize(), usedAtFirst);
}

}  // namespace
