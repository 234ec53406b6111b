#pragma once

#include "engine/render/scene/Mesh.h"
#include "engine/render/scene/Renderer.h"

namespace Engine {

/// A lit primitive in a colour. All of one shape and material are a single draw call, whatever their colours.
class MeshRenderer final : public Renderer {
public:
    Primitive mesh = Primitive::Box;
    /// The sides of a round shape: a cone of 4 is a pyramid, a sphere of 4 a gem.
    int segments = Mesh::DEFAULT_SEGMENTS;

    void Collect(DrawList& list) const override;

    REFLECT(MeshRenderer, (Renderer), mesh, segments)
};

}  // namespace Engine
