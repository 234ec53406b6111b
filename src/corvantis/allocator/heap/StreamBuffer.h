#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "runtime/core/Bytes.h"

/// Values go in and out as the bytes that they are. A length that does not fit 32 bits, or the bytes that are left,
/// throws.
namespace Corvantis::MemoryAllocator {

/// Grows to exactly the length needed, so give it its capacity beforehand where that is known.
class StreamBufferWriter {
public:
    explicit StreamBufferWriter(uint32_t capacity = 0) { SetCapacity(capacity); }

    template <class T>
    void Write(const T* values, uint32_t length) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (length > 0) std::memcpy(GetPointerAndMove(uint64_t{length} * sizeof(T)), values, length * sizeof(T));
    }

    template <class T>
    void Write(const T& value) {
        Write(&value, 1);
    }

    /// Writes the value at the start of a field of `size` bytes.
    template <class T>
    void WriteBlittable(const T& value, uint32_t size) {
        Write(value);
        GetPointerAndMove(uint64_t{size} - sizeof(T));
    }

    [[nodiscard]] std::byte* GetPointer() { return _bytes.data() + _position; }
    /// Makes room for `size` bytes, and returns where they go.
    std::byte* GetPointerAndMove(uint64_t size);

    [[nodiscard]] uint32_t Capacity() const { return static_cast<uint32_t>(_bytes.size()); }
    /// Never shrinks.
    void SetCapacity(uint32_t size);

    [[nodiscard]] Bytes ToArray() const;
    /// Starts over in the same buffer.
    void Reset() { _position = 0; }
    void Dispose() { *this = StreamBufferWriter(); }

private:
    std::vector<std::byte> _bytes;
    uint32_t _position = 0;
};

/// Reads a copy of the bytes that it is given. A read that fails leaves the position where it was.
class StreamBufferReader {
public:
    explicit StreamBufferReader(ByteView bytes) : _bytes(bytes.begin(), bytes.end()) {}

    template <class T>
    void Read(T* values, uint32_t length) {
        static_assert(std::is_trivially_copyable_v<T>);
        if (length > 0) std::memcpy(values, GetPointerAndMove(uint64_t{length} * sizeof(T)), length * sizeof(T));
    }

    template <class T>
    [[nodiscard]] T Read() {
        return ReadBlittable<T>(sizeof(T));
    }

    /// Reads the value at the start of a field of `size` bytes.
    template <class T>
    [[nodiscard]] T ReadBlittable(uint32_t size) {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        std::memcpy(&value, GetPointerAndMove(std::max<uint64_t>(size, sizeof(T))), sizeof(T));
        return value;
    }

    [[nodiscard]] size_t BytesLeft() const { return _bytes.size() - _position; }
    [[nodiscard]] const std::byte* GetPointer() const {
        return reinterpret_cast<const std::byte*>(_bytes.data()) + _position;
    }
    const std::byte* GetPointerAndMove(uint64_t size);

    void Dispose() { *this = StreamBufferReader({}); }

private:
    Bytes _bytes;
    size_t _position = 0;
};

}  // namespace Corvantis::MemoryAllocator
