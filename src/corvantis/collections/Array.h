#pragma once

#include "corvantis/collections/ArrayExt.h"
#include "corvantis/collections/IndexIterator.h"

namespace Corvantis {

/// A fixed-length array on pooled storage, which goes back cleared. The object itself can be pooled and used again.
/// Fresh slots hold whatever the pool left in them.
template <class T>
class Array {
public:
    using value_type = T;
    using iterator = IndexIterator<Array>;
    using const_iterator = IndexIterator<const Array>;

    /// Without storage, until `Initialize`.
    Array() = default;
    explicit Array(int length) { Initialize(length); }
    Array(const Array&) = delete;
    Array& operator=(const Array&) = delete;
    ~Array() { Dispose(); }

    /// For the pool of arrays, as it hands this one out.
    void Initialize(int length) {
        _array = Internal::TakeArray<T>(length, true);
        _length = length;
    }

    /// For the pool of arrays, as it takes this one back. Throws without storage, which shows a second release.
    void Clear() {
        if (!_array) throw ArgumentNullException("array");
        Dispose();
    }

    void Dispose() {
        _length = 0;
        Internal::ReleaseArray(_array, true, true);
    }

    [[nodiscard]] int Length() const { return _length; }
    /// The length, by the name that the other collections use.
    [[nodiscard]] int Count() const { return _length; }

    /// The index is checked against the storage, which may be longer than `Length`.
    T& operator[](int index) { return _array[index]; }
    const T& operator[](int index) const { return _array[index]; }

    [[nodiscard]] IndexEnumerator<Array> GetEnumerator() const { return IndexEnumerator<Array>(*this); }
    [[nodiscard]] iterator begin() { return iterator(*this); }
    [[nodiscard]] iterator end() { return {}; }
    [[nodiscard]] const_iterator begin() const { return const_iterator(*this); }
    [[nodiscard]] const_iterator end() const { return {}; }

private:
    SharedArray<T> _array;
    int _length = 0;
};

}  // namespace Corvantis
