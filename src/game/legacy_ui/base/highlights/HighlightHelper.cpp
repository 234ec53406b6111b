/*
 * Keeps two independent flags, highlighted and hided, and turns them into active objects and a
 * scale. `Highlight` and `Show` do nothing when their flag already matches, while `SetHided`
 * writes the object's active state regardless.
 */
#include "game/legacy_ui/base/highlights/HighlightHelper.h"

namespace Generic {

void HighlightHelper::Highlight(bool highlight) {
    if (_isHighlighted == highlight) return;
    _isHighlighted = highlight;
    ApplyLook();
}

void HighlightHelper::Show(bool show) {
    if (IsShowed() != show) SetHided(!show);
}

void HighlightHelper::Awake() {
    UIBehaviour::Awake();
    // A control that was hidden before it woke is switched off again here.
    SetHided(_isHided);
    ApplyLook();
}

void HighlightHelper::SetActive(std::span<const Engine::Handle<Engine::SceneObject>> objects, bool active) {
    for (Engine::SceneObject* object : objects) {
        // Empty handles are skipped, so a list may have gaps.
        if (object) object->SetActive(active);
    }
}

void HighlightHelper::SetHided(bool isHided) {
    _isHided = isHided;
    GetSceneObject().SetActive(!isHided);
}

void HighlightHelper::ApplyLook() const {
    SetActive(highlighted, _isHighlighted);
    SetActive(faded, !_isHighlighted);
    if (handleHighlightSize) GetTransform().SetLocalScale(Vec3(_isHighlighted ? highlightedSize : fadedSize));
}

}  // namespace Generic
