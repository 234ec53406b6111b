/*
 * Draws a squad member's health as a bar, numbers and an icon, once per show. The health comes
 * from the member's entity in the battle and the icon from the battle's settings, so one who has
 * fallen still gets an icon. Both are looked up with the same index, which must be valid in both
 * lists.
 */
#include "game/screens/widgets/CharacterHealthWidget.h"

#include "corvantis/extensions/FloatMathExt.h"
#include "corvantis/services/ServiceLocator.h"
#include "corvantis/world/EntitiesState.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/config/meta/PlayerCharacterConfig.h"
#include "runtime/core/Text.h"

using namespace Corvantis;
using namespace GameLogic;

namespace GameUI {
namespace {

/// Nothing for one who has fallen.
LimitedStat HealthOf(int squadIndex) {
    const Entity character = ServiceLocator<PlayerStatePart>::Require().squadData.characters[squadIndex];
    return EntitiesStateExt::IsExist(character) ? StatsContext().Read(character, StatType::Health).limitedStat
                                                : LimitedStat();
}

const Engine::Sprite* IconOf(int squadIndex) {
    const SquadCharacterSettings& member = ServiceLocator<SettingsStatePart>::Require().playerSquad[squadIndex];
    return Require(member.cumulativeUpgrade.config).tinyIcon;
}

}  // namespace

void CharacterHealthWidget::OnShow(Args& args) {
    using FloatMathExt::CeilToInt_Positive;
    const CharacterHealthWidgetLayout& layout = Layout();
    const LimitedStat health = HealthOf(args.squadIndex);
    const float maximum = std::max(health.maxValue.Value(), 0.f);

    // A maximum of 0 gives an empty bar instead of a division by zero.
    if (layout.fillImage) layout.fillImage->SetFillAmount(maximum > 0 ? health.value / maximum : 0);
    if (layout.healthText) {
        // Rounding up keeps a sliver of health from reading as 0: 0.3 of 120 shows as 1/120, while
        // the bar uses the exact values.
        layout.healthText->SetText(
            Text::Format("<sprite=0>{0}/{1}", CeilToInt_Positive(health.value), CeilToInt_Positive(maximum)));
    }
    if (layout.characterTinyIcon) layout.characterTinyIcon->SetSprite(IconOf(args.squadIndex));
}

}  // namespace GameUI
