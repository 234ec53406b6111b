/*
 * Turns failed checks of the allocator's collections into exceptions with readable messages. The
 * guards at the end compare their arguments and return quietly when these are acceptable;
 * otherwise they call the static throwers, which build the text and raise. No state is kept, so a
 * guard must run before the access it protects.
 */
#include "corvantis/allocator/heap/E.h"

#include <fmt/format.h>

namespace Corvantis::MemoryAllocator::E {

std::string Format(std::string_view text) {
    return fmt::format("[ Corvantis.MemoryAllocator ] {}", text);
}

void CollectionInternalException::Throw(std::string_view text) {
    throw CollectionInternalException(Format(text));
}

void QueryBuilderException::Throw(std::string_view text) {
    throw QueryBuilderException(Format(text));
}

// Both bounds are printed as given: index 5 with 0 and 3 reads "index 5 out of range 0..3".
void OutOfRangeException::Throw(int64_t index, int64_t startIndex, int64_t count) {
    throw OutOfRangeException(Format(fmt::format("index {0} out of range {1}..{2}", index, startIndex, count)));
}

OutOfRangeException NotFoundException::Throw(std::string_view obj) {
    return OutOfRangeException(fmt::format("Object was not found {}", obj));
}

// Handlers have to catch `OutOfRangeException`; one for `ZeroException` would not see this.
void ZeroException::Throw() {
    throw OutOfRangeException("Value must be more than 0");
}

void SizeEqualsException::Throw() {
    throw OutOfRangeException("Size must be equals");
}

void ADDING_DUPLICATE() {
    CollectionInternalException::Throw("Duplicate adding");
}

void VERSION_CHANGED() {
    CollectionInternalException::Throw("Version changed while enumeration");
}

void OP_NOT_STARTED() {
    CollectionInternalException::Throw("Operation not started");
}

void OP_ENDED() {
    CollectionInternalException::Throw("Operation not ended");
}

// For callers with no index at hand: the message shows zeros for all three numbers.
void OUT_OF_RANGE() {
    OutOfRangeException::Throw(0, 0, 0);
}

void IS_EMPTY(uint32_t size) {
    if (size == 0) CollectionInternalException::Throw("Collection is empty");
}

void QUERY_BUILDER_AS_JOB(bool asJob) {
    if (asJob) QueryBuilderException::Throw("Query Builder can't use this method because it is in AsJob mode");
}

void QUERY_BUILDER_PARALLEL_FOR(uint32_t parallelForBatch) {
    if (parallelForBatch != 0)
        QueryBuilderException::Throw("Query Builder can't use this method because it is in ParallelFor mode");
}

// `length` is an exclusive end, not a count from `startIndex`: with 2 and 5, indexes 2 to 4 pass
// and 5 raises.
void RANGE(int64_t index, int64_t startIndex, int64_t length) {
    if (index < startIndex || index >= length) OutOfRangeException::Throw(index, startIndex, length);
}

// With a length of 0 every index passes.
void RANGE_INVERSE(uint32_t index, uint32_t length) {
    if (index < length) OutOfRangeException::Throw(index, 0, length);
}

void NOT_ZERO(uint32_t index) {
    if (index == 0) ZeroException::Throw();
}

void SIZE_EQUALS(uint32_t sizeT, uint32_t sizeStored) {
    if (sizeT != sizeStored) SizeEqualsException::Throw();
}

OutOfRangeException NOT_FOUND(std::string_view obj) {
    return NotFoundException::Throw(obj);
}

}  // namespace Corvantis::MemoryAllocator::E
