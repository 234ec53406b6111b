#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <vector>

#include "corvantis/allocator/heap/MemZone.h"
#include "corvantis/allocator/memory/MemPtr.h"
#include "corvantis/threading/AsyncValue.h"
#include "runtime/core/Exception.h"

namespace Corvantis::MemoryAllocator {

class ServiceLocator;
class StreamBufferReader;
class StreamBufferWriter;

/// The one way from bytes of a zone to the value that lives in them.
template <class T>
[[nodiscard]] T* ValueAt(std::byte* address) {
    static_assert(Resident<T>);
    return address ? std::launder(reinterpret_cast<T*>(address)) : nullptr;
}

/// The room that a single `T` is given. A record that caches an address says so with `HOLDS_ADDRESS`.
template <class T>
inline constexpr int32_t SINGLE_VALUE_SIZE = sizeof(T) + (requires { T::HOLDS_ADDRESS; } ? alignof(void*) : alignof(T));

/// Owns zones of memory, and hands out blocks of them by `MemPtr`. Because nothing in it holds a machine address for
/// longer than its `Version`, all of it can be copied or written out as bytes. `AllocatorManager` makes and owns them.
///
/// Allocating, reallocating, freeing and checking exclude one another; all else belongs to one thread at a time.
/// Blocks are not cleared. A size that is negative or too large for a zone throws, and changes nothing.
class Allocator {
public:
    static constexpr int32_t MIN_ZONE_SIZE_IN_KB = 512;
    static constexpr int32_t MIN_ZONE_SIZE = MIN_ZONE_SIZE_IN_KB * 1024;
    static constexpr int32_t MIN_ZONES_LIST_CAPACITY = 20;

    struct Sizes {
        int64_t reserved = 0;
        int64_t used = 0;
        int64_t free = 0;
    };

    /// An invalid allocator, as `Dispose` leaves one.
    Allocator();
    ~Allocator();

    void Initialize(AllocatorId allocatorId, int32_t initialSize, int32_t maxSize = -1);
    void Dispose();

    [[nodiscard]] bool IsValid() const { return _version != 0; }
    [[nodiscard]] const AllocatorId& Id() const { return _allocatorId; }
    /// Changes only when zones may have moved: by copying and restoring. Never 0 while it is valid.
    [[nodiscard]] uint16_t Version() const { return _version; }
    /// What each added zone can serve at least.
    [[nodiscard]] int32_t InitialSize() const { return _initialSize; }
    /// Stored and copied, but it limits nothing.
    [[nodiscard]] int32_t MaxSize() const { return _maxSize; }
    [[nodiscard]] int32_t ThreadId() const { return _threadId; }
    [[nodiscard]] ServiceLocator& Services() const { return *_serviceLocator; }

    /// A slot is null after its zone was emptied and released.
    [[nodiscard]] std::span<const OwnedZone> Zones() const { return _zones; }
    /// Returns its slot: the first null one with `lookUpNull`, else a new one.
    int32_t AddZone(OwnedZone zone, bool lookUpNull = true);
    void FreeZones() { _zones.clear(); }
    /// Adds a zone now, unless a request of `size` is sure to fit.
    void Prepare(int64_t size);

    /// Of the block, its header included.
    [[nodiscard]] uint32_t GetSize(const MemPtr& ptr) const { return MemBlock::OfPayload(GetUnsafePtr(ptr)).size; }
    [[nodiscard]] Sizes GetSize() const;
    [[nodiscard]] int64_t GetReservedSize() const { return GetSize().reserved; }
    [[nodiscard]] int64_t GetUsedSize() const { return GetSize().used; }
    [[nodiscard]] int64_t GetFreeSize() const { return GetSize().free; }

    [[nodiscard]] MemPtr Alloc(int64_t size);
    /// Never shrinks. Grows in place when the next block allows, and else moves the content. Throws for a pointer
    /// whose zone was released.
    [[nodiscard]] MemPtr ReAlloc(MemPtr ptr, int64_t size);
    /// False for an invalid pointer or a released zone. A zone that is left empty is released.
    bool Free(MemPtr ptr);

    template <Resident T>
    [[nodiscard]] MemPtr Alloc() {
        return Alloc(int64_t{SINGLE_VALUE_SIZE<T>});
    }
    template <Resident T>
    [[nodiscard]] MemPtr AllocValue(T data) {
        const MemPtr ptr = Alloc<T>();
        new (GetUnsafePtr(ptr)) T(data);
        return ptr;
    }

    [[nodiscard]] MemPtr AllocArray(int32_t sizeOf, int32_t length) { return Alloc(ArraySize(sizeOf, length)); }
    [[nodiscard]] MemPtr ReAllocArray(MemPtr ptr, int32_t sizeOf, int32_t newLength) {
        return ReAlloc(ptr, ArraySize(sizeOf, newLength));
    }
    template <Resident T>
    [[nodiscard]] MemPtr AllocArray(int32_t length) {
        return AllocArray(sizeof(T), length);
    }
    template <Resident T>
    [[nodiscard]] MemPtr ReAllocArray(MemPtr ptr, int32_t newLength) {
        return ReAllocArray(ptr, sizeof(T), newLength);
    }

