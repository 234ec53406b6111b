#pragma once

#include "game/view/avatars/TextureCamera.h"

/// Keeps one live copy of each `TextureCamera` template for as long as an image shows it, and redraws them all in the
/// late update of the engine event hub. Without a live copy, all but `SetTexture` do nothing.
namespace GameLogic::TextureCameraHandler {

void SetTexture(const TextureCamera& cameraTemplate, Engine::RawImage& image);
inline void SetTexture(Engine::RawImage& image, const TextureCamera& cameraTemplate) {
    SetTexture(cameraTemplate, image);
}
void ReleaseTexture(const TextureCamera& cameraTemplate, const Engine::RawImage& image);
[[nodiscard]] bool HasTexture(const TextureCamera& cameraTemplate, const Engine::RawImage& image);
void PauseTexture(const TextureCamera& cameraTemplate, const Engine::RawImage& image);
void ResumeTexture(const TextureCamera& cameraTemplate, const Engine::RawImage& image);

}  // namespace GameLogic::TextureCameraHandler
