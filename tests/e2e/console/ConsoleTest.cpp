/*
 * Drives the developer console by key, swipe, click and typing, then looks for the effect in the
 * game's model, battle state, log and settings. The path is Command: Pick opens the console afresh
 * and clicks an entry, Enter fills the form's controls, and Execute is pressed where the form has
 * it. A test first launches into the menu or a battle, because that decides which commands can
 * work. One test goes round the window and runs command objects directly, to hand them values that
 * the lists do not offer.
 */
#include "corvantis/services/QLogContext.h"
#include "corvantis/world/EntitiesState.h"
#include "e2e/GameTest.h"
#include "engine/console/ConsoleCommand.h"
#include "engine/console/DebugConsole.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/battle/characters/Character.h"
#include "game/battle/hits/HitStatePart.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/tags/TagsStatePart.h"
#include "game/meta/holder/GameModelHandler.h"
#include "infrastructure/input/IInputReader.h"
#include "interop/model/GameModel.h"
#include "support/core/LogCapture.h"
#include "support/device/FakeDevice.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Console : GameTest {
    using Inputs = std::vector<std::pair<std::string, std::string>>;

    // Set in the constructor, so it is in force before a test body can launch the game.
    Console() { launchOptions.console = true; }

    // The component has to exist even while the console is closed: closed means invisible, and a
    // missing console fails in Require instead of reading as false.
    static bool IsOpen() { return Require(Scenes::FindComponent<DebugConsole>()).IsVisible(); }

    // Fills one control of a form, found by its name. What the control is decides how: a text
    // field is typed into, anything else is treated as a list whose choice is clicked by its text.
    void Enter(const std::string& name, const std::string& text) const {
        UI().Click(name);
        if (auto* field = UI().Find(name).GetComponent<InputField>()) {
            // Emptied so that the field ends up with the typed text alone, whatever default the
            // form put there.
            field->SetText("");
            Frames().Type(text);
        } else {
            // The click on the control has to bring up its choices before one can be clicked,
            // hence the frame between.
            Frames().Step();
            UI().ClickText(text);
        }
        Frames().StepFrames(2);
    }

    // Ends with the console newly opened, whatever the state before: an open one gets the key
    // twice, a closed one once. Commands can therefore follow each other without closing the
    // console between them.
    void Pick(std::string_view command) const {
        if (IsOpen()) Frames().TapKey(Key::BackQuote);
        Frames().TapKey(Key::BackQuote);
        Frames().StepFrames(2);
        UI().ClickText(command);
        Frames().StepFrames(2);
    }

    void Command(std::string_view command, const Inputs& inputs = {}) const {
        Pick(command);
        for (const auto& [name, text] : inputs) Enter(name, text);
        // The button decides, not the name: "Destroy All" takes no input, while "Level Up" has a
        // form although its name lacks the dots. A form's fields that are not in the inputs keep
        // their defaults.
        if (UI().TryFindText("Execute")) UI().ClickText("Execute");
        Frames().StepFrames(4);
    }

    void LaunchIntoRunningBattle() {
        LaunchIntoBattle();
        ClickWhenPressable("Cards/Card");
        Run(2);
    }

    static PlayerStatePart& Player() { return ServiceLocator<PlayerStatePart>::Require(); }
    static const Ostrevan::GameModel& Model() { return GameMeta::GameModelHandler::RequireGameModel(); }
};

TEST_F(Console, OpensByKeyOrByALongSwipeOfTwoFingers) {
    LaunchIntoMenu();
    const auto swipe = [](float length, int fingers) {
        ServiceLocator<Infrastructure::IInputReader>::Require().Swiped.Invoke(
            {.delta = {0, -length}, .touchCount = fingers});
    };
    // Two fingers over 387 fall one short, and 500 with a single finger lacks the second, so
    // neither opens it. After two swipes of 388 it has to be open, so the repeat must not toggle
    // it shut.
    swipe(387, 2);
    swipe(500, 1);
    EXPECT_FALSE(IsOpen());
    swipe(388, 2);
    swipe(388, 2);
    WaitForText("Settings");
    Run(0.1f);
    Screenshot("console_log");
    EXPECT_THAT(UI().Texts(), testing::Contains(HasSubstr("] Schedule notification:")))
        << "a coloured line of the log reads without its markup";

    // The key also closes a console that a swipe opened, and the next tap opens it on the
    // commands.
    Frames().TapKey(Key::BackQuote);
    EXPECT_FALSE(IsOpen());
    Frames().TapKey(Key::BackQuote);
    WaitForText("Win Game");
    Screenshot("console_commands");
}

