/*
 * Maps private, anonymous memory with `mmap` and gives it back with `munmap`.
 */
#include "runtime/core/Pages.h"

#include <new>

#include <sys/mman.h>

inline namespace Runtime {

void* Pages::Allocate(size_t size) {
    void* address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // `mmap` reports failure as `MAP_FAILED`, which is not null.
    if (address == MAP_FAILED) throw std::bad_alloc();
    if (size >= HUGE_PAGE_SIZE) madvise(address, size, MADV_HUGEPAGE);
    return address;
}

void* Pages::Reserve(size_t size) {
    // `PROT_NONE` makes any access fault until `Commit` opens the pages, and `MAP_NORESERVE` sets
    // no swap space aside.
    void* address = mmap(nullptr, size, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (address == MAP_FAILED) throw std::bad_alloc();
    return address;
}

void Pages::Commit(void* reserved, size_t size) {
    if (mprotect(reserved, size, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
}

void Pages::Free(void* address, size_t size) {
    munmap(address, size);
}

}  // namespace Runtime
