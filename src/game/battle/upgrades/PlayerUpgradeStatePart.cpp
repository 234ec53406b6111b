/*
 * Keeps the run's upgrade statuses in one shared object and sorts them into sets as they are
 * picked. Initializing builds a status for each available spell and the two generators that draw
 * from them; the later step ties this part to the creation of characters. A pick goes from an
 * offer into its status, then into the right set, and then out to the listeners. When a character
 * is created, or a save is loaded, the statuses in those sets put their changes on the characters
 * again.
 */
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/QLog.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/battle/upgrades/SpellPropertyGenerator.h"
#include "game/battle/upgrades/UpgradeGenerator.h"

using namespace Corvantis;

namespace GameLogic {

/// All that lasts for the whole run. It refers to no world, except through the spells' cached entities.
struct RunUpgrades {
    UpgradeGenerator generator;
    SpellPropertyGenerator propertyGenerator;
    UpgradeStatusSet learnedSpells;
    UpgradeStatusSet unLearnedSpells;
    UpgradeStatusSet squadUpgrades;

    // The first pick of a spell moves it from the unlearned set to the learned one; a later pick
    // finds it there and changes nothing. Whatever is in neither of them is a squad upgrade.
    void File(const std::shared_ptr<UpgradeStatus>& upgraded) {
        if (unLearnedSpells.Remove(upgraded)) learnedSpells.Add(upgraded);
        if (!learnedSpells.Contains(upgraded)) squadUpgrades.Add(upgraded);
    }

