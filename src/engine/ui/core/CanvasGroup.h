#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Engine {

/// Fades or disarms its object and all below it. Nested groups multiply. A change sends `OnCanvasGroupChanged` down.
class CanvasGroup final : public UIBehaviour {
public:
    /// Whether every enabled group on the object and above it is interactable.
    [[nodiscard]] static bool AllowsInteraction(const Transform& transform);

    /// Clamped to 0..1. What is faded out still takes hits.
    [[nodiscard]] float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    [[nodiscard]] bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// When off, pointers pass through.
    [[nodiscard]] bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    void Modify(CanvasState& state) const override;

private:
    void OnEnable() override { Announce(); }
    void OnDisable() override { Announce(); }
    void Announce() const;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;

    REFLECT(CanvasGroup, (UIBehaviour), _alpha, _interactable, _blocksRaycasts)
};

}  // namespace Engine
