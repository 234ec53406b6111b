/*
 * Carries a run's state from one battle world to the next. `Save` gathers upgrades, experience,
 * the stats of living characters and the world tags from the state parts into plain values. `Load`
 * writes them back into the state parts of the new world, matching characters by squad index,
 * since entities do not carry over.
 */
#include "game/battle/world/BetweenLevelSave.h"

#include <algorithm>

#include "corvantis/services/QLog.h"
#include "corvantis/world/ArchetypesState.h"
#include "game/battle/spells/state/SpellStateParts.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/stats/StatsContext.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"

using namespace Corvantis;

namespace GameLogic {

std::shared_ptr<BetweenLevelSave> BetweenLevelSave::Save() {
    auto save = std::make_shared<BetweenLevelSave>();
    ServiceLocator<PlayerUpgradeStatePart>::Require().FillSave(*save);

    const auto& progress = ServiceLocator<PlayerExperienceStatePart>::Require();
    save->level = progress.CurrentLevel();
    save->experience = progress.CurrentExperience();

    // This has to come before the stats are copied below, or the copies would still hold the
    // changes that it undoes.
    ServiceLocator<SpellActionStatePart>::Require().UndoPassingChanges();
    const SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    // There is one entry for every slot, so that the squad index can be used directly. With three
    // slots and the middle one dead, the alive indices are 0 and 2, and entry 1 stays default.
    save->stats.resize(squad.characters.Count());
    for (const Entity character : squad.aliveCharacters) {
        const int squadIndex = ArchetypesStateExt::Read<PlayerCharacter>(character).squadIndex;
        save->aliveCharactersSquadIndices.push_back(squadIndex);
        At(save->stats, squadIndex) = StatsContext().GetCopy<StatType>(character);
    }

    save->worldTags = *TagsStatePart::GetWorldTags().tags;
    return save;
}

void BetweenLevelSave::Load() const {
    // Upgrades come before the stats, so the saved values are set on the characters last.
    ServiceLocator<PlayerUpgradeStatePart>::Require().LoadSave(*this);
    ServiceLocator<PlayerExperienceStatePart>::Require().SetPlayerLevelAndExperience(experience, level);

    SquadData& squad = ServiceLocator<PlayerStatePart>::Require().squadData;
    const StatsContext context;
    for (int squadIndex = 0; squadIndex < squad.characters.Count(); ++squadIndex) {
        const Entity character = squad.characters[squadIndex];
        // A slot that the save does not know, such as a fourth in a squad saved with three, counts
        // as dead. `stats` is then not indexed.
        const bool wasAlive = std::ranges::count(aliveCharactersSquadIndices, squadIndex) > 0;
        if (wasAlive) At(stats, squadIndex).Set(character, context);
        // Health is read after the saved stats are set, so a character that was saved as alive
        // with 0 health is killed too.
        if (!wasAlive || context.Read(character, StatType::Health).GetStatValue() == 0) squad.KillCharacter(character);
    }

    for (const Generic::Tag& tag : worldTags) TagsStatePart::GetWorldTags().tags->Add(tag);
    QLog::Log(this, "Loaded between level save.");
}

}  // namespace GameLogic
