/*
 * Finds a tab's index by asking the group that it belongs to.
 */
#include "infrastructure/ui/tabs/ITab.h"

#include "runtime/core/Exception.h"

namespace Infrastructure {

int TabExt::IndexFromParent(const ITab& tab) {
    return Require(tab.Group(), "tab group").IndexOf(tab);
}

}  // namespace Infrastructure
