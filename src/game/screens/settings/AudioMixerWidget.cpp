/*
 * Ties a slider to the volume of one audio mixer group: OnShow reads the volume into the slider,
 * and its moves are written back to AudioManager.
 */
#include "game/screens/settings/AudioMixerWidget.h"

#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "infrastructure/audio/events/AudioMixerGroupEntry.h"
#include "infrastructure/audio/service/AudioManager.h"

using namespace Infrastructure;

namespace GameUI {

void AudioMixerWidget::OnLayoutInstalled() {
    Engine::Slider& slider = *Layout().slider;
    // The limits are set before subscribing, so a value they push into range is not taken for a
    // change of volume.
    slider.SetMinValue(0);
    slider.SetMaxValue(1);
    KeepWithLayout(slider.ValueChanged.Subscribe(this, &AudioMixerWidget::OnValueChanged));
}

void AudioMixerWidget::OnShow(Args& args) {
    if (IsEmpty()) return;
    _assigner.SetSprite(Layout().icon, Require(args.entry, "mixer entry").icon);
    // Set without a notification, or merely showing the volume would write it back through
    // OnValueChanged.
    Layout().slider->SetValueWithoutNotify(AudioManager::GetVolume(args.id));
}

void AudioMixerWidget::OnValueChanged(float volume) const {
    if (!IsEmpty()) AudioManager::SetVolume(GetArgs().id, volume);
}

}  // namespace GameUI
