#pragma once

namespace Corvantis {

/// The part of `SimpleList` that does not depend on the element type.
class SimpleListBase {
public:
    static constexpr int DEFAULT_CAPACITY = 8;

    [[nodiscard]] int Count() const { return _count; }
    [[nodiscard]] int Capacity() const;
    [[nodiscard]] bool IsEmpty() const { return _count == 0; }
    [[nodiscard]] bool IsFull() const { return _count >= Capacity(); }
    [[nodiscard]] bool IsReadOnly() const { return false; }

    /// Counts the next slot in, as it is, and returns its index. Making room for it is up to the caller.
    int Allocate() { return _count++; }
    /// Neither grows nor resets anything.
    void SetCount(int count);
    /// The element stays in its slot.
    void RemoveLast();
    /// The elements stay in their slots.
    void ClearFast() { _count = 0; }

protected:
    SimpleListBase() = default;
    ~SimpleListBase() = default;

    void CheckNotDisposed() const;
    /// Throws unless every counted element has a slot.
    void CheckCount() const;
    /// Throws unless `index` is that of an element.
    void CheckElement(int index) const;
    /// Static, so that the list's address stays its own (see `SimpleList::_array`).
    [[noreturn]] static void ThrowBadSlot(int index, int capacity, bool isDisposed);

    int _count = 0;
    int _capacity = 0;
    bool _isRented = false;
    bool _isDisposed = false;
};

}  // namespace Corvantis
