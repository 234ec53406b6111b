#pragma once

#include <span>
#include <vector>

#include "engine/ui/core/UIBehaviour.h"

namespace Generic {

/// Switches a control between two authored looks, each a set of objects, and apart from that can hide it whole.
/// A state is applied on waking, and after that only when it changes.
class HighlightHelper : public Engine::UIBehaviour {
public:
    /// Whether a look also sets the control's scale.
    bool handleHighlightSize = false;
    float fadedSize = 1;
    float highlightedSize = 1;
    std::vector<Engine::Handle<Engine::SceneObject>> faded;
    std::vector<Engine::Handle<Engine::SceneObject>> highlighted;

    [[nodiscard]] bool IsHighlighted() const { return _isHighlighted; }
    [[nodiscard]] bool IsFaded() const { return !_isHighlighted; }
    void Highlight(bool highlight = true);
    void Fade() { Highlight(false); }

    /// Hidden through this component. An object that is merely authored inactive is not, and needs `ForceShow`.
    [[nodiscard]] bool IsHided() const { return _isHided; }
    [[nodiscard]] bool IsShowed() const { return !_isHided; }
    void Show(bool show = true);
    void Hide() { Show(false); }
    void ForceShow() { SetHided(false); }
    void ForceHide() { SetHided(true); }

protected:
    void Awake() override;

    static void SetActive(std::span<const Engine::Handle<Engine::SceneObject>> objects, bool active);

private:
    void SetHided(bool isHided);
    void ApplyLook() const;

    bool _isHighlighted = false;
    bool _isHided = false;

    REFLECT(HighlightHelper, (Engine::UIBehaviour), handleHighlightSize, fadedSize, highlightedSize, _isHighlighted,
            faded, highlighted)
};

}  // namespace Generic
