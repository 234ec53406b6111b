/*
 * Shows a stat's icon, localized name and value, with a coloured change beside it when there is
 * one. The change goes to its own label if the layout has one, or else is appended to the value.
 */
#include "game/screens/widgets/StatWidget.h"

#include <limits>

#include "engine/assets/Content.h"
#include "engine/render/draw2d/Sprite.h"
#include "generic/text/RichTextExt.h"
#include "generic/text/StringExt.h"

using namespace Engine;
using namespace Generic;

namespace GameUI {

void StatWidget::OnShow(Args& stat) {
    if (!stat.info) return Reset();

    const auto& [icon, localizationId] = *stat.info;
    _localizationAssigner.SetText(Layout().label, localizationId.id);
    Layout().icon->SetSprite(icon.empty() ? _defaultIcon : &Content::Load<Sprite>(icon));
    ShowNumbers(stat.value, stat.delta);
}

void StatWidget::ShowNumbers(float value, float delta) const {
    const StatWidgetLayout& layout = Layout();
    // At most two decimals, without trailing zeros: 100 stays "100" and 12.50 becomes "12.5".
    const std::string valueText = Text::Format("{0:0.##}", value);
    // In effect a test for non-zero, so even a tiny change counts as one.
    const bool hasDelta = std::abs(delta) > std::numeric_limits<float>::denorm_min();

    // Written without the change first, which also removes one appended by an earlier show.
    layout.value->SetText(valueText);
    if (layout.delta) layout.delta->GetSceneObject().SetActive(hasDelta);
    if (!hasDelta) return;

    const Color color = delta > 0 ? layout.positiveChangeColor : layout.negativeChangeColor;
    const std::string deltaText = RichTextExt::ColorText("(" + StringExt::SignText(delta) + ")", color);
    if (layout.delta) {
        layout.delta->SetText(deltaText);
    } else {
        // A value of 100 and a change of 20 read "100 (+20)", with only the bracketed part
        // coloured.
        layout.value->SetText(valueText + " " + deltaText);
    }
}

}  // namespace GameUI
