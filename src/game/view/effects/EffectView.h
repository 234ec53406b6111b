#pragma once

#include "game/view/core/View.h"
#include "game/view/effects/EffectBase.h"

namespace GameLogic {

/// Plays effects when its view starts and when it ends, and keeps the view out of its pool until they are over.
class EffectView final : public View {
public:
    std::vector<EffectContainer> onInitialize;
    std::vector<EffectContainer> onDeInitialize;

    void OnCreated() override;
    void OnInitialize() override;
    void OnUpdate() override { _initializeEffects.Update(); }
    void AfterDeInitializeUpdate() override;
    void OnDeInitialize() override;

private:
    /// Containers that began together and have not finished.
    class RunningEffects {
    public:
        void Begin(const std::vector<EffectContainer>& containers);
        /// Moves them on by the frame's time.
        void Update();
        /// Finishes them at once.
        void Reset();
        [[nodiscard]] float RemainDuration() const;

    private:
        std::vector<const EffectContainer*> _containers;
        float _elapsed = 0;
    };

    RunningEffects _initializeEffects;
    RunningEffects _deInitializeEffects;

    REFLECT(EffectView, (View), onInitialize, onDeInitialize)
};

}  // namespace GameLogic