TEST_F(Console, BattleCommandsDoTheirWork) {
    LaunchIntoRunningBattle();
    ASSERT_TRUE(Frames().RunUntil([] { return ArchetypesStateExt::GetArchetype<MobCharacter>()->Count() > 2; }));
    // Taken before the command, because the mob can be looked up in its archetype only while it
    // exists. Afterwards the entity is all that is needed to ask whether it is gone.
    const Entity mob = ArchetypesStateExt::GetArchetype<MobCharacter>()->Elements()[0].entity;
    Command("Destroy All");
    EXPECT_FALSE(EntitiesStateExt::IsExist(mob));

    Command("Kill Random player character");
    EXPECT_EQ(Player().AliveCharacters().size(), 1);
    Command("Revive ALL");
    const Entity first = Player().AliveCharacters()[0];
    // The id counts from 0: with both characters revived, 1 takes the second and leaves the one at
    // index 0.
    Command("Kill player character...", {{"characterId", "1"}});
    EXPECT_THAT(Player().AliveCharacters(), ElementsAre(first));

    Command("Invulnerability...");
    Command("Invulnerability...");
    // Read only after both commands have run. The tolerance of 10 keeps the check from depending
    // on the frames that pass between.
    EXPECT_NEAR(ArchetypesStateExt::Read<Invulnerability>(first).duration, 172800, 10);
    // A reference into the live squad data, so the check below sees what the command wrote. It
    // starts from 0 and asks for at least 15, not exactly 15, as the battle goes on meanwhile.
    float& charge = Player().squadData.GetPlayerCharacterData(first).activeSpellCharge;
    charge = 0;
    Command("Add Active Spell Charge...", {{"chargeToAdd", "15"}});
    EXPECT_GE(charge, 15);

    Command("Add...", {{"tag", "Test"}});
    EXPECT_TRUE(TagsStatePart::GetWorldTags().tags->Contains("Test"));
    // Relies on the tag added just above; without it the check for its absence would hold even if
    // the command did nothing.
    Command("Remove...", {{"tag", "Test"}});
    EXPECT_FALSE(TagsStatePart::GetWorldTags().tags->Contains("Test"));

    Command("Show or Hide");
    EXPECT_EQ(UI().TryFind("Hud/Status"), nullptr);
    Command("Show or Hide");
    EXPECT_NE(UI().TryFind("Hud/Status"), nullptr);

    Command("Game speed...", {{"speed", "2"}});
    EXPECT_EQ(Time::TimeScale(), 2);
    Command("Add Resources...", {{"resourceId", "2"}, {"amountToAdd", "77"}});
    // The typed resourceId is the second number of the key {1, 2}.
    EXPECT_EQ(Model().LocationLevelsGameModel.ActiveLevel->CollectedResources.Get({1, 2}), 77);

    // The reference keeps reading the live state, whereas the values taken from it before each
    // command are copies to compare with.
    const auto& experience = ServiceLocator<PlayerExperienceStatePart>::Require();
    const float before = experience.CurrentExperience();
    Command("Add Exp...", {{"experienceToAdd", "1"}});
    EXPECT_NE(experience.CurrentExperience(), before);
    const int level = experience.CurrentLevel();
    Command("Level Up", {{"levelsToUp", "2"}});
    EXPECT_GE(experience.CurrentLevel(), level + 2) << "the squad's multiplier may add another";
}

TEST_F(Console, EitherWinCommandWinsALevelOfOneStep) {
    for (const char* command : {"Win Stage", "Win Game"}) {
        // Each command needs an unfinished battle. The game is quit before its cache folder is
        // deleted, so that the second pass does not start from what the first win left there.
        GameHarness::Quit();
        File::DeleteDirectory(DataFolder() / "cache");
        LaunchIntoRunningBattle();
        Command(command);
        EXPECT_EQ(Model().LocationLevelsGameModel.ActiveLevel->Status, Ostrevan::ActiveLevelStatus::PlayerVictory)
            << command;
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(Console, MenuCommandsDoTheirWork) {
    LaunchIntoMenu();
    const FakeDevice device;
    const int gems = Model().InventoryGameModel.ReadResource(1).Count;
    // The 2 in the choice and the 1 read from the inventory are different numberings of the same
    // resource. The 1000 comes from the form's untouched amount.
    Command("Add Resource...", {{"resourceName", "Gems [2]"}});
    EXPECT_EQ(Model().InventoryGameModel.ReadResource(1).Count, gems + 1000);

    {
        // Captures only while this block runs. The clipboard gets the whole token, the log its
        // last four characters: "push-token" becomes "oken".
        const LogCapture log;
        Command("Log Messaging Token");
        EXPECT_EQ(Application::ClipboardText(), "push-token");
        std::vector<std::string> lines;
        for (const LogEntry& entry : log.Entries()) lines.push_back(entry.message);
        EXPECT_THAT(lines, testing::Contains(HasSubstr("Firebase Messaging Token: oken")));
        EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr("push-token")))) << "the log keeps only its end";
    }

    // Spelled out instead of using Command, because a tick box has to be clicked between filling
    // the form and Execute.
    Pick("Log...");
    Enter("logName", "GameFsm");
    UI().Click("debug");
    UI().ClickText("Execute");
    Screenshot("console_form");
    // 31 has the five lowest bits set (1 + 2 + 4 + 8 + 16); the click on debug takes out the 2 and
    // leaves 29.
    EXPECT_EQ(static_cast<int>(QLogContextHolder::GetOrCreate("GameFsm")->LogType()), 31 - 2);

    UI().ClickText("Settings");
    Frames().StepFrames(2);
    Enter("targetFrameRate", "60");
    // This tab is not a command's form: Return hands over the typed value.
    Frames().TapKey(Key::Return);
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    Command("Request");
    WaitForText("Enjoying Ostrevan?");
}

