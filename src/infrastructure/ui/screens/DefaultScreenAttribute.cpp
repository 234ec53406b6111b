/*
 * Keeps the marked screen classes in one static list, which Add extends and All copies out, so
 * callers can loop over their copy while more are added.
 */
#include "infrastructure/ui/screens/DefaultScreenAttribute.h"

#include <algorithm>

#include "runtime/core/Static.h"

namespace Infrastructure {
namespace {

struct MarkedScreens {
    std::vector<DefaultScreenAttribute> attributes;
};

}  // namespace

std::vector<DefaultScreenAttribute> DefaultScreenAttribute::All() {
    return Static<MarkedScreens>().attributes;
}

void DefaultScreenAttribute::Add(const DefaultScreenAttribute& attribute) {
    auto& marked = Static<MarkedScreens>().attributes;
    const auto isSameClass = [&](const DefaultScreenAttribute& other) {
        return other.screen.id == attribute.screen.id;
    };
    // The first mark wins: true followed by false for one class leaves autoShow true.
    if (std::ranges::none_of(marked, isSameClass)) marked.push_back(attribute);
}

}  // namespace Infrastructure
