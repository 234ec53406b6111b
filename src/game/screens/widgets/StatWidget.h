#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/battle/stat_info/StatInfoConfig.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace GameUI {

struct StatWidgetLayout final : Infrastructure::UIBaseLayout {
    /// What it is authored with stands for a stat that has no icon.
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> label;
    Engine::Handle<Engine::Label> value;
    /// Without it the change follows the value in that one's label.
    Engine::Handle<Engine::Label> delta;
    Color positiveChangeColor{0, 1, 0, 1};
    Color negativeChangeColor{1, 0, 0, 1};

    REFLECT(StatWidgetLayout, (Infrastructure::UIBaseLayout), icon, label, value, delta, positiveChangeColor,
            negativeChangeColor)
};

/// One stat, with what the next level would change: "Health 100 (+20)".
class StatWidget final : public Infrastructure::UIWidgetOf<StatWidgetLayout, GameLogic::StatInfoData> {
    void OnLayoutInstalled() override { _defaultIcon = Layout().icon->GetSprite(); }
    void OnLayoutCleared() override { _localizationAssigner.Dispose(); }
    void OnShow(Args& stat) override;

    void ShowNumbers(float value, float delta) const;

    const Engine::Sprite* _defaultIcon = nullptr;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
};

}  // namespace GameUI
