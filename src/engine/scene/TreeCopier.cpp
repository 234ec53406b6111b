/*
 * Copies object trees in two passes. The first builds the objects and components and notes which
 * copy belongs to which source; the second copies the field values, when handles among the copied
 * objects can be resolved through `FindCopy`. The maps and `_firstCopy` are not reset, so they
 * hold for the whole set of roots.
 */
#include "engine/scene/TreeCopier.h"

#include <fmt/format.h>

#include "runtime/reflection/TypeRegistry.h"

namespace Engine::Internal {
namespace {

const TypeInfo& RegisteredTypeOf(const Component& component) {
    const TypeInfo* type = TypeRegistry::Find(typeid(component));
    if (!type) {
        throw NotSupportedException(
            fmt::format("Object [ {} ] cannot be copied: its component [ {} ] is not registered.", component.Name(),
                        typeid(component).name()));
    }
    return *type;
}

}  // namespace

std::vector<Transform*> TreeCopier::Copy(std::span<Transform* const> roots, Lifecycle::Anchor anchor) {
    try {
        for (const Transform* root : roots) CopyStructure(root->GetSceneObject(), anchor);
        // Only now does every handle have a copy to be redirected to.
        for (const auto& [source, copy] : _components) {
            // The cast yields the address of the whole object, which can differ from that of its
            // `Component` part when a class has several bases.
            CopyRecord(TypeRegistry::RefTo(*copy), dynamic_cast<const void*>(source));
        }
    } catch (...) {
        for (const Transform* root : roots) {
            // A root that was not reached before the failure has no entry, and so nothing to
            // destroy.
            auto* copy = static_cast<SceneObject*>(FindCopy(root->GetSceneObject().InstanceId()));
            if (copy) Lifecycle::DestroyTree(*copy);
        }
        throw;
    }

    std::vector<Transform*> copies;
    for (const Transform* root : roots) copies.push_back(static_cast<Transform*>(FindCopy(root->InstanceId())));
    // Settling waits until the copies of all roots hold their values.
    for (Transform* copy : copies) Lifecycle::Settle(*copy);
    return copies;
}

Object* TreeCopier::FindCopy(uint64_t instanceId) const {
    const auto found = _copies.find(instanceId);
    return found == _copies.end() ? nullptr : found->second;
}

void TreeCopier::CopyStructure(const SceneObject& source, Lifecycle::Anchor anchor) {
    const Transform& transform = source.GetTransform();
    // Listed first, and without the copies: a tree may be copied to a place inside itself.
    std::vector<const Transform*> children(transform.Children().begin(), transform.Children().end());
    // When A is copied into its own child B, the copy already hangs below B by the time B's
    // children are listed. Without this line it would be copied in turn.
    std::erase_if(children, [this](const Transform* child) { return child == _firstCopy; });

    SceneObject& copy = Lifecycle::CreateObject(source.Name(), anchor, RegisteredTypeOf(transform).Create<Transform>());
    if (!_firstCopy) _firstCopy = &copy.GetTransform();
    _copies.emplace(source.InstanceId(), &copy);
    copy.SetLayer(source.Layer());
    Lifecycle::SetActiveSelf(copy, source.ActiveSelf());

    for (const Component* component : source.Components()) {
        // The transform came with the object, so it is only paired with its source; attaching
        // another would give the copy a second one.
        Component& twin = component == &transform
                              ? copy.GetTransform()
                              : Lifecycle::Attach(copy, RegisteredTypeOf(*component).Create<Component>());
        _copies.emplace(component->InstanceId(), &twin);
        _components.emplace_back(component, &twin);
    }
    for (const Transform* child : children) CopyStructure(child->GetSceneObject(), {.parent = &copy.GetTransform()});
}

}  // namespace Engine::Internal
