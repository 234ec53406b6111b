#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/CanvasGroup.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// Tells the player, over every screen and in every mode, while their progress cannot be saved, and what to do about
/// it; it fades out once the saves take writes again. It only informs, so it takes no presses.
class SavingNotice final : public Engine::Component {
public:
    Engine::Handle<Engine::CanvasGroup> selfGroup;
    float fadeTime = 0.4f;

private:
    void OnEnable() override;
    void OnDisable() override { _changes.Dispose(); }

    void OnSavingChanged(bool isRefused);

    Engine::Tween _fade;
    Subscription _changes;

    REFLECT(SavingNotice, (Engine::Component), selfGroup, fadeTime)
};

}  // namespace GameUI
