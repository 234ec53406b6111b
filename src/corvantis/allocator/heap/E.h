#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/Exception.h"

/// The errors of the allocator's collections, and the checks that raise them.
namespace Corvantis::MemoryAllocator::E {

/// Puts the library's name in front of a text.
[[nodiscard]] std::string Format(std::string_view text);

struct CollectionInternalException : Exception {
    using Exception::Exception;
    [[noreturn]] static void Throw(std::string_view text);
};

struct QueryBuilderException : Exception {
    using Exception::Exception;
    [[noreturn]] static void Throw(std::string_view text);
};

struct OutOfRangeException : Runtime::OutOfRangeException {
    using Runtime::OutOfRangeException::OutOfRangeException;
    [[noreturn]] static void Throw(int64_t index, int64_t startIndex, int64_t count);
};

// These three name their failures, but raise or return an `OutOfRangeException`, without the prefix.

struct NotFoundException : Exception {
    using Exception::Exception;
    [[nodiscard]] static OutOfRangeException Throw(std::string_view obj);
};

struct ZeroException : Exception {
    using Exception::Exception;
    [[noreturn]] static void Throw();
};

struct SizeEqualsException : Exception {
    using Exception::Exception;
    [[noreturn]] static void Throw();
};

[[noreturn]] void ADDING_DUPLICATE();
[[noreturn]] void VERSION_CHANGED();
[[noreturn]] void OP_NOT_STARTED();
[[noreturn]] void OP_ENDED();
[[noreturn]] void OUT_OF_RANGE();

void IS_EMPTY(uint32_t size);
void QUERY_BUILDER_AS_JOB(bool asJob);
void QUERY_BUILDER_PARALLEL_FOR(uint32_t parallelForBatch);
/// Raises unless `startIndex` <= `index` < `length`.
void RANGE(int64_t index, int64_t startIndex, int64_t length);
/// Raises when the index is inside.
void RANGE_INVERSE(uint32_t index, uint32_t length);
void NOT_ZERO(uint32_t index);
void SIZE_EQUALS(uint32_t sizeT, uint32_t sizeStored);
/// Returns the error, for the caller to raise.
[[nodiscard]] OutOfRangeException NOT_FOUND(std::string_view obj);

}  // namespace Corvantis::MemoryAllocator::E
