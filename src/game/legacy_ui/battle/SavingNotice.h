#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/graphics/Label.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// Tells the player, over every screen and in every mode, while their progress or their settings cannot be saved, and
/// what to do about it, which depends on why the disk refuses; it fades out once the disk takes writes again. It covers
/// the top of the screen, which the screens leave to it meanwhile, so it hides nothing of theirs. It only informs, so
/// it takes no presses.
///
/// The screens move by its height when it comes or goes, but never under a press: while the mouse's button or a finger
/// is down, what the press landed on stays where it is, and the notice lies over the screens' top until it ends.
///
/// It belongs on a root canvas of pixels: `bar`, in a `DesignFrame` at its top, sets how much it covers, and `strip`
/// is given that height across the whole screen, with `edge` along its foot, `edgeHeight` of the design's units high.
class SavingNotice final : public Engine::Component {
public:
    Engine::Handle<Engine::CanvasGroup> selfGroup;
    Engine::Handle<Engine::RectTransform> bar;
    Engine::Handle<Engine::RectTransform> strip;
    Engine::Handle<Engine::RectTransform> edge;
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> hint;
    float edgeHeight = 3;
    float fadeTime = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnSavingChanged();
    /// What the refusal is, in the present language. A notice that fades out keeps the texts that it had.
    void UpdateTexts();
    /// Takes the top of the screen from the screens, or gives it back: unless `isAtOnce`, once no press is down.
    void Cover(bool isCovering, bool isAtOnce = false);
    void OnResized();

    bool _isCovering = false;
    /// Pixels that the screens are to leave to it, and have left.
    int _coverPixels = 0;
    int _coveredPixels = 0;
    Engine::Tween _fade;
    Subscriptions _subscriptions;

    REFLECT(SavingNotice, (Engine::Component), selfGroup, bar, strip, edge, title, hint, edgeHeight, fadeTime)
};

}  // namespace GameUI
