/*
 * Looks the shared mesh up at each Collect, so changed fields show next time.
 */
#include "engine/render/scene/MeshRenderer.h"

#include "engine/render/scene/DrawList.h"

namespace Engine {

void MeshRenderer::Collect(DrawList& list) const {
    list.AddMesh(*this, Mesh::Of(mesh, segments), GetTransform().LocalToWorld());
}

}  // namespace Engine
