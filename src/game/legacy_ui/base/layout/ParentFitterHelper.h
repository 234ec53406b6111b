#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Generic {

/// Stretches its rect over its parent, and then resizes it in proportion until it fits inside that or covers it.
/// The proportion is the one that it has once stretched: its size offset plus the parent's size.
class ParentFitterHelper final : public Engine::UIBehaviour, public Engine::ILayoutSelfController {
public:
    enum class FitModeType { None, FitInParent, EnvelopeParent };
    REFLECT_NESTED_ENUM(FitModeType, None, FitInParent, EnvelopeParent)

    [[nodiscard]] FitModeType FitMode() const { return _fitMode; }
    void SetFitMode(FitModeType mode);

    // Where either of these is false when it starts, it disables itself.

    /// False on a root canvas of the screen, which sizes itself.
    [[nodiscard]] bool IsComponentValidOnObject() const;
    [[nodiscard]] bool IsAspectModeValid() const { return _fitMode == FitModeType::None || GetTransform().Parent(); }

    void OnRectSizeChanged() override { Refresh(); }
    void OnTransformParentChanged() override { Refresh(); }

private:
    void OnEnable() override { Refresh(); }
    void Start() override;
    void OnDisable() override { MarkLayoutForRebuild(); }

    void Refresh();
    void Fit() const;

    FitModeType _fitMode = FitModeType::None;
    bool _isFitting = false;

    REFLECT(ParentFitterHelper, (Engine::UIBehaviour), _fitMode)
};

}  // namespace Generic
