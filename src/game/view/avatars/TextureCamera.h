#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/graphics/RawImage.h"
#include "runtime/core/Math.h"

namespace Engine {
class Camera;
class Renderer;
class RenderTexture;
}  // namespace Engine

namespace GameLogic {

/// Draws the little scene below it into textures for images: one for each size, shared by all images of that size.
/// That scene is visible only while it is being drawn, so any number of them can stand in one place.
class TextureCamera final : public Engine::Component {
public:
    Engine::Handle<Engine::Camera> targetCamera;

    [[nodiscard]] bool HasAnyTextures() const { return !_textures.empty(); }
    [[nodiscard]] bool HasTexture(const Engine::RawImage& image) const { return _imageToResolution.contains(&image); }

    /// Has the image show the texture of its present size. A repeat does nothing.
    void SetTexture(Engine::RawImage& image);
    /// Counts one more user of the texture of that size.
    [[nodiscard]] std::shared_ptr<Engine::RenderTexture> GetTexture(int width, int height);
    /// A texture stands still while it has as many pauses as users.
    void PauseTexture(const Engine::RawImage& image) { AddPauses(image, 1); }
    void ResumeTexture(const Engine::RawImage& image) { AddPauses(image, -1); }
    void ReleaseTexture(const Engine::RawImage& image);
    void ReleaseTexture(int width, int height);

    void UpdateTextures();
    void DestroyTextures();

private:
    struct TextureContainer {
        IVec2 resolution;
        std::shared_ptr<Engine::RenderTexture> texture;
        int count = 0;
        int pauseCount = 0;

        [[nodiscard]] bool IsRunning() const { return pauseCount < count; }
    };

    void Awake() override;
    void OnDestroy() override { DestroyTextures(); }

    [[nodiscard]] std::vector<TextureContainer>::iterator Find(IVec2 resolution);
    void AddPauses(const Engine::RawImage& image, int pauses);
    void ShowRenderers(bool show) const;

    std::vector<Engine::Handle<Engine::Renderer>> _renderers;
    std::vector<TextureContainer> _textures;
    std::unordered_map<Engine::Handle<const Engine::RawImage>, IVec2> _imageToResolution;

    REFLECT(TextureCamera, (Engine::Component), targetCamera)
};

}  // namespace GameLogic
