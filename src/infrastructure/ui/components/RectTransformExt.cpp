/*
 * Forces a rect to be laid out afresh by toggling its object and rebuilding at once, then does it
 * again after a delay and reports back.
 */
#include "infrastructure/ui/components/RectTransformExt.h"

#include "runtime/tasks/Scheduler.h"

namespace Infrastructure::RectTransformExt {

using namespace Engine;

namespace {

void Rebuild(RectTransform& rect) {
    SceneObject& object = rect.GetSceneObject();
    const bool wasActive = object.ActiveSelf();
    // Off comes first so that an object which is already active is switched too. The rebuild needs
    // it active, so its former state returns only afterwards.
    object.SetActive(false);
    object.SetActive(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    object.SetActive(wasActive);
}

}  // namespace

Task<> ForceRebuildAsync(Handle<RectTransform> rect, int delayMs, Action callback) {
    Rebuild(*rect);
    co_await Delay(delayMs);
    if (!rect) co_return;
    Rebuild(*rect);
    callback.TryInvoke();
}

void ForceRebuild(RectTransform& rect, int delayMs, Action callback) {
    Detach(ForceRebuildAsync(rect, delayMs, std::move(callback)));
}

}  // namespace Infrastructure::RectTransformExt
