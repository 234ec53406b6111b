/*
 * Plays the choice of upgrades for a small squad, from offer to effect. PlayerUpgradeStatePart
 * draws offers from the content above the world class, a selected offer raises a status, and the
 * status changes stats of spells and characters. What was picked is kept apart from the living
 * entities, so it can be applied again after a death or a saved step. The fixture must have
 * content, services and the sample game ready before it builds the world.
 */
#include <gmock/gmock.h>

#include "corvantis/messaging/Messenger.h"
#include "corvantis/world/DestroyStatePartExt.h"
#include "corvantis/world/EntityWorld.h"
#include "game/battle/characters/CharactersStatePart.h"
#include "game/battle/hits/DestroySystemGroup.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/physics/GenericStatePart.h"
#include "game/battle/physics/PhysicsGroups.h"
#include "game/battle/physics/PhysicsMaterialConfig.h"
#include "game/battle/setup/SettingsStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/battle/upgrades/PlayerUpgradeStatePart.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"
#include "game/config/settings/CameraConfig.h"
#include "game/config/settings/PlayerSettingsConfig.h"
#include "game/config/upgrades/UpgradeGenerationConfig.h"
#include "game/config/upgrades/UpgradeSettingsConfig.h"
#include "generic/tags/TagsSettings.h"
#include "support/core/LogCapture.h"
#include "support/meta_settings/SampleMetaSettings.h"

using namespace Corvantis;
using namespace GameLogic;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

// Nobody in the squad carries Wind, and Lucky needs the tag that a property of Fire sets.
constexpr std::string_view UPGRADES = R"({"$assets": {
    "Settings": {"$type": "UpgradeSettingsConfig", "maxUpgradesForSelection": 9,
        "spellProperty": {"upgradeInterval": 2, "maxUpgradesCount": 1, "maxUpgradesForSelection": 9},
        "spellLearnGenerationConfig": "#Learn", "spellUpgradeGenerationConfig": "#Improve", "squadUpgradeGenerationConfig": "#Squad"},
    "Learn": {"$type": "SpellUpgradeGenerationConfig", "Rows": [
        {"Weight": 1, "generationItem": {"config": "./Meta#Fire", "statsChanges": {"elements": {"SpellDamage_Clear": 20}}}},
        {"Weight": 1, "generationItem": {"config": "./Meta#Ice"}},
        {"Weight": 1, "generationItem": {"config": "./Meta#Wind"}}]},
    "Improve": {"$type": "SpellUpgradeGenerationConfig", "Rows": [
        {"Weight": 1, "generationItem": {"config": "./Meta#Fire", "statsChanges": {"elements": {"SpellDamage_Clear": 100}}}},
        {"Weight": 1, "generationItem": {"config": "./Meta#Ice"}}]},
    "Squad": {"$type": "SquadUpgradeGenerationConfig", "Rows": [
        {"Weight": 1, "generationItem": {"config": "#Speed", "statsChanges": {"elements": {"MovementSpeed": 3}}}},
        {"Weight": 1, "generationItem": {"config": "#Lucky"}, "UnlockCondition": {"$type": "TagCheckCondition", "tagsToCheck": ["Hot"]}}]},
    "Speed": {"$type": "SquadUpgradeConfig"},
    "Lucky": {"$type": "SquadUpgradeConfig"}
}})";

// A world with the state parts that upgrades need. Building it initialises it and runs a few
// updates, so the squad is there when the constructor returns.
class SquadWorld final : public EntityWorld {
public:
    SquadWorld() {
        SetEntitiesCapacity(16);
        // Calls the two overrides below. That works from a constructor because the class is final
        // and its own body is already running. The same holds for DeInitialize in the destructor,
        // where a base destructor would no longer reach them.
        Initialize();
        Run();
    }
    ~SquadWorld() override { DeInitialize(); }

    /// Long enough for a kill to be carried out.
    void Run() {
        for (int i = 0; i < 3; ++i) Update(0.033f);
    }

private:
    void AddStateParts() override {
        EntityWorld::AddStateParts();
        AddStatePart<SettingsStatePart>();
        AddStatePart<TagsStatePart>();
        AddStatePart<PhysicsStatePartGroup>();
        AddStatePart<GenericStatePart>();
        AddStatePart<DestroyStatePart>();
        AddStatePart<CharactersStatePart>();
        AddStatePart<HitStatePart>();
        AddStatePart<StatStatePart>();
        AddStatePart<PlayerUpgradeStatePart>();
        AddStatePart<PlayerStatePart>();
    }
    // The destroy group is the sole one added here, so updates carry out kill requests.
    void AddSystems() override { AddSystemGroup<DestroySystemGroup>(); }
};