    // These trust the pointer.

    [[nodiscard]] std::byte* GetUnsafePtr(const MemPtr& ptr, int64_t offset = 0) const {
        return _zones[ptr.zoneId]->Start() + ptr.offset + offset;
    }
    template <class T>
    [[nodiscard]] T& Ref(const MemPtr& ptr) const {
        return *ValueAt<T>(GetUnsafePtr(ptr));
    }
    template <class T>
    [[nodiscard]] T& RefArray(const MemPtr& ptr, int32_t index) const {
        return Ref<T>(RefArrayPtr<T>(ptr, index));
    }
    [[nodiscard]] MemPtr RefArrayPtr(const MemPtr& ptr, int32_t size, int32_t index) const;
    template <class T>
    [[nodiscard]] MemPtr RefArrayPtr(const MemPtr& ptr, int32_t index) const {
        return RefArrayPtr(ptr, sizeof(T), index);
    }

    // These throw, and touch nothing, when a range leaves its zone. They know nothing of blocks.

    [[nodiscard]] MemPtr GetSafePtr(const void* address, int32_t zoneIndex) const;
    void MemMove(const MemPtr& dest, int64_t destOffset, const MemPtr& source, int64_t sourceOffset, int64_t length);
    void MemCopy(const MemPtr& dest, int64_t destOffset, const MemPtr& source, int64_t sourceOffset, int64_t length) {
        MemMove(dest, destOffset, source, sourceOffset, length);
    }
    void MemSwap(const MemPtr& a, int64_t aOffset, const MemPtr& b, int64_t bOffset, int64_t length);
    void MemClear(const MemPtr& dest, int64_t destOffset, int64_t length);
    template <Resident T>
    void MemFill(const MemPtr& dest, T value, int64_t destOffset, int32_t length) {
        std::byte* start = CheckedRange(dest, destOffset, ArraySize(sizeof(T), length));
        for (int32_t i = 0; i < length; ++i) std::memcpy(start + i * sizeof(T), &value, sizeof(T));
    }

    /// Becomes a byte copy of `other`, with its own id. Pass the copy to whatever should work on it: the pointers
    /// inside still name the source.
    void CopyFrom(const Allocator& other);
    /// The same in steps: everything but the zones' bytes, then one zone at a time.
    void CopyFromPrepare(const Allocator& other);
    void CopyFromComplete(const Allocator& other, int32_t index);

    /// Writes the zones as they are. The initial size and the service table are not part of the stream.
    void Serialize(StreamBufferWriter& stream) const;
    /// An allocator that is not yet registered. Throws unless every zone is a sound heap and the stream ends with the
    /// last one; the payloads are trusted.
    [[nodiscard]] static std::unique_ptr<Allocator> Deserialize(StreamBufferReader& stream);

    /// Logs the first fault of each zone.
    void CheckConsistency();
    void ValidateConsistency() { CheckConsistency(); }

private:
    /// The busy hold. `_locker` is taken by nothing else, and never by thread, so no one else changes it while it is
    /// held and its release needs no read-modify-write.
    class [[nodiscard]] HoldScope {
    public:
        explicit HoldScope(AsyncValue<>& locker) : _locker(locker) { _locker.SetBusyIgnoreThread(); }
        HoldScope(const HoldScope&) = delete;
        HoldScope& operator=(const HoldScope&) = delete;
        ~HoldScope() { _locker.SetFreeIgnoreThreadUnshared(); }

    private:
        AsyncValue<>& _locker;
    };

    [[nodiscard]] static int64_t ArraySize(int32_t sizeOf, int32_t length);
    [[nodiscard]] HoldScope Hold() { return HoldScope(_locker); }
    [[nodiscard]] MemZone* FindZone(int32_t zoneId) const;
    /// For a payload of a zone that is present.
    [[nodiscard]] MemPtr PtrTo(const std::byte* payload, int32_t zoneId) const {
        return {zoneId, static_cast<int32_t>(_zones[zoneId]->OffsetOf(payload)), _allocatorId};
    }
    [[nodiscard]] std::byte* CheckedRange(const MemPtr& ptr, int64_t offset, int64_t length) const;
    [[nodiscard]] int32_t AddZoneFor(int64_t size);
    [[nodiscard]] bool TryGrowInPlace(const MemPtr& ptr, int64_t size);

    AsyncValue<> _locker{0};
    int32_t _threadId = 0;
    std::vector<OwnedZone> _zones;
    int32_t _initialSize = 0;
    int32_t _maxSize = 0;
    std::unique_ptr<ServiceLocator> _serviceLocator;
    AllocatorId _allocatorId;
    uint16_t _version = 0;
};

}  // namespace Corvantis::MemoryAllocator
