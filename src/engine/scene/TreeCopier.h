#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Lifecycle.h"
#include "runtime/reflection/CopyContext.h"

namespace Engine::Internal {

/// Copies trees of scene objects, and redirects the stored handles among them. The copies are left asleep.
class TreeCopier final : public CopyContext {
public:
    /// Copies each root to `anchor`, as one set. When a component cannot be copied it throws, and leaves nothing
    /// behind.
    std::vector<Transform*> Copy(std::span<Transform* const> roots, Lifecycle::Anchor anchor);

    /// Null for an object that is not among those copied.
    [[nodiscard]] Object* FindCopy(uint64_t instanceId) const;

private:
    void CopyStructure(const SceneObject& source, Lifecycle::Anchor anchor);

    const Transform* _firstCopy = nullptr;
    std::unordered_map<uint64_t, Object*> _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

}  // namespace Engine::Internal
