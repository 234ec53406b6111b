#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "game/battle/stats/StatGroupData.h"
#include "game/config/common/SpellAsset.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "interop/model/GameModel.h"
#include "support/engine/EngineHarness.h"

/// A spell that is nothing but its stats and those of its owner, with whom it dies.
struct SampleSpell final : GameLogic::SpellAsset {
    GameLogic::StatGroupDataList<GameLogic::SpellStatType> stats;
    Infrastructure::LocalizationId localizationId;
    /// Every entity that it has made.
    mutable std::vector<Corvantis::Entity> spawned;

    Corvantis::Entity Spawn(Corvantis::Entity root) const override;
    [[nodiscard]] const Engine::Sprite* Icon() const override { return nullptr; }
    [[nodiscard]] const Infrastructure::LocalizationId& GetLocalizationId() const override { return localizationId; }
    [[nodiscard]] const GameLogic::IStatGroupDataOf<GameLogic::SpellStatType>& StatGroupData() const override {
        return stats;
    }

    REFLECT(SampleSpell, (SpellAsset), stats)
};

/// Small meta settings that do not change with the game's balance: see the text in the `.cpp` file. They are loaded,
/// but not in force until `StartGame`.
class SampleMetaSettings {
public:
    explicit SampleMetaSettings(EngineHarness& engine);

    template <class T>
    [[nodiscard]] static const T& Get(const std::string& name) {
        return Engine::Content::Load<T>("sample/Meta#" + name);
    }

    [[nodiscard]] const GameMeta::GameMetaSettingsConfig& Root() const {
        return Get<GameMeta::GameMetaSettingsConfig>("Root");
    }

    /// Registers the settings and the rules that they make, and installs a new player's model.
    void StartGame() const;
    /// Installs a changed copy of the model, as a sync with the backend would.
    static void ChangeModel(const std::function<void(Ostrevan::GameModel&)>& change);
};
