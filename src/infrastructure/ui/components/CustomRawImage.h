#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/layout/AspectRatioFitter.h"

namespace Infrastructure {

/// A raw image that keeps a fitter at the proportions of its texture, or at 1 without one.
class CustomRawImage final : public Engine::RawImage {
public:
    /// Only stored: the fitter's mode decides.
    [[nodiscard]] bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve);

    void SetVerticesDirty() override;
    void SetMaterialDirty() override;

private:
    void OnDisable() override;
    void UpdateFitter() const;

    Engine::Handle<Engine::AspectRatioFitter> _fitter;
    bool _preserveAspect = false;

    REFLECT(CustomRawImage, (Engine::RawImage), _fitter, _preserveAspect)
};

}  // namespace Infrastructure
