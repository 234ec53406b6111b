#include "game/meta/local/EventJournal.h"

#include <fmt/format.h>

#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/ModelCommit.h"

namespace GameMeta {
namespace {

/// Gives the failure, so that one list's does not keep the lines from the other.
template <class Kind>
std::exception_ptr TryDrain(std::vector<std::string>& lines) {
    if (lines.empty()) return nullptr;
    try {
        ModelCommit::Finish();
        CacheHandler<Kind>::GetCacheHandler().DrainIntoList(lines);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace

void EventJournal::Add(const std::string& line) {
    _unsaved.push_back(line);
    _unsent.push_back(line);
}

void EventJournal::Write(bool isOnline) {
    const std::exception_ptr onlineFailure = isOnline ? TryDrain<OnlineCache>(_unsent) : nullptr;
    const std::exception_ptr offlineFailure = TryDrain<OfflineCache>(_unsaved);

    const std::exception_ptr failure = offlineFailure ? offlineFailure : onlineFailure;
    if (failure && !_isFailing) Log::Error(fmt::format("Progress cannot be saved for now. {}", MessageOf(failure)));
    _isFailing = failure != nullptr;
}

std::vector<std::string> EventJournal::TakeUnsent() {
    _unsaved.clear();
    return std::exchange(_unsent, {});
}

}  // namespace GameMeta
