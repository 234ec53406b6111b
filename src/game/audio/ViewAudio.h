#pragma once

#include "game/view/core/ViewSound.h"

namespace Game {

/// Plays the battle's sounds through the `AudioManager`.
class ViewAudio final : public GameLogic::IViewAudio {
public:
    Subscription PlayAttached(const Infrastructure::AudioEventTriggerArgs& args, Engine::Transform* target) override;
    void PlayAt(const Infrastructure::AudioEventTriggerArgs& args, std::optional<Vec3> position) override;
};

}  // namespace Game
