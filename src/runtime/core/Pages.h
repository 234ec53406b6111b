#pragma once

#include <cstddef>

/// Memory straight from the system, for large runs that are read at random. It comes zeroed, and is only committed
/// where it is touched. A run of a huge page or more asks for huge pages, so that reading it at random needs far fewer
/// entries of the address cache. They are a hint: where the system has none, the run works the same, only slower.
inline namespace Runtime {
namespace Pages {

/// The smallest run that can hold a huge page.
inline constexpr size_t HUGE_PAGE_SIZE = size_t{2} << 20;

/// Throws `std::bad_alloc` when the system refuses.
[[nodiscard]] void* Allocate(size_t size);
/// Address space alone, for a run that grows in place up to `size`: none of it can be used before `Commit`. It asks
/// for no huge pages, since most of such a run usually stays untouched.
[[nodiscard]] void* Reserve(size_t size);
/// Makes the first `size` bytes of a reserved run usable: what was usable keeps its bytes, and the rest reads as zero.
/// Throws `std::bad_alloc` when the system refuses.
void Commit(void* reserved, size_t size);
/// Takes exactly what `Allocate` or `Reserve` returned, with the same size.
void Free(void* address, size_t size);

}  // namespace Pages
}  // namespace Runtime
