#include "corvantis/collections/SimpleListBase.h"

#include "runtime/core/Exception.h"

namespace Corvantis {

namespace {

[[noreturn]] void ThrowDisposed() {
    throw NullReferenceException("The list is disposed and has no array.");
}

}  // namespace

int SimpleListBase::Capacity() const {
    CheckNotDisposed();
    return _capacity;
}

void SimpleListBase::SetCount(int count) {
    if (count < 0) throw OutOfRangeException("A list cannot have a negative count.");
    _count = count;
}

void SimpleListBase::RemoveLast() {
    CheckIndex(_count - 1, _count);
    --_count;
}

void SimpleListBase::CheckNotDisposed() const {
    if (_isDisposed) ThrowDisposed();
}

void SimpleListBase::CheckCount() const {
    if (_count > Capacity()) ThrowIndexOutOfRange(_count - 1, _capacity);
}

void SimpleListBase::CheckElement(int index) const {
    CheckCount();
    CheckIndex(index, _count);
}

void SimpleListBase::ThrowBadSlot(int index, int capacity, bool isDisposed) {
    if (isDisposed) ThrowDisposed();
    ThrowIndexOutOfRange(index, capacity);
}

}  // namespace Corvantis
