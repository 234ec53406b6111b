/*
 * Copies the whole tree of an object, names and places the copy, and wakes it last. A component
 * stands for its object on the way in, and the copier's record of ids leads back to its
 * counterpart on the way out.
 */
#include "engine/scene/Instantiate.h"

#include "engine/scene/TreeCopier.h"

namespace Engine {

Object& Internal::InstantiateObject(const Object& source, const Placement& placement) {
    if (!source.Exists()) throw ObjectDisposedException(source.Name());
    const auto* component = dynamic_cast<const Component*>(&source);
    const auto* root = component ? &component->GetSceneObject() : dynamic_cast<const SceneObject*>(&source);
    if (!root) throw ArgumentException("A scene cannot be instantiated.", "source");

    TreeCopier copier;
    const auto copies = copier.Copy(std::array{&root->GetTransform()},
                                    {placement.parent, placement.parent ? nullptr : &Scenes::Active()});
    Transform& copy = *copies.front();
    copy.GetSceneObject().SetName(root->Name() + "(Clone)");
    if (placement.position) copy.SetPosition(*placement.position);
    if (placement.rotation) copy.SetRotation(*placement.rotation);

    // Awake and OnEnable run in here, so the name and the placement must be set by now.
    Lifecycle::Activate(copies);
    return *copier.FindCopy(source.InstanceId());
}

}  // namespace Engine
