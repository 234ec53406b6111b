#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define OSTREVAN_CHECKS_LEAKS 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define OSTREVAN_CHECKS_LEAKS 1
#endif
#ifdef OSTREVAN_CHECKS_LEAKS
#include <sanitizer/lsan_interface.h>
#endif

/// While it lives, the leak checker counts nothing that is allocated. Without the checker it does nothing. For what a
/// driver of the system's allocates and never frees, as the GL driver that goes with a window does.
struct LeakCheckPause {
#ifdef OSTREVAN_CHECKS_LEAKS
    __lsan::ScopedDisabler disabler;
#endif
};
