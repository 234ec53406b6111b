/*
 * Keeps one shared set of enabled renderers, which enabling joins, disabling leaves and All
 * exposes for reading.
 */
#include "engine/render/scene/Renderer.h"

#include "runtime/core/Static.h"

namespace Engine {

const OrderedSet<const Renderer*>& Renderer::All() {
    return Static<OrderedSet<const Renderer*>>();
}

void Renderer::OnEnable() {
    Static<OrderedSet<const Renderer*>>().Add(this);
}

void Renderer::OnDisable() {
    Static<OrderedSet<const Renderer*>>().Remove(this);
}

}  // namespace Engine
