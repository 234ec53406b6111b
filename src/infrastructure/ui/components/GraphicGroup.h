#pragma once

#include <optional>
#include <vector>

#include "engine/ui/core/Graphic.h"

namespace Infrastructure {

/// Draws nothing, and passes its colour and its fades on to other graphics: a target for a button that tints several.
class GraphicGroup final : public Engine::Graphic {
public:
    /// Makes all graphics on its object and below its members, anew whenever it is marked dirty. The last fades then
    /// start over, so that newcomers end up like the rest.
    bool autoCollectGraphicsOnRuntime = false;
    std::vector<Engine::Handle<Engine::Graphic>> graphics;

    void SetColor(Color color) override;
    using Graphic::CrossFadeColor;
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) override;
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) override;

    void SetVerticesDirty() override { TryRecollectChildrenGraphics(); }
    void SetMaterialDirty() override { TryRecollectChildrenGraphics(); }

    /// Does nothing unless it collects by itself.
    void TryRecollectChildrenGraphics();
    /// Appends those on its object and below that are not members yet.
    void AddChildGraphics();

private:
    using Change = ActionOf<Engine::Graphic&>;

    void Start() override { TryRecollectChildrenGraphics(); }

    void ApplyToMembers(const Change& change) const;
    void FadeMembers(Change& lastFade, Change fade);

    Change _lastAlphaFade;
    Change _lastColorFade;

    REFLECT(GraphicGroup, (Engine::Graphic), autoCollectGraphicsOnRuntime, graphics)
};

}  // namespace Infrastructure
