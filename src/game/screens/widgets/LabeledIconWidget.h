#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/assigners/SharedLocArgs.h"
#include "infrastructure/ui/assigners/UISpriteAssigner.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace GameUI {

struct LabeledIconWidgetLayout final : Infrastructure::UIBaseLayout {
    // Both are optional.
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> label;

    REFLECT(LabeledIconWidgetLayout, (Infrastructure::UIBaseLayout), icon, label)
};

/// What is left out shows as the layout was authored.
struct LabeledIconWidgetArgs {
    /// Wins over `icon`. It must outlive the record, as an entry in a config does.
    const Infrastructure::IAssetReferenceEntry* iconReference = nullptr;
    const Engine::Sprite* icon = nullptr;
    /// Wins over `label`, and follows the language.
    Infrastructure::SharedLocArgs labelLocArgs;
    std::string label;

    bool operator==(const LabeledIconWidgetArgs&) const = default;
};

/// An icon with a label, for lists of rewards.
class LabeledIconWidget final : public Infrastructure::UIWidgetOf<LabeledIconWidgetLayout, LabeledIconWidgetArgs> {
    void OnLayoutInstalled() override;
    void OnLayoutCleared() override;
    void OnShow(Args& args) override;

    void ShowIcon(Engine::Image& icon, const Args& args);
    void ShowLabel(Engine::Label& label, const Args& args);

    const Engine::Sprite* _defaultIconSprite = nullptr;
    std::string _defaultLabelText;
    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
    Infrastructure::UISpriteAssigner _spriteAssigner;
};

}  // namespace GameUI
