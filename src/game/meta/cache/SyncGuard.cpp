/*
 * One shared flag is the lock: taking sets it, and the winning guard's destructor clears it.
 */
#include "game/meta/cache/SyncGuard.h"

#include "runtime/core/Static.h"
#include "runtime/tasks/Scheduler.h"

namespace GameMeta {
namespace {

struct GuardState {
    std::shared_ptr<bool> isHeld = std::make_shared<bool>(false);
};

}  // namespace

SyncGuard SyncGuard::TryTake() {
    const std::shared_ptr<bool>& isHeld = Static<GuardState>().isHeld;
    // A failed try gets null, so its destructor leaves the holder's flag set.
    return SyncGuard(std::exchange(*isHeld, true) ? nullptr : isHeld);
}

Task<SyncGuard> SyncGuard::Take() {
    while (true) {
        if (SyncGuard guard = TryTake()) co_return guard;
        co_await NextFrame();
    }
}

SyncGuard::~SyncGuard() {
    // A move leaves the source null, so a moved-from guard releases nothing.
    if (_isHeld) *_isHeld = false;
}

}  // namespace GameMeta
