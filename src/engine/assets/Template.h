#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Instantiate.h"

namespace Engine {

/// A tree of scene objects that lies outside every scene, there to be copied with `Instantiate(asset.Root())`.
/// Its components never wake. A field that wants one of them is a `Handle<T>` that holds the template's key.
class Template final : public Asset {
public:
    /// One with a bare root.
    explicit Template(std::string rootName = "Template");
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;
    ~Template() override;

    [[nodiscard]] SceneObject& Root() const { return *_root; }

    /// That of the root, or null.
    template <class T>
    [[nodiscard]] T* GetComponent() const {
        return Root().GetComponent<T>();
    }

private:
    Handle<SceneObject> _root;

    REFLECT(Template, (Asset))
};

}  // namespace Engine
