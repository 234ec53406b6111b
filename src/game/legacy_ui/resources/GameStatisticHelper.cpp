/*
 * Writes battle figures into labels. Each event that the helper subscribes to on enabling leads to
 * `UpdateStatistics`, which ignores the event's argument and has every figure read its value anew
 * from the battle's services.
 */
#include "game/legacy_ui/resources/GameStatisticHelper.h"

#include "corvantis/services/ServiceLocator.h"
#include "engine/localization/Translations.h"
#include "engine/ui/graphics/LocalizedLabel.h"
#include "game/battle/squad/GameStatisticsStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "generic/text/RichTextExt.h"

using namespace Corvantis;
using namespace GameLogic;

namespace GameUI {
namespace {

/// 0 outside a battle.
int ValueOf(GameStatistic::StatisticType type) {
    // `None` must not get here, as it would be read as the player's level; `UpdateStatistic`
    // returns before that.
    if (type == GameStatistic::StatisticType::EnemiesDefeated) {
        const auto* statistics = ServiceLocator<GameStatisticsStatePart>::Instance();
        return statistics ? statistics->EnemiesDefeatedCount() : 0;
    }
    const auto* experience = ServiceLocator<PlayerExperienceStatePart>::Instance();
    return experience ? experience->CurrentLevel() : 0;
}

}  // namespace

void GameStatistic::UpdateStatistic() const {
    // This has to come before the figure is written, or the label's own text could replace it. It
    // is done for `None` as well.
    if (const auto localized = targetText.As<Engine::LocalizedLabel>()) localized->SetKey(localized->GetKey());
    if (type == StatisticType::None) return;

    const std::string value = std::to_string(ValueOf(type));
    targetText->SetText(insertByLink ? Generic::RichTextExt::InsertByLink(targetText->GetText(), linkId, value)
                                     : value);
}

void GameStatisticHelper::OnEnable() {
    _subscriptions += Engine::Translations::Localized().Subscribe(this, &GameStatisticHelper::UpdateStatistics);
    // The screens that show the figures come up within the tick that ends the battle, and the kills and experience of
    // that tick are paid out after it.
    _subscriptions += GameStatisticsStatePart::OnKillCountChanged().Subscribe([this](int) { UpdateStatistics(); });
    _subscriptions += PlayerExperienceStatePart::SubscribePlayerLevelSetEvent([this](int) { UpdateStatistics(); });
    // The events tell only of later changes, so the present values are written here.
    UpdateStatistics();
}

void GameStatisticHelper::UpdateStatistics() const {
    for (const GameStatistic& statistic : statistics) statistic.UpdateStatistic();
}

}  // namespace GameUI