    // Unlearned spells are left out, as an entity is spawned only on learning or for a spell in
    // the learned set.
    void ResetCaches() const {
        for (const auto& status : learnedSpells) status->ResetCache();
        for (const auto& status : squadUpgrades) status->ResetCache();
    }
};

void PlayerUpgradeStatePart::Initialize() {
    _upgradeSettingsConfig = &ServiceLocator<const UpgradeSettingsConfig>::Require();

    std::vector<std::shared_ptr<SpellUpgradeStatus>> spells;
    UpgradeStatusMap configToUpgrade;
    for (const auto& info : ServiceLocator<SettingsStatePart>::Require().allAvailableSpells) {
        auto status = std::make_shared<SpellUpgradeStatus>(info.squadIndex, Require(info.spell), info.metaLevel,
                                                           info.maxCoreLevel, info.isDefault);
        // Keyed by the spell's config, so the first listing wins and a config belongs to one squad
        // member at most.
        if (configToUpgrade.TryAdd(&status->UpgradeConfig(), status)) {
            spells.push_back(std::move(status));
        } else {
            QLog::LogWarningFormat(this, "The spell [ {0} ] is listed twice.", status->UpgradeConfig().ConfigName());
        }
    }

    // The generator adds the squad upgrades' statuses to the map while it builds its rows. The map
    // may go afterwards, because the rows share ownership of the statuses.
    _run = std::make_shared<RunUpgrades>(RunUpgrades{.generator{*_upgradeSettingsConfig, configToUpgrade},
                                                     .propertyGenerator = SpellPropertyGenerator(spells)});
    for (const auto& spell : spells) (spell->IsLearned() ? _run->learnedSpells : _run->unLearnedSpells).Add(spell);
}

void PlayerUpgradeStatePart::LateInitialize() {
    _playerStatePart = &ServiceLocator<PlayerStatePart>::Require();
    _characterCreated =
        _playerStatePart->CharacterCreated.Subscribe(this, &PlayerUpgradeStatePart::RecreateCharacterUpgrades);
}

std::vector<UpgradeSelector> PlayerUpgradeStatePart::GetLevelUpUpgrades() {
    return GetCustomUpgrades(*_upgradeSettingsConfig);
}

std::vector<UpgradeSelector> PlayerUpgradeStatePart::GetCustomUpgrades(const UpgradeSettingsConfig& config) {
    // The count moves only when an upgrade is applied, so asking again before a pick draws the
    // same kind of offer. With a learning interval of 3, spells to learn come up at counts 0, 3
    // and 6.
    return _run->generator.Generate(_appliedUpgradesCount, TagsStatePart::GetWorldContext(), &config);
}

// By value, since a listener may drop the offer that holds it.
void PlayerUpgradeStatePart::SetupUpgrade(UpgradeSelector selector) {
    const ICoreUpgradeConfig& upgrade = Require(selector.coreUpgradeConfig, "upgrade");
    QLog::Log(this, upgrade.UpgradeConfig().ConfigName());

    Require(selector.upgradeStatus, "upgrade status").Upgrade(upgrade);
    ++_appliedUpgradesCount;
    _run->File(selector.upgradeStatus);

    // Comes after the status, the count and the sets have changed, so a listener can already ask
    // for the next offer or the learned spells.
    OnUpgradeSelectedEvent.Invoke();
    Messenger::Send(LevelUpSelectedUpgradeMessage{selector.upgradeStatus});
}

bool PlayerUpgradeStatePart::TrySetupUpgradeProperty(const std::shared_ptr<UpgradeStatus>& upgradeStatus,
                                                     std::vector<UpgradePropertySelector>& list) {
    const auto spell = std::dynamic_pointer_cast<SpellUpgradeStatus>(upgradeStatus);
    list.clear();
    // The list is emptied before this exit, so a refusal never leaves an earlier offer in it. A
    // squad upgrade fails the cast and ends here.
    if (!spell || !HasEarnedProperty(*spell)) return false;

    QLog::Log(this, spell->UpgradeConfig().ConfigName());
    list = _run->propertyGenerator.Generate(spell, _upgradeSettingsConfig->spellProperty.maxUpgradesForSelection);
    return !list.empty();
}

// With an interval of 3 and a maximum of 2, a spell at core level 3 has earned a property and one
// at level 4 has not; once two are applied, no level earns another.
bool PlayerUpgradeStatePart::HasEarnedProperty(const SpellUpgradeStatus& spell) const {
    const UpgradeSettingsConfig::SpellProperty& settings = _upgradeSettingsConfig->spellProperty;
    return spell.IsLearned() && spell.AppliedPropertiesCount() < settings.maxUpgradesCount &&
           IsMultipleOf(spell.CurrentCoreLevel(), settings.upgradeInterval);
}

void PlayerUpgradeStatePart::SetupUpgradeProperty(const UpgradePropertySelector& selector) {
    SpellUpgradeStatus& spell = Require(selector.upgradeStatus, "upgrade status");
    QLog::Log(this, spell.UpgradeConfig().ConfigName());
    // This overload takes a property, so the count of applied upgrades and the sets stay as they
    // are.
    spell.Upgrade(Require(selector.spellPropertyConfig, "spell property"));
}

void PlayerUpgradeStatePart::RecreateCharacterUpgrades(int squadIndex) {
    const Entity character = Require(_playerStatePart).squadData.characters[squadIndex];
    // Squad upgrades replay on whichever character is passed, while each learned spell ignores a
    // character that is not its owner. That is why all of them can be asked.
    for (const auto& status : _run->squadUpgrades) status->SetupFullUpgrade(character);
    for (const auto& status : _run->learnedSpells) status->SetupFullUpgrade(character);
}

void PlayerUpgradeStatePart::FillSave(UpgradeSave& save) {
    save.upgrades = _run;
    // The cached entities belong to this world, and their ids could stand for something else in
    // the next one.
    _run->ResetCaches();
}

void PlayerUpgradeStatePart::LoadSave(const UpgradeSave& save) {
    // A spell that was learned after the save was filled still holds an entity of the old world.
    Require(save.upgrades, "saved upgrades").ResetCaches();
    _run = save.upgrades;

    const auto& characters = Require(_playerStatePart).squadData.characters;
    for (int squadIndex = 0; squadIndex < characters.Count(); ++squadIndex) {
        // The squad exists before the load, so the saved upgrades are applied here and not through
        // the creation event. A slot without an entity is left to that event.
        if (characters[squadIndex] != Entity()) RecreateCharacterUpgrades(squadIndex);
    }
}

const UpgradeStatusSet& PlayerUpgradeStatePart::GetLearnedSpells() const {
    return _run->learnedSpells;
}

const UpgradeStatusSet& PlayerUpgradeStatePart::GetUnLearnedSpells() const {
    return _run->unLearnedSpells;
}

const UpgradeStatusSet& PlayerUpgradeStatePart::GetSquadUpgrades() const {
    return _run->squadUpgrades;
}

}  // namespace GameLogic
