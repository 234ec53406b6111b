/*
 * Declares a volume slider with its layout and arguments. An empty `id` marks a widget with
 * nothing to control: it neither fills itself in nor passes the slider's moves on.
 */
#pragma once

#include <string>

#include "infrastructure/ui/assigners/UISpriteAssigner.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Engine {
class Slider;
}

namespace Infrastructure {
struct AudioMixerGroupEntry;
}

namespace GameUI {

struct AudioMixerWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Slider> slider;

    REFLECT(AudioMixerWidgetLayout, (Infrastructure::UIBaseLayout), icon, slider)
};

struct AudioMixerWidgetArgs {
    std::string id;
    // Points to an entry that is not owned here. It may be null only when `id` is empty, as OnShow
    // requires it otherwise.
    const Infrastructure::AudioMixerGroupEntry* entry = nullptr;

    bool operator==(const AudioMixerWidgetArgs&) const = default;
};

/// The slider of one mixer group's volume, which is heard and stored as it moves.
class AudioMixerWidget final : public Infrastructure::UIWidgetOf<AudioMixerWidgetLayout, AudioMixerWidgetArgs> {
    [[nodiscard]] bool IsEmpty() const { return GetArgs().id.empty(); }

    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { _assigner.Dispose(); }
    void OnShow(Args& args) override;
    void OnValueChanged(float volume) const;

    // Assigns the icon's sprite and is disposed of when the layout is cleared.
    Infrastructure::UISpriteAssigner _assigner;
};

}  // namespace GameUI
