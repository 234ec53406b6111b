/*
 * Applies colours and fades to itself through the base class and then to each member. When it
 * collects by itself, it also remembers the last alpha and colour fade, rebuilds the list whenever
 * it is marked dirty, and replays both fades on the new members.
 */
#include "infrastructure/ui/components/GraphicGroup.h"

#include <algorithm>

namespace Infrastructure {

using namespace Engine;

void GraphicGroup::SetColor(Color color) {
    Graphic::SetColor(color);
    ApplyToMembers([color](Graphic& member) { member.SetColor(color); });
}

void GraphicGroup::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    Graphic::CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, useRGB);
    FadeMembers(_lastColorFade,
                [=](Graphic& member) { member.CrossFadeColor(target, duration, ignoreTimeScale, useAlpha, useRGB); });
}

void GraphicGroup::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Graphic::CrossFadeAlpha(alpha, duration, ignoreTimeScale);
    FadeMembers(_lastAlphaFade, [=](Graphic& member) { member.CrossFadeAlpha(alpha, duration, ignoreTimeScale); });
}

void GraphicGroup::FadeMembers(Change& lastFade, Change fade) {
    // Kept only when collecting, since nothing else replays it.
    if (autoCollectGraphicsOnRuntime) lastFade = fade;
    ApplyToMembers(fade);
}

void GraphicGroup::ApplyToMembers(const Change& change) const {
    // Walks a copy, so a change that leads to a new collection cannot upset the loop.
    for (Graphic* member : std::vector(graphics)) {
        // The group may be listed in its own graphics; without this check SetColor would call
        // itself without end.
        if (member && member != this) change.TryInvoke(*member);
    }
}

void GraphicGroup::TryRecollectChildrenGraphics() {
    if (!autoCollectGraphicsOnRuntime) return;
    graphics.clear();
    AddChildGraphics();
    // A fade that was never requested is still empty, and TryInvoke passes over it.
    ApplyToMembers(_lastAlphaFade);
    ApplyToMembers(_lastColorFade);
}

void GraphicGroup::AddChildGraphics() {
    for (Graphic* found : GetComponentsInChildren<Graphic>(/*includeInactive=*/true)) {
        // Skips the group itself and those already listed, so repeated calls add no duplicates and
        // authored members keep their places.
        if (found != this && std::ranges::count(graphics, found, &Handle<Graphic>::Get) == 0) graphics.push_back(found);
    }
}

}  // namespace Infrastructure
