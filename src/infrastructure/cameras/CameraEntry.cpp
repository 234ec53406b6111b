/*
 * Copies authored settings onto an existing camera, overwriting each one it covers except the
 * renderer index, which is optional.
 */
#include "infrastructure/cameras/CameraEntry.h"

namespace Infrastructure {

void CameraExt::Setup(Engine::Camera& camera, const CameraEntry& entry) {
    camera.cullingMask = entry.cullingMask;
    camera.nearClipPlane = entry.nearClipPlane;
    camera.farClipPlane = entry.farClipPlane;
    camera.clearFlags = entry.clearFlags;
    camera.backgroundColor = entry.backgroundColor;
    camera.fieldOfView = entry.fov;
    // With `useRenderIndex` false, a camera on renderer 2 stays there, although `renderIndex` is 0
    // by default.
    if (entry.useRenderIndex) camera.rendererIndex = entry.renderIndex;
    camera.orthographic = entry.orthographic;
    camera.orthographicSize = entry.orthographicSize;
    camera.volumeLayerMask = entry.volumeLayerMask;
}

}  // namespace Infrastructure
