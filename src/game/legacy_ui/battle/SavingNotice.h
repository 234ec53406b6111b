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
/// It belongs on a root canvas of pixels: `bar`, in a `DesignFrame` at its top, sets how much it covers, and `strip`
/// is given that height across the whole screen.
class SavingNotice final : public Engine::Component {
public:
    Engine::Handle<Engine::CanvasGroup> selfGroup;
    Engine::Handle<Engine::RectTransform> bar;
    Engine::Handle<Engine::RectTransform> strip;
    Engine::Handle<Engine::Label> title;
    Engine::Handle<Engine::Label> hint;
    float fadeTime = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSavingChanged();
    /// What the refusal is, in the present language. A notice that fades out keeps the texts that it had.
    void UpdateTexts();
    /// Takes the top of the screen from the screens, or gives it back.
    void Cover(bool isCovering);
    void OnResized();

    bool _isCovering = false;
    Engine::Tween _fade;
    Subscriptions _subscriptions;

    REFLECT(SavingNotice, (Engine::Component), selfGroup, bar, strip, title, hint, fadeTime)
};

}  // namespace GameUI
