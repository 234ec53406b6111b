#pragma once

#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/assigners/UITextLocalizationAssigner.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

/// The samples in this folder show how the widget framework is used. Nothing in the game opens them.
namespace GameUI {

struct ExampleWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<Engine::Label> label;
    std::string locKey;

    REFLECT(ExampleWidgetLayout, (Infrastructure::UIBaseLayout), label, locKey)
};

/// The least that a widget is: a label that follows the language.
class ExampleWidget final : public Infrastructure::UIWidgetOf<ExampleWidgetLayout> {
public:
    void Update(std::string text) const { Layout().label->SetText(std::move(text)); }

private:
    void OnLayoutInstalled() override { _localizationAssigner.SetText(Layout().label, Layout().locKey); }
    void OnLayoutCleared() override { _localizationAssigner.Dispose(); }

    Infrastructure::UITextLocalizationAssigner _localizationAssigner;
};

}  // namespace GameUI
