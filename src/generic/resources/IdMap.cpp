/*
 * Merges the id lists of several tables into one hash map. A lookup gives the position within
 * whichever table listed the id, without telling which table that was.
 */
#include "generic/resources/IdMap.h"

#include <fmt/format.h>

#include "runtime/core/Convert.h"

namespace Generic::ResourceManagement {

void IdMap::AddTable(std::span<const int> ids) {
    for (int index = 0; index < CountOf(ids); ++index) {
        // `try_emplace` leaves an existing entry alone, so the first position survives the throw.
        if (!_idToIndex.try_emplace(ids[index], index).second) {
            throw DuplicateKeyException(fmt::format("Id [ {} ] is used twice.", ids[index]));
        }
    }
}

int IdMap::IndexOf(int id) const {
    const auto found = _idToIndex.find(id);
    return found == _idToIndex.end() ? NO_INDEX : found->second;
}

}  // namespace Generic::ResourceManagement
