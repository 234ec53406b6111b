#pragma once

#include "corvantis/services/ServiceLocator.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/battle/stat_info/StatInfoConfig.h"
#include "game/legacy_ui/resources/TranslatedComponent.h"
#include "generic/pools/ContentAllocator.h"

namespace GameLogic {
struct StatShowInfoConfig;
}

namespace GameUI {

/// One stat: its icon, name and value, and what the next level would change.
class StatInfoHelper final : public TranslatedComponent {
public:
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Label> nameText;
    Engine::Handle<Engine::Label> valueText;
    /// Switched off while there is no change.
    Engine::Handle<Engine::Label> valueChangeText;
    Color positiveChangeColor = Color::White();
    Color negativeChangeColor = Color::White();

    void SetupInfo(const GameLogic::StatInfoData& stat);
    void UpdateText() override;
    void Show() const { GetSceneObject().SetActive(true); }
    void Hide() const { GetSceneObject().SetActive(false); }

private:
    const GameLogic::StatInfoElement* _info = nullptr;

    REFLECT(StatInfoHelper, (TranslatedComponent), icon, nameText, valueText, valueChangeText, positiveChangeColor,
            negativeChangeColor)
};

/// A row for each stat that has an icon and a name, and a value or a change.
class StatsInfoPanel final : public Engine::Component {
public:
    Generic::ContentAllocator<Engine::RectTransform, StatInfoHelper> contentAllocator;
    /// Optional: narrows the rows down and orders them.
    const GameLogic::StatShowInfoConfig* showConfig = nullptr;

    template <GameLogic::StatEnum T>
    void SetupInfo(const GameLogic::StatGroupDataCopy<T>& stats, const GameLogic::StatGroupDataCopy<T>* upgradeDelta) {
        ShowRows(
            Corvantis::ServiceLocator<const GameLogic::StatInfoConfig>::Require().CollectStats(stats, upgradeDelta));
    }

private:
    void ShowRows(std::vector<GameLogic::StatInfoData> rows);

    REFLECT(StatsInfoPanel, (Engine::Component), contentAllocator, showConfig)
};

}  // namespace GameUI
