/*
 * Finds each listener's method by name through reflection and calls the listeners in their order;
 * a missing method ends the run, so later calls are not made.
 */
#include "game/view/helpers/WiredEvent.h"

#include "runtime/reflection/TypeRegistry.h"

namespace GameLogic {

namespace {

bool TryCall(const TypeInfo& type, void* object, const std::string& name) {
    if (const auto method = std::ranges::find(type.methods, name, &MethodInfo::name); method != type.methods.end()) {
        method->invoke(object);
        return true;
    }
    // The cast gives the base's view of the object, which its methods expect. Own methods come
    // first, and the search stops at the first match.
    return std::ranges::any_of(
        type.bases, [&](const TypeInfo::Base& base) { return TryCall(*base.type, base.cast(object), name); });
}

}  // namespace

void WiredEvent::Invoke() const {
    for (const Call& call : calls) {
        Engine::Component* target = call.target;
        if (!target) continue;
        const auto [object, type] = TypeRegistry::RefTo(*target);
        if (!TryCall(*type, object, call.method)) {
            throw KeyNotFoundException(fmt::format("\"{}\" offers no method \"{}\".", target->Name(), call.method));
        }
    }
}

}  // namespace GameLogic