// Looked up on each call, because some tests replace the world. A reference kept across that would
// point into the old one.
PlayerUpgradeStatePart& Upgrades() {
    return ServiceLocator<PlayerUpgradeStatePart>::Require();
}

SquadData& Squad() {
    return ServiceLocator<PlayerStatePart>::Require().squadData;
}

// Spells that have died or await their kill stay in the list, so its size counts spawns and its
// last entry is the newest.
const std::vector<Entity>& Spawned(const std::string& spell) {
    return SampleMetaSettings::Get<SampleSpell>(spell).spawned;
}

// Rounded so that whole numbers can be compared exactly in spite of float error in the products.
float StatOf(Entity entity, StatType statType) {
    return std::round(StatEntityExt::ReadStat(entity, statType).GetStatValue());
}

// Needs at least one spawned Fire, since the last entry of an empty list may not be read.
float FireDamage() {
    return StatOf(Spawned("Fire").back(), StatType::SpellDamage_Clear);
}

std::vector<std::string> NamesOf(const UpgradeStatusSet& statuses) {
    std::vector<std::string> names;
    for (const auto& status : statuses) names.push_back(status->UpgradeConfig().ConfigName());
    return names;
}

std::vector<std::string> NamesOf(const std::vector<UpgradeSelector>& offer) {
    std::vector<std::string> names;
    for (const auto& choice : offer) names.push_back(choice.upgradeStatus->UpgradeConfig().ConfigName());
    return names;
}

class PlayerUpgrades : public testing::Test {
protected:
    PlayerUpgrades() {
        engine.WriteContent("sample/Upgrades.json", UPGRADES);
        settings = Engine::Content::Load<UpgradeSettingsConfig>("sample/Upgrades#Settings");
        // Registered by address, so a test that edits this member changes the rules for the
        // running world.
        ServiceLocator<UpgradeSettingsConfig>::Register(&settings);
        ServiceLocator<Generic::TagsSettings>::Create();
        ServiceLocator<CameraConfig>::Create();
        ServiceLocator<PlayerSettingsConfig>::Create();
        ServiceLocator<PhysicsMaterialConfig>::Create();
        Messenger::Initialize(std::make_shared<MessengerHub>());
        sample.StartGame();
        // Comes last, because the world looks up the services and the started game while it is
        // being built.
        world.emplace();
    }

    // Asks for a fresh offer. Asking does not count as a pick, so a test may look at an offer
    // first and then pick from an equal one.
    static UpgradeSelector Offered(const std::string& name) {
        const std::vector<UpgradeSelector> offer = Upgrades().GetLevelUpUpgrades();
        const std::vector<std::string> names = NamesOf(offer);
        return At(offer, std::ranges::find(names, name) - names.begin());
    }

    // Selecting moves the count of picks on, and that count decides whether the next offer is for
    // learning or improving.
    static std::shared_ptr<UpgradeStatus> Pick(const std::string& name) {
        const UpgradeSelector choice = Offered(name);
        choice.Select();
        return choice.upgradeStatus;
    }

    /// By their places in the spell's list.
    static std::map<int, UpgradePropertySelector> Properties(const std::shared_ptr<UpgradeStatus>& status) {
        std::vector<UpgradePropertySelector> offer;
        const bool hasAny = Upgrades().TrySetupUpgradeProperty(status, offer);
        // The returned flag must agree with the list it filled.
        EXPECT_EQ(hasAny, !offer.empty());
        std::map<int, UpgradePropertySelector> byPlace;
        for (const auto& choice : offer) {
            // The place is the distance between pointers, so the config must point into the
            // spell's own list and not at a copy. The map sorts by place, which frees the checks
            // from the order of the offer.
            byPlace[choice.spellPropertyConfig - choice.upgradeStatus->SpellProperties().data()] = choice;
        }
        return byPlace;
    }

    LogCapture log;
    EngineHarness engine;
    SampleMetaSettings sample{engine};
    UpgradeSettingsConfig settings;
    // Declared last, so the world is torn down before the sample, engine and settings it uses.
    // Being optional, it can be built late and replaced within a test.
    std::optional<SquadWorld> world;
};

}  // namespace

