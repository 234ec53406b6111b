#include "runtime/core/Static.h"

#include <vector>

inline namespace Runtime {
namespace {

std::vector<void (*)()>& Destroyers() {
    static auto* const destroyers = new std::vector<void (*)()>();
    return *destroyers;
}

}  // namespace

void Detail::RegisterStatic(void (*destroy)()) {
    Destroyers().push_back(destroy);
}

void ResetStatics() {
    // A destructor may bring another static back; it joins the list and goes in its turn.
    while (!Destroyers().empty()) {
        const auto destroy = Destroyers().back();
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace Runtime
