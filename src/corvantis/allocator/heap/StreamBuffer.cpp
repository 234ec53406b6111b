/*
 * Moves the write and read cursors. Each move checks its size first, so one that throws leaves
 * position and buffer untouched.
 */
#include "corvantis/allocator/heap/StreamBuffer.h"

#include "runtime/core/Exception.h"

namespace Corvantis::MemoryAllocator {

std::byte* StreamBufferWriter::GetPointerAndMove(uint64_t size) {
    // Subtracting cannot wrap as `_position + size` could. `WriteBlittable` with a field smaller
    // than its value passes a wrapped, huge size, which throws here too.
    if (size > UINT32_MAX - _position) throw Exception();
    const auto end = static_cast<uint32_t>(_position + size);
    SetCapacity(end);
    return _bytes.data() + std::exchange(_position, end);
}

void StreamBufferWriter::SetCapacity(uint32_t size) {
    if (size <= _bytes.size()) return;
    _bytes.reserve(size);
    _bytes.resize(size);
}

Bytes StreamBufferWriter::ToArray() const {
    const auto* start = reinterpret_cast<const uint8_t*>(_bytes.data());
    return {start, start + _position};
}

const std::byte* StreamBufferReader::GetPointerAndMove(uint64_t size) {
    if (size > BytesLeft()) throw Exception();
    const std::byte* start = GetPointer();
    _position += size;
    return start;
}

}  // namespace Corvantis::MemoryAllocator