TEST_F(PlayerUpgrades, OffersAlternateBetweenLearningAndImproving) {
    const auto offer = [] { return NamesOf(Upgrades().GetLevelUpUpgrades()); };
    EXPECT_THAT(offer(), UnorderedElementsAre("Fire", "Ice"));
    Pick("Fire");
    // One pick has been made, so this is an improving offer. Ice is missing because it is not
    // learned yet, and Lucky because its tag is not set.
    EXPECT_THAT(offer(), UnorderedElementsAre("Fire", "Speed"));
    Pick("Speed");
    EXPECT_THAT(offer(), ElementsAre("Ice")) << "a short learning offer is not topped up";
    Pick("Ice");
    EXPECT_THAT(offer(), UnorderedElementsAre("Fire", "Speed")) << "Ice is at its highest level";
    const auto speed = Pick("Speed");
    // Four picks make it the turn of learning again. With no spell left to learn, the offer falls
    // back to improving and does not come out empty.
    EXPECT_THAT(offer(), UnorderedElementsAre("Fire", "Speed")) << "nothing is left to learn";

    EXPECT_EQ(speed->CurrentCoreLevel(), 2);
    EXPECT_THAT(NamesOf(Upgrades().GetLearnedSpells()), ElementsAre("Fire", "Ice"));
    EXPECT_THAT(NamesOf(Upgrades().GetUnLearnedSpells()), ElementsAre());
    EXPECT_THAT(NamesOf(Upgrades().GetSquadUpgrades()), ElementsAre("Speed"));
}

TEST_F(PlayerUpgrades, ACustomOfferHasItsOwnSizeAndInterval) {
    Pick("Fire");
    const struct {
        int size;
        int interval;
        size_t choices;
        bool isLearning;
    } cases[] = {{9, 1, 1, true}, {9, -1, 1, true}, {9, 0, 2, false}, {1, 2, 1, false}, {0, 2, 0, false}};
    // One pick has been made. It is a multiple of 1 and of -1, so those intervals give a learning
    // offer, in which Ice is the one spell left. It is no multiple of 2, and an interval of 0
    // gives improving offers after the first pick. The size caps the number of choices, down to
    // none.
    for (const auto& c : cases) {
        UpgradeSettingsConfig shop;
        shop.maxUpgradesForSelection = c.size;
        shop.spellLearningUpgradeCountInterval = c.interval;
        const auto names = NamesOf(Upgrades().GetCustomUpgrades(shop));
        EXPECT_EQ(names.size(), c.choices) << c.size << ' ' << c.interval;
        EXPECT_EQ(std::ranges::count(names, "Ice") > 0, c.isLearning) << c.size << ' ' << c.interval;
    }
}

TEST_F(PlayerUpgrades, APickChangesTheSpellAndIsAnnounced) {
    std::vector<std::string> heard;
    Subscriptions listeners;
    listeners += Upgrades().OnUpgradeSelectedEvent.Subscribe([&] { heard.emplace_back("event"); });
    // Sent after the event, and the level it carries is already the new one.
    listeners += Messenger::SubscribeScoped<LevelUpSelectedUpgradeMessage>(
        [&](const auto& message) { heard.push_back(std::to_string(message.Status().CurrentCoreLevel())); });

    Pick("Fire");
    EXPECT_EQ(FireDamage(), 10 + 1 + 20) << "base, meta level and learning row";
    Pick("Fire");
    // The improving row adds its 100 to the 31 from before. The spell is not spawned anew; its
    // stats change in place.
    EXPECT_EQ(FireDamage(), 131);
    EXPECT_EQ(Spawned("Fire").size(), 1);
    EXPECT_THAT(heard, ElementsAre("event", "1", "event", "2"));
}

TEST_F(PlayerUpgrades, PropertiesComeAtIntervalsAndOnlyOnce) {
    using testing::Key;
    // After the first pick each offer is then an improving one, so Speed and Fire can be picked in
    // a row without a learning offer in between.
    settings.spellLearningUpgradeCountInterval = 0;
    const auto fire = Pick("Fire");
    EXPECT_THAT(Properties(fire), ElementsAre()) << "level 1 is no multiple of 2";
    Pick("Speed");
    // Speed is at level 2 here, a multiple of the interval, but a squad upgrade has no spell
    // properties. A null status gives none either.
    EXPECT_THAT(Properties(Pick("Speed")), ElementsAre());
    EXPECT_THAT(Properties(nullptr), ElementsAre());

    Pick("Fire");
    ASSERT_THAT(Properties(fire), ElementsAre(Key(0), Key(2))) << "one needs a tag, and one a higher meta level";
    Properties(fire)[0].Select();
    // The property adds 1000 to the 131 of level 2. It is no level of its own, so the core level
    // stays at 2.
    EXPECT_EQ(FireDamage(), 1131);
    EXPECT_EQ(fire->CurrentCoreLevel(), 2);
    EXPECT_THAT(NamesOf(Upgrades().GetLevelUpUpgrades()), testing::Contains("Lucky"));
    EXPECT_THAT(Properties(fire), ElementsAre()) << "it has as many as it may";

    settings.spellProperty.maxUpgradesCount = 2;
    // With room for a second property, the one taken is not offered again, and place 1 has opened
    // up now that its tag is set.
    EXPECT_THAT(Properties(fire), ElementsAre(Key(1), Key(2)));
    // An interval of 0 turns properties off.
    settings.spellProperty.upgradeInterval = 0;
    EXPECT_THAT(Properties(fire), ElementsAre());
}

