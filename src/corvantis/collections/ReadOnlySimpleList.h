#pragma once

#include <memory>
#include <utility>

#include "corvantis/collections/SimpleList.h"

namespace Corvantis {

/// A live view of a `SimpleList` that hands out copies of its elements. Views are equal when they show the same list.
/// The default shows no list and throws on every read; for one without elements, take `Empty()`.
template <class T>
class ReadOnlySimpleList {
public:
    using value_type = T;
    using const_iterator = IndexIterator<const ReadOnlySimpleList>;

    ReadOnlySimpleList() = default;
    /// Keeps the list alive.
    ReadOnlySimpleList(std::shared_ptr<SimpleList<T>> simpleList) : _simpleList(std::move(simpleList)) {}
    /// Takes the list over.
    ReadOnlySimpleList(SimpleList<T>&& simpleList)
        : _simpleList(std::make_shared<SimpleList<T>>(std::move(simpleList))) {}
    /// Borrows a list that has one owner, and must not outlive it.
    ReadOnlySimpleList(const SimpleList<T>& simpleList) : _simpleList(std::shared_ptr<void>(), &simpleList) {}

    /// Shows a copy of the array.
    explicit ReadOnlySimpleList(const SharedArray<T>& array, int capacity = SimpleListBase::DEFAULT_CAPACITY,
                                bool isRented = true)
        : ReadOnlySimpleList(SimpleList<T>(array, capacity, isRented)) {}

    /// Shows the array itself.
    [[nodiscard]] static ReadOnlySimpleList WrapArray(SharedArray<T> array) {
        return SimpleList<T>::WrapArray(std::move(array));
    }

    [[nodiscard]] static ReadOnlySimpleList Empty() {
        static const auto* const empty = new SimpleList<T>();
        return *empty;
    }

    [[nodiscard]] int Count() const { return List().Count(); }
    [[nodiscard]] int Capacity() const { return List().Capacity(); }
    [[nodiscard]] bool IsFull() const { return List().IsFull(); }

    T operator[](int index) const { return List()[index]; }
    [[nodiscard]] T Last() const { return List().Last(); }
    [[nodiscard]] SharedArray<T> ToArray() const { return List().ToArray(); }

    [[nodiscard]] IndexEnumerator<SimpleList<T>> GetEnumerator() const { return List().GetEnumerator(); }
    [[nodiscard]] const_iterator begin() const { return const_iterator(*this); }
    [[nodiscard]] const_iterator end() const { return {}; }

    bool operator==(const ReadOnlySimpleList&) const = default;

private:
    [[nodiscard]] const SimpleList<T>& List() const { return Require(_simpleList, "list"); }

    std::shared_ptr<const SimpleList<T>> _simpleList;
};

}  // namespace Corvantis
