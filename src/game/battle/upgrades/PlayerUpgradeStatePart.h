#pragma once

#include <memory>
#include <vector>

#include "corvantis/world/WorldStatePart.h"
#include "game/battle/upgrades/UpgradeSave.h"
#include "game/battle/upgrades/UpgradeSelector.h"
#include "runtime/core/Event.h"
#include "runtime/core/OrderedMap.h"

namespace GameLogic {

class PlayerStatePart;
struct UpgradeSettingsConfig;

/// In the order in which they joined it.
using UpgradeStatusSet = OrderedSet<std::shared_ptr<UpgradeStatus>>;

/// Owns the run's upgrades: makes offers, applies the picks, and gives a character its own whenever it is created.
///
/// The interface drives it while the battle is paused: it asks `GetLevelUpUpgrades`, calls `Select` on the pick, and
/// then asks `TrySetupUpgradeProperty` for a follow-up choice. An offer changes nothing, so a refresh is a new offer.
class PlayerUpgradeStatePart final : public Corvantis::WorldStatePart {
public:
    /// After each upgrade, but not after a property.
    Event<> OnUpgradeSelectedEvent;

    void Initialize() override;
    void LateInitialize() override;

    [[nodiscard]] std::vector<UpgradeSelector> GetLevelUpUpgrades();
    /// A shop's offer: the battle's rows, with the size and the learning interval of `config`.
    [[nodiscard]] std::vector<UpgradeSelector> GetCustomUpgrades(const UpgradeSettingsConfig& config);
    void SetupUpgrade(UpgradeSelector selector);

    /// Offers properties if this is a spell whose new level has earned one. True when `list` holds any.
    bool TrySetupUpgradeProperty(const std::shared_ptr<UpgradeStatus>& upgradeStatus,
                                 std::vector<UpgradePropertySelector>& list);
    void SetupUpgradeProperty(const UpgradePropertySelector& selector);

    void RecreateCharacterUpgrades(int squadIndex);

    /// The count of applied upgrades is not carried, so each step opens with spells to learn.
    void FillSave(UpgradeSave& save);
    /// For a world whose squad has just been created.
    void LoadSave(const UpgradeSave& save);

    // `LoadSave` ends these references.
    [[nodiscard]] const UpgradeStatusSet& GetLearnedSpells() const;
    [[nodiscard]] const UpgradeStatusSet& GetUnLearnedSpells() const;
    /// Those picked at least once.
    [[nodiscard]] const UpgradeStatusSet& GetSquadUpgrades() const;

private:
    [[nodiscard]] bool HasEarnedProperty(const SpellUpgradeStatus& spell) const;

    PlayerStatePart* _playerStatePart = nullptr;
    const UpgradeSettingsConfig* _upgradeSettingsConfig = nullptr;
    std::shared_ptr<RunUpgrades> _run;
    int _appliedUpgradesCount = 0;
    Subscription _characterCreated;
};

}  // namespace GameLogic
