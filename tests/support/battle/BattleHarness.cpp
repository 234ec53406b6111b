/*
 * Sets up settings, rules and a fresh model once, then runs one battle world at a time on top of
 * them. The model outlives each battle, so what one test step changes in it carries over to the
 * next `Start`. A battle goes from `Start` through any number of ticks to `End`, which `Start` and
 * the destructor also call.
 */
#include "support/battle/BattleHarness.h"

#include <cmath>

#include "corvantis/messaging/Messenger.h"
#include "engine/assets/Content.h"
#include "engine/render/effects/RegisterTypes.h"
#include "game/battle/world/RegisterTypes.h"
#include "game/battle/world/StepChangePart.h"
#include "game/config/meta/GameMetaSettingsConfig.h"
#include "game/config/settings/GameSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/rules/GameModelConfig.h"
#include "runtime/core/Log.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameMeta;
using namespace Ostrevan;

namespace GameLogic {

namespace {

constexpr int ENTITIES_CAPACITY = 2048;

}  // namespace

BattleHarness::BattleHarness() {
    Log::SetPrintLevel(LogLevel::Warning);
    RegisterBattleTypes();
    // For the tiles, whose obstacles are part of the battle.
    RegisterEffectsTypes();
    Messenger::Initialize(std::make_shared<MessengerHub>());
    Content::Load<GameSettingsConfig>("settings/GameSettings").Initialize();

    const auto& meta = Content::Load<GameMetaSettingsConfig>("meta/Settings");
    meta.Initialize();
    const GameModelConfig& rules = Require(meta.gameModelConfig, "built-in rules");
    rules.Initialize();
    meta.SetupIndexes(rules);
    // Shared with the handler, so that what a test changes here is what events such as the one in
    // `BeginRun` work on.
    _model = std::make_shared<GameModel>(rules.Create());
    GameModelHandler::SetupModel(_model);
}

// Runs before the members go, and `engine`, declared first, goes last, so the battle ends while
// the engine is still there.
BattleHarness::~BattleHarness() {
    End();
}

void BattleHarness::GiveFullSquad(int metaLevel) {
    for (ProgressValue& character : _model->CharactersGameModel.ProgressLine->Values) character.Level = metaLevel;
    for (ProgressValue& spell : _model->SpellsGameModel.ProgressLine->Values) spell.Level = metaLevel;

    // Slot n gets character n, so there must be at least as many characters as slots.
    std::vector<int>& squad = _model->CharactersGameModel.Selection->SelectedIndexes;
    for (int slot = 0; slot < CountOf(squad); ++slot) squad[slot] = slot;

    // Only spells that belong to no character go into the decks.
    std::vector<int> spare;
    for (int spell = 0; spell < CountOf(_model->SpellsGameModel.Progress()); ++spell) {
        if (CharactersModelConfig::Current().GetCharacterIndex_BySpellIndex(*_model, spell) == NO_INDEX)
            spare.push_back(spell);
    }
    // Deals from the back, each spell once: with 3, 4 and 5 spare and two decks of two, the first
    // gets 5 and 4, the second 3 and `NO_INDEX`.
    for (CharacterSpellValue& deck : _model->SpellsGameModel.CharactersSpellsSelection->Values) {
        for (int& spell : deck.SelectedSpellModelIndexes) {
            spell = spare.empty() ? NO_INDEX : spare.back();
            if (!spare.empty()) spare.pop_back();
        }
    }
}

void BattleHarness::BeginRun(int levelIndex) {
    // Drops any run under way and counts the levels before this one as passed: index 2 means two
    // passed and the third selected.
    _model->LocationLevelsGameModel.ActiveLevel.reset();
    _model->LocationLevelsGameModel.PassedLevelsCount = levelIndex;
    _model->LocationLevelsGameModel.SelectedLevelIndex = levelIndex;
    if (!GameModelHandler::SendEvent(PlaySelectedLevelEvent(EventPriority::Passive)))
        throw Exception("The run was refused.");
}

GameWorld& BattleHarness::Start(const GameWorldSettings& settings, std::shared_ptr<const BetweenLevelSave> save) {
    End();
    _scene = Scenes::Create("Battle");
    Scenes::SetActive(*_scene);
    _world = std::make_unique<GameWorld>(ENTITIES_CAPACITY, settings);
    _world->Initialize();
    // Set once the world is initialized, as the part is looked up as a service, and before the
    // first tick.
    Part<StepChangePart>().save = std::move(save);
    return *_world;
}

void BattleHarness::End() {
    if (_scene) Scenes::Unload(*_scene);
    // Moving the world out empties the member first, so a second call finds no world to end.
    if (const auto world = std::move(_world)) world->DeInitialize();
}

void BattleHarness::Tick(int count) {
    for (int i = 0; i < count; ++i) {
        Require(_world, "battle").Update(TICK);
        _world->LateUpdate();
    }
}

void BattleHarness::RunFor(float seconds) {
    // Rounds up: 0.1 seconds is 3.03 ticks, so 4 are run.
    Tick(Saturate(std::ceil(seconds / TICK)));
}

}  // namespace GameLogic
