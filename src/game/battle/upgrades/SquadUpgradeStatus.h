/*
 * Gives a squad-wide upgrade the same status interface as a spell, so that offers, picks and
 * replays handle both alike.
 */
#pragma once

#include "game/battle/upgrades/UpgradeStatus.h"

namespace GameLogic {

struct SquadUpgradeConfig;

/// An upgrade that every character gets, as often as it is picked.
class SquadUpgradeStatus final : public UpgradeStatus {
public:
    explicit SquadUpgradeStatus(const SquadUpgradeConfig& config)
        : UpgradeStatus(WHOLE_SQUAD, false), _config(config) {}

    [[nodiscard]] const SquadUpgradeConfig& GetSquadUpgradeConfig() const { return _config; }
    // Its rows therefore stay open to the draw however often it is picked, as long as their own
    // conditions hold.
    [[nodiscard]] bool IsMaxLevel() const override { return false; }
    [[nodiscard]] const IUpgradeConfig& UpgradeConfig() const override;

    void SetupFullUpgrade(Corvantis::Entity character) override { ReplayChanges(character); }

private:
    void ExecuteUpgrade(const ICoreUpgradeConfig& coreUpgradeConfig) override;

    const SquadUpgradeConfig& _config;
};

}  // namespace GameLogic