// The console offers only listed choices; these are the values that another control could still hand over.
TEST_F(Console, AChoiceThatNoListOffersIsReadByItsIdOrRefused) {
    LaunchIntoMenu();
    // Finds a command by its full path, group included, where the window's tests click only the
    // last part. An unknown path fails in Require, which is given the path.
    const auto create = [](std::string_view path) {
        const auto& all = ConsoleCommands::All();
        const auto entry = std::ranges::find(all, path, &ConsoleCommands::Entry::path);
        return Require(entry != all.end() ? entry->create : nullptr, path)();
    };
    const auto set = [](ConsoleCommand& command, std::string_view name, const std::string& text) {
        for (const CommandVariable& variable : command.Variables()) {
            // Parsing has to accept even a senseless choice; it is Execute that must refuse it.
            if (variable.name == name) EXPECT_TRUE(variable.TryParse(text)) << name;
        }
    };

    const auto resources = create("Meta/Add Resource...");
    const int gems = Model().InventoryGameModel.ReadResource(1).Count;
    set(*resources, "change", "5");
    // The last brackets count, so the first text gives id 2 and adds 5 whatever its name says. The
    // others have no id, one that is not listed, one too large for 32 bits and a negative one; had
    // another added gems too, the total would exceed gems + 5.
    for (const char* choice : {"[x] typed [2]", "Gems", "Gems [99]", "Gems [99999999999]", "Gems [-2]"}) {
        set(*resources, "resourceName", choice);
        resources->Execute();
    }
    EXPECT_EQ(Model().InventoryGameModel.ReadResource(1).Count, gems + 5) << "only the first names an id of the list";

    const auto logLevels = create("App/Log...");
    // Copies of the levels before the refused command, compared by position afterwards to show
    // that it changed none of them.
    std::vector<QLogType> masks;
    for (const auto& context : QLogContextHolder::GetAllContexts()) masks.push_back(context->LogType());
    set(*logLevels, "logName", "Nobody");
    EXPECT_THROW(logLevels->Execute(), ArgumentException);
    for (size_t i = 0; i < masks.size(); ++i) EXPECT_EQ(QLogContextHolder::GetAllContexts().at(i)->LogType(), masks[i]);
}

TEST_F(Console, OutsideABattleOrWithBadInputACommandOnlyLogsAnError) {
    LaunchIntoMenu();
    // A copy, not a reference: compared with the live model at the end, it shows whether a refused
    // command still changed the inventory.
    const Ostrevan::GameModel before = Model();
    const std::pair<const char*, Inputs> cases[] = {
        {"Win Game", {}},
        {"Win Stage", {}},
        {"Show or Hide", {}},
        {"Destroy All", {}},
        {"Revive ALL", {}},
        {"Kill Random player character", {}},
        {"Kill player character...", {}},
        {"Add Active Spell Charge...", {}},
        {"Add Exp...", {}},
        {"Level Up", {}},
        {"Invulnerability...", {}},
        {"Add...", {{"tag", "Test"}}},
        {"Remove...", {}},
        {"Game speed...", {}},
        {"Add Resources...", {{"resourceId", "999"}}},
        {"Add Resource...", {{"change", "lots"}}},
        {"Add Resource...", {{"change", "-99999999"}}},
    };
    // The errors are taken after each command, so that each has to log one with its own name. The
    // two "Add Resource..." cases fail for their input, since that command does work in the menu.
    for (const auto& [command, inputs] : cases) {
        Command(command, inputs);
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(command)));
    }
    EXPECT_EQ(Model().InventoryGameModel, before.InventoryGameModel);
    EXPECT_EQ(Time::TimeScale(), 1);
}

}  // namespace
