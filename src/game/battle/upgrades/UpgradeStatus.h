#pragma once

#include <vector>

#include "corvantis/world/Entity.h"

namespace GameLogic {

class ICoreUpgradeConfig;
class IStatGroupData;
class IUpgradeConfig;

/// How far one spell or one squad upgrade has come in this run. It remembers its stat changes, to put them on a
/// character that is created anew. It outlives its world, into the next step of the level.
class UpgradeStatus {
public:
    static constexpr int WHOLE_SQUAD = -1;

    UpgradeStatus(const UpgradeStatus&) = delete;
    UpgradeStatus& operator=(const UpgradeStatus&) = delete;
    virtual ~UpgradeStatus() = default;

    /// The squad member that it belongs to, or `WHOLE_SQUAD`.
    [[nodiscard]] int SquadIndex() const { return _squadIndex; }
    /// The upgrades taken in this run, plus 1 for a spell that was known from the start.
    [[nodiscard]] int CurrentCoreLevel() const { return _currentCoreLevel; }
    [[nodiscard]] bool IsLearned() const { return _currentCoreLevel > 0; }
    [[nodiscard]] virtual bool IsMaxLevel() const = 0;
    [[nodiscard]] virtual const IUpgradeConfig& UpgradeConfig() const = 0;

    /// A dead character gets the change when it is revived.
    void Upgrade(const ICoreUpgradeConfig& coreUpgradeConfig);
    /// Gives a newly created character all that this status has applied so far.
    virtual void SetupFullUpgrade(Corvantis::Entity character) = 0;
    /// Forgets its entities, which mean nothing in another world.
    virtual void ResetCache() {}

protected:
    UpgradeStatus(int squadIndex, bool isLearned) : _squadIndex(squadIndex), _currentCoreLevel(isLearned ? 1 : 0) {}

    /// Runs before the change is recorded and the level raised.
    virtual void ExecuteUpgrade(const ICoreUpgradeConfig& coreUpgradeConfig) = 0;

    /// Whoever is in its slot now, dead or alive; empty for `WHOLE_SQUAD`.
    [[nodiscard]] Corvantis::Entity SquadCharacter() const;
    void RecordChanges(const IStatGroupData& changes) { _appliedStatChanges.push_back(&changes); }
    void ReplayChanges(Corvantis::Entity entity) const;

private:
    int _squadIndex;
    int _currentCoreLevel;
    std::vector<const IStatGroupData*> _appliedStatChanges;
};

}  // namespace GameLogic