TEST_F(PlayerUpgrades, WhatIsPickedForTheDeadWaitsForTheirRevival) {
    const auto fire = Pick("Fire");
    const Entity oldSpell = Spawned("Fire").back();
    Squad().KillCharacter(Squad().characters[0]);
    Squad().KillCharacter(Squad().characters[1]);
    // The kills are requests until the world updates, and the spell's id becomes free for reuse
    // only once they are carried out.
    world->Run();
    Entity stranger;
    // Creates entities until one gets the dead spell's id. Upgrades that found their spell by id
    // alone would then change this stranger.
    for (int i = 0; i < 32 && (i == 0 || stranger.id != oldSpell.id); ++i) stranger = Entity::Create();
    ASSERT_EQ(stranger.id, oldSpell.id);

    Properties(Pick("Fire"))[0].Select();
    // On offer because two picks were made before it, both of Fire. Taking the property in between
    // did not move the count.
    Pick("Ice");
    Pick("Speed");
    // The Fire picks found no living spell to change and must not land on the entity that has its
    // id.
    EXPECT_FALSE(StatEntityExt::HasStat(stranger, StatType::SpellDamage_Clear));
    EXPECT_THAT(Spawned("Ice"), ElementsAre());

    Squad().ReviveCharacter(0, 1);
    // The new spell gets everything at once: 31 from learning, 100 from level 2 and 1000 from the
    // property.
    EXPECT_EQ(FireDamage(), 1131);
    EXPECT_EQ(StatOf(Squad().characters[0], StatType::MovementSpeed), 3);
    EXPECT_THAT(Spawned("Ice"), ElementsAre()) << "its owner is still dead";
    EXPECT_TRUE(DestroyStatePartExt::IsAlive(stranger));
}

TEST_F(PlayerUpgrades, RecreatingReplacesALivingSpell) {
    Pick("Fire");
    Upgrades().RecreateCharacterUpgrades(0);
    ASSERT_EQ(Spawned("Fire").size(), 2);
    // No update has run since, so the old spell is still waiting with its kill request. The new
    // one has 31, which shows that the learning row was applied to it once.
    EXPECT_TRUE(DestroyStatePartExt::HasKillRequest(Spawned("Fire")[0]));
    EXPECT_EQ(FireDamage(), 31);
}

TEST_F(PlayerUpgrades, TheNextStepGoesOnWhereThisOneEnded) {
    settings.spellLearningUpgradeCountInterval = 0;
    Pick("Fire");
    Pick("Fire");
    Pick("Speed");
    UpgradeSave save;
    Upgrades().FillSave(save);

    // The save is all that passes from the old world to the new one, so whatever is checked below
    // must have come through it.
    world.reset();
    world.emplace();
    Upgrades().LoadSave(save);
    // Loading applies the learned levels to newly spawned spells, 31 + 100. The squad upgrade
    // reaches the second character too.
    EXPECT_EQ(FireDamage(), 131);
    EXPECT_EQ(StatOf(Squad().characters[1], StatType::MovementSpeed), 3);
    EXPECT_TRUE(DestroyStatePartExt::IsAlive(Spawned("Fire").back()));

    Pick("Ice");  // on offer only because the count has started again
    EXPECT_THAT(NamesOf(Upgrades().GetLearnedSpells()), ElementsAre("Fire", "Ice"));
    EXPECT_THAT(NamesOf(Upgrades().GetSquadUpgrades()), ElementsAre("Speed"));
}

TEST_F(PlayerUpgrades, ASpellListedTwiceBelongsToItsFirstOwner) {
    // The squad's spells are taken from the model while the world is built, so the model has to
    // change between two worlds.
    world.reset();
    sample.ChangeModel([](auto& model) {
        // Gives the second character the index that leads to Fire, which the first one carries
        // already.
        model.SpellsGameModel.CharactersSpellsSelection->GetValue(1).SelectedSpellModelIndexes = {0};
    });
    world.emplace();
    EXPECT_THAT(log.Messages(LogLevel::Warning), ElementsAre(HasSubstr("[ Fire ] is listed twice")));
    // The second listing is warned about and passed over, so Fire is offered for squad index 0.
    EXPECT_EQ(Offered("Fire").upgradeStatus->SquadIndex(), 0);
}
