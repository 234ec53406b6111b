#pragma once

#include <memory>

#include "game/battle/upgrades/SpellUpgradeStatus.h"

/// The choices that are put before the player. `Select` applies one to the running battle, and throws when there is
/// none. Nothing checks that it is still on offer: selected twice, it applies twice.
namespace GameLogic {

struct UpgradeSelector {
    std::shared_ptr<UpgradeStatus> upgradeStatus;
    const ICoreUpgradeConfig* coreUpgradeConfig = nullptr;

    void Select() const;

    bool operator==(const UpgradeSelector&) const = default;
};

struct UpgradePropertySelector {
    std::shared_ptr<SpellUpgradeStatus> upgradeStatus;
    const GameMeta::SpellPropertyConfig* spellPropertyConfig = nullptr;

    void Select() const;

    bool operator==(const UpgradePropertySelector&) const = default;
};

/// Sent once a level-up choice has been applied.
struct LevelUpSelectedUpgradeMessage {
    std::shared_ptr<const UpgradeStatus> status;

    [[nodiscard]] const UpgradeStatus& Status() const { return *status; }
};

}  // namespace GameLogic
