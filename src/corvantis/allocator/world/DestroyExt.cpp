#include "corvantis/allocator/world/DestroyExt.h"

namespace Corvantis::NewWorld::DestroyExt {
namespace {

constexpr int32_t LINKS_CAPACITY = 8;

bool IsLiving(Entity entity, const Allocator& allocator) {
    return EntityStatePart::Of(allocator).IsLiving(allocator, entity);
}

template <class T>
void AddLink(Allocator& allocator, Entity owner, MemoryAllocator::List<T> KillElement::* list, T link) {
    auto& links = EntityExt::Get<KillElement>(owner, allocator).*list;
    if (!links.IsCreated()) links = {allocator, LINKS_CAPACITY};
    links.Add(allocator, link);
}

}  // namespace

void RequestDestroy(Entity entity, Allocator& allocator) {
    if (IsLiving(entity, allocator)) EntityExt::Get<DestroyRequest>(entity, allocator);
}

void RequestKill(Entity entity, Allocator& allocator) {
    if (IsLiving(entity, allocator)) EntityExt::Get<KillRequest>(entity, allocator);
}

void RequestKill(Entity entity, Allocator& allocator, float delay) {
    if (!IsLiving(entity, allocator) || HasKillRequest(entity, allocator)) return;
    bool isCreated = false;
    DelayKillRequest& request = EntityExt::Get<DelayKillRequest>(entity, allocator, isCreated);
    request.delay = isCreated ? delay : std::min(request.delay, delay);
}

bool HasDestroyRequest(Entity entity, const Allocator& allocator) {
    return EntityExt::Has<DestroyRequest>(entity, allocator);
}

bool HasKillRequest(Entity entity, const Allocator& allocator) {
    return EntityExt::Has<KillRequest>(entity, allocator);
}

bool HasDestroyOrKillRequest(Entity entity, const Allocator& allocator) {
    return HasKillRequest(entity, allocator) || HasDestroyRequest(entity, allocator);
}

bool IsAlive(Entity entity, Allocator& allocator) {
    return !HasDestroyOrKillRequest(entity, allocator) && EntityExt::IsExist(entity, allocator);
}

void AddKillParent(Entity child, Allocator& allocator, Entity parent) {
    AddLink(allocator, child, &KillElement::parents, parent);
    AddLink(allocator, parent, &KillElement::children, child);
}

void AddKillCallbackPtr(Entity holder, Allocator& allocator, Entity target,
                        const ProxyPtr<IKillSubscriberProxy>& callback) {
    AddLink(allocator, holder, &KillElement::killCallbacks, {target, callback});
    AddLink(allocator, target, &KillElement::killCallbackHolders, holder);
}

}  // namespace Corvantis::NewWorld::DestroyExt
