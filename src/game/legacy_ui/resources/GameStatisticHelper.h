#pragma once

#include "engine/ui/graphics/Label.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// One figure of the running battle, and the text that it goes into.
struct GameStatistic {
    enum class StatisticType { None, EnemiesDefeated, PlayerLevel };
    REFLECT_NESTED_ENUM(StatisticType, None, EnemiesDefeated, PlayerLevel)

    StatisticType type = StatisticType::None;
    Engine::Handle<Engine::Label> targetText;
    /// Fills the link `linkId` of the text, in place of the whole text.
    bool insertByLink = false;
    std::string linkId;

    void UpdateStatistic() const;

    REFLECT(GameStatistic, (), type, targetText, insertByLink, linkId)
};

/// Writes its figures when it is enabled, whenever one of them changes, and after a change of language. A localized
/// label writes its own text at those moments too, so this must wake after it: put it on the label's object, or on a
/// later one.
class GameStatisticHelper final : public Engine::Component {
public:
    std::vector<GameStatistic> statistics;

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void UpdateStatistics() const;

    Subscriptions _subscriptions;

    REFLECT(GameStatisticHelper, (Engine::Component), statistics)
};

}  // namespace GameUI
