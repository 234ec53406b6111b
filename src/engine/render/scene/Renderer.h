#pragma once

#include "engine/render/scene/Material.h"
#include "engine/scene/Transform.h"
#include "runtime/core/OrderedMap.h"

namespace Engine {

class DrawList;

/// Shows its scene object, while it is enabled, to the cameras that see the object's layer.
class Renderer : public Component {
public:
    /// Multiplies the material's colour.
    Color color = Color::White();
    /// Its own: changing it affects no other renderer.
    Material material;
    /// Within a queue, higher is drawn later. Equals are grouped by material before they are sorted by distance, so
    /// transparent things of different materials overlap in a known order only if their orders differ.
    int sortingOrder = 0;

    /// Those that are active and enabled.
    [[nodiscard]] static const OrderedSet<const Renderer*>& All();

    /// Adds what it shows to one camera's list.
    virtual void Collect(DrawList& list) const = 0;

protected:
    Renderer() = default;
    Renderer(Material defaultMaterial, int defaultOrder)
        : material(std::move(defaultMaterial)), sortingOrder(defaultOrder) {}

    void OnEnable() override;
    void OnDisable() override;

    REFLECT(Renderer, (Component), color, material, sortingOrder)
};

}  // namespace Engine
