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
/// Takes exactly what `Allocate` returned, with the same size.
void Free(void* address, size_t size);

}  // namespace Pages
}  // namespace Runtime
