#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

#include "corvantis/allocator/memory/Allocator.h"

namespace Corvantis::MemoryAllocator {

/// Walks the places of a collection's storage as it lay when the walk was made: by range-for, as often as wanted, or
/// once by `MoveNext` and `Current`. Nothing detects a change; a growth, a disposal or an allocator copy ends its use.
///
/// `Places` has `count`, `IsUsed(i)` and `At(i)`.
template <class Places>
class Enumerator {
public:
    using reference = decltype(std::declval<const Places&>().At(0));
    using value_type = std::remove_cvref_t<reference>;
    using difference_type = ptrdiff_t;

    Enumerator() = default;
    /// The first step goes to the place after `startIndex`.
    explicit Enumerator(Places places, int32_t startIndex = -1) : _places(places), _index(startIndex) {}

    bool MoveNext() {
        do {
            _index = std::min(_index + 1, _places.count);
        } while (_index < _places.count && !_places.IsUsed(_index));
        return _index < _places.count;
    }

    [[nodiscard]] reference Current() const {
        CheckIndex(_index, _places.count);
        return _places.At(_index);
    }

    void Reset() { _index = -1; }
    /// Leaves it with nothing to walk.
    void Dispose() { *this = {}; }

    [[nodiscard]] Enumerator begin() const { return ++Enumerator(*this); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    reference operator*() const { return _places.At(_index); }
    Enumerator& operator++() {
        MoveNext();
        return *this;
    }
    Enumerator operator++(int) { return std::exchange(*this, begin()); }
    bool operator==(const Enumerator& other) const { return _index == other._index; }
    bool operator==(std::default_sentinel_t) const { return _index >= _places.count; }

private:
    Places _places{};
    int32_t _index = -1;
};

/// Elements a fixed number of bytes apart. A ring starts at its head and wraps at its capacity.
template <class T>
struct RunPlaces {
    std::byte* start = nullptr;
    int32_t stride = 0;
    int32_t count = 0;
    int32_t head = 0;
    int32_t capacity = INT32_MAX;

    [[nodiscard]] bool IsUsed(int32_t) const { return true; }
    [[nodiscard]] T& At(int32_t index) const {
        const int64_t place = int64_t{head} + index;
        return *ValueAt<T>(start + (place < capacity ? place : place - capacity) * stride);
    }
};

/// The slots of a hash table; a free one has a negative `hashCode`. `PART` picks what is yielded of a slot.
template <class Slot, auto PART = std::identity{}>
struct SlotPlaces {
    Slot* slots = nullptr;
    int32_t count = 0;

    [[nodiscard]] bool IsUsed(int32_t index) const { return slots[index].hashCode >= 0; }
    [[nodiscard]] auto& At(int32_t index) const { return std::invoke(PART, slots[index]); }
};

/// The addresses of what other places hold.
template <class Places>
struct AddressPlaces : Places {
    [[nodiscard]] auto* At(int32_t index) const { return &Places::At(index); }
};

template <class T>
using ListEnumerator = Enumerator<RunPlaces<T>>;
using ListPtrEnumerator = Enumerator<AddressPlaces<RunPlaces<std::byte>>>;

/// Gives a collection its walks. `Self` has `GetAllocator()` and `GetPlaces(allocator)`.
template <class Self>
class Enumerable {
public:
    /// Yields the elements in place.
    [[nodiscard]] auto GetEnumerator(const Allocator& allocator) const {
        return Enumerator(AsSelf().GetPlaces(allocator));
    }
    [[nodiscard]] auto GetEnumerator() const { return GetEnumerator(AsSelf().GetAllocator()); }

    /// Yields their addresses.
    [[nodiscard]] auto GetPtrEnumerator(const Allocator& allocator) const {
        const auto places = AsSelf().GetPlaces(allocator);
        return Enumerator(AddressPlaces<std::remove_const_t<decltype(places)>>{places});
    }
    [[nodiscard]] auto GetPtrEnumerator() const { return GetPtrEnumerator(AsSelf().GetAllocator()); }

    [[nodiscard]] auto begin() const { return GetEnumerator().begin(); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    /// A copy of the elements, for a debugger or a test.
    [[nodiscard]] auto Items(const Allocator& allocator) const {
        std::vector<typename decltype(GetEnumerator(allocator))::value_type> items;
        for (const auto& item : GetEnumerator(allocator)) items.push_back(item);
        return items;
    }
    [[nodiscard]] auto Items() const { return Items(AsSelf().GetAllocator()); }

protected:
    /// How many steps the walk takes to the first element that `probe` equals; -1 when there is none.
    [[nodiscard]] int32_t PositionOf(const Allocator& allocator, const auto& probe) const {
        int32_t position = 0;
        for (const auto& element : GetEnumerator(allocator)) {
            if (probe == element) return position;
            ++position;
        }
        return -1;
    }

private:
    [[nodiscard]] const Self& AsSelf() const { return static_cast<const Self&>(*this); }
};

}  // namespace Corvantis::MemoryAllocator
