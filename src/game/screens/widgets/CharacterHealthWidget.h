#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace GameUI {

/// Every part is optional.
struct CharacterHealthWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<Engine::Image> fillImage;
    /// Its first inline sprite goes before the numbers.
    Engine::Handle<Engine::Label> healthText;
    Engine::Handle<Engine::Image> characterTinyIcon;

    REFLECT(CharacterHealthWidgetLayout, (Infrastructure::UIBaseLayout), fillImage, healthText, characterTinyIcon)
};

struct CharacterHealthWidgetArgs {
    int squadIndex = 0;

    bool operator==(const CharacterHealthWidgetArgs&) const = default;
};

/// The health of a member of the running battle's squad, as it was when the widget opened.
class CharacterHealthWidget final
    : public Infrastructure::UIWidgetOf<CharacterHealthWidgetLayout, CharacterHealthWidgetArgs> {
    void OnShow(Args& args) override;
};

}  // namespace GameUI
