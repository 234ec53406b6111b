/*
 * Works out how far the content is scrolled on each axis as a share of its range, and sets that as
 * the layer's pivot.
 */
#include "game/legacy_ui/base/helpers/ParallaxScrollHelper.h"

namespace Generic {

void ParallaxScrollHelper::LateUpdate() {
    if (!parallax || !scrollRect || !scrollRect->GetContent()) return;
    const Engine::RectTransform& content = *scrollRect->GetContent();
    const Vec2 viewport = scrollRect->Viewport().Size();
    // With a pivot of 0, content 1000 wide in a viewport of 400 and a position of -300, this gives
    // 300 of a range of 600, so 0.5.
    const Vec2 scrolled = -(content.AnchoredPosition() + viewport * content.Pivot());
    const Vec2 range = content.Size() - viewport;

    const auto share = [](float part, float whole) { return whole == 0 ? 0.5f : Clamp01(part / whole); };
    parallax->SetPivot({share(scrolled.x, range.x), share(scrolled.y, range.y)});
}

}  // namespace Generic
