#pragma once

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>

#include "runtime/core/Exception.h"

namespace Corvantis {

/// Walks anything with `Count()` and `[]`, asking for both afresh at every step. The container may therefore grow or
/// shrink during a loop: appended elements are visited, and one moved to a place already passed is not.
template <class Container>
class IndexIterator {
public:
    using reference = decltype(std::declval<Container&>()[0]);
    using value_type = std::remove_cvref_t<reference>;
    using difference_type = ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    /// The end, wherever that is when it is compared.
    IndexIterator() = default;
    explicit IndexIterator(Container& container) : _container(&container) {}

    reference operator*() const { return (*_container)[_index]; }
    auto* operator->() const { return &**this; }

    IndexIterator& operator++() {
        ++_index;
        return *this;
    }
    IndexIterator operator++(int) { return std::exchange(*this, ++IndexIterator(*this)); }

    bool operator==(const IndexIterator& other) const {
        if (!other._container) return !_container || _index >= _container->Count();
        return _container ? _index == other._index : other == *this;
    }

private:
    Container* _container = nullptr;
    int _index = 0;
};

/// The same walk as a cursor that can be kept and restarted. It starts before the first element and yields copies.
template <class Container>
class IndexEnumerator {
public:
    IndexEnumerator() = default;
    explicit IndexEnumerator(const Container& container) : _container(&container) {}

    [[nodiscard]] auto Current() const { return Require(_container)[_index]; }

    bool MoveNext() { return ++_index < Require(_container).Count(); }
    void Reset() { _index = -1; }

private:
    const Container* _container = nullptr;
    int _index = -1;
};

}  // namespace Corvantis
