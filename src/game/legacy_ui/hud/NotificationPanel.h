#pragma once

#include "corvantis/world/Entity.h"
#include "engine/scene/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Label.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// A line of text that fades in and out. It announces the objects that ask for that.
class NotificationPanel final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> titleText;
    Engine::Handle<Engine::CanvasGroup> selfGroup;
    float showAnimationTime = 0.4f;
    float hideAnimationTime = 0.4f;

    /// Each call fades the panel out when its own time is up, even if a later one is showing.
    void Show(std::string textId, float timeToShow);
    void Hide(bool instant);

private:
    static constexpr std::string_view OBJECT_TEXT_ID = "interactive_object_notification";
    static constexpr float OBJECT_SHOW_TIME = 2.2f;

    void OnEnable() override;
    void OnDisable() override { _spawns.Dispose(); }

    void OnObjectSpawned(Corvantis::Entity object);
    void FadeTo(float alpha, float duration);
    Engine::Routine HideAfter(float seconds);

    Engine::Tween _fade;
    Subscription _spawns;

    REFLECT(NotificationPanel, (Engine::Component), titleText, selfGroup, showAnimationTime, hideAnimationTime)
};

}  // namespace GameUI
