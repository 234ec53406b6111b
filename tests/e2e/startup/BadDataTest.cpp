#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "game/meta/json/MetaJson.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/RegisterTypes.h"
#include "interop/model/GameModel.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/Json.h"
#include "support/core/Patience.h"
#include "support/core/TempDirectory.h"
#include "support/desktop/ChildProcess.h"

using namespace Ostrevan;
using testing::HasSubstr;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// What a battle gets to show its first errors, as a player's first seconds would.
constexpr auto FIRST_SECONDS = 2s;

/// The game's lines: all of them, its errors, and whether it got to play.
struct Output {
    std::string text;

    [[nodiscard]] std::vector<std::string> Lines(std::string_view prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : Text::Split(text, '\n')) {
            if (line.starts_with(prefix)) lines.push_back(line);
        }
        return lines;
    }
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> errors = Lines("error: ");
        for (std::string& line : Lines("exception: ")) errors.push_back(std::move(line));
        return errors;
    }
    /// In the menu, or in a battle whose first tick has run.
    [[nodiscard]] bool IsPlaying() const {
        return text.find("-> MainMenu") != std::string::npos ||
               text.find("GameCompletionStatePart.OnGameStart") != std::string::npos;
    }
};

/// A copy of the game and its content, which a case may damage, and a player's data folder beside it.
class Install {
public:
    Install() {
        File::CreateDirectory(_folder / "game");
        std::filesystem::copy_file(OSTREVAN_EXECUTABLE, Executable());
        std::filesystem::copy(ContentOfTheBuild(), Content(), std::filesystem::copy_options::recursive);
    }

    [[nodiscard]] Path Executable() const { return _folder / "game/ostrevan"; }
    [[nodiscard]] Path Content() const { return _folder / "game/content"; }
    [[nodiscard]] Path Data() const { return _folder / "data"; }
    [[nodiscard]] Path Cache() const { return Data() / "cache"; }
    [[nodiscard]] Path Save() const { return Cache() / "OfflineCache.model"; }

    /// Starts it, and plays for the first seconds if it gets to play. The status is `waitpid`'s. It gets no more memory
    /// than a phone has, so that a file read whole where it should be refused fails the case, not the machine.
    std::pair<int, Output> Start() const {
        const Path log = _folder / "output";
        ChildProcess game({"prlimit", "--as=3221225472", "--", Executable().string(), "--data-dir", Data().string()},
                          {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null"}, log);
        const auto read = [&log] { return Output{File::Exists(log) ? File::ReadAllText(log) : ""}; };
        const Clock::time_point end = Clock::now() + PATIENCE;
        while (game.IsRunning() && !read().IsPlaying() && Clock::now() < end) std::this_thread::sleep_for(100ms);
        if (game.IsRunning() && read().IsPlaying()) std::this_thread::sleep_for(FIRST_SECONDS);
        if (!game.IsRunning()) return {game.Status(), read()};
        const int status = read().IsPlaying() ? game.Terminate() : game.Kill();
        return {status, read()};
    }

private:
    static Path ContentOfTheBuild() {
        // As the game finds its own: the nearest beside the executable or above it.
        for (Path folder = Path(OSTREVAN_EXECUTABLE).parent_path(); folder.has_relative_path();
             folder = folder.parent_path()) {
            if (File::DirectoryExists(folder / "content")) return folder / "content";
        }
        throw Exception("The build has no content.");
    }

    TempDirectory _folder;
};

/// What the game does with a case: plays with the value fitted to its rules, plays on after setting a file aside,
/// plays on without a line of its events, plays without a file that it could not use, or refuses to start.
enum class Outcome { Fits, SetsAside, Skips, DoesWithout, Refuses };

struct Case {
    const char* what;
    std::function<void(const Install&)> prepare;
    Outcome outcome;
    /// A warning says this when the game fits, an error when it sets aside, skips or refuses, and either when it does
    /// without.
    std::string said;
    /// Checks what the player has after the start.
    std::function<void(const Install&, const Output&)> keeps = {};
};

/// What the error says of a file of the cache in whose place stands what no file can be.
std::string NoFile(std::string_view name, std::string_view reason) {
    return fmt::format("{0} ] is no file that the game can use, and is kept as [ {0}.bad ]. {1}", name, reason);
}

/// What stands at a path of the data folder in place of a file.
std::function<void(const Install&)> InPlaceOf(const char* name, const std::function<void(const Path&)>& make) {
    return [name, make](const Install& install) {
        File::CreateDirectory(install.Cache());
        make(install.Data() / name);
    };
}

void MakePipe(const Path& path) {
    if (mkfifo(path.c_str(), 0644) != 0) throw Exception("No pipe at " + path.string());
}

void LinkToNull(const Path& path) {
    std::filesystem::create_symlink("/dev/null", path);
}

void LinkToZeros(const Path& path) {
    std::filesystem::create_symlink("/dev/zero", path);
}

/// A gibibyte, which takes no room on the disk.
void MakeHuge(const Path& path) {
    File::WriteAllText(path, "");
    File::Truncate(path, int64_t{1} << 30);
}

/// The save of a new player, as the game's first start writes it.
std::string NewPlayersSave() {
    const Install install;
    const auto [status, output] = install.Start();
    if (!output.IsPlaying()) throw Exception("A first start did not get to play:\n" + output.text);
    return File::ReadAllText(install.Save());
}

std::function<void(const Install&)> Saved(const std::string& save, const std::function<void(GameModel&)>& damage) {
    return [save, damage](const Install& install) {
        GameModel model = GameMeta::MetaJson::ReadModel(save).value();
        damage(model);
        File::CreateDirectory(install.Cache());
        File::WriteAllText(install.Save(), GameMeta::MetaJson::Write(model));
    };
}

/// A player who has come some way: the first hero at level 3, and 100 coins.
std::string VeteransSave(const std::string& save) {
    GameModel model = GameMeta::MetaJson::ReadModel(save).value();
    model.CharactersGameModel.ProgressLine->Values[0].Level = 3;
    model.InventoryGameModel.Resources->Values[0].Count = 100;
    return GameMeta::MetaJson::Write(model);
}

/// The player's model without one of its parts.
std::string Without(const std::string& save, std::string_view part) {
    Json json = Json::Parse(save);
    std::erase_if(json.AsObject(), [part](const Json::Member& member) { return member.first == part; });
    return json.ToString();
}

/// A recorded change of the coins by `count` times `change`, as one line of the events.
std::string CoinsLine(int change, int count = 1) {
    const ResourceChange coins{{0, 1}, change};
    if (count == 1) return GameMeta::MetaJson::Write(ChangeResourceEvent(coins, EventPriority::Passive)) + '\n';
    return GameMeta::MetaJson::Write(
               ChangeResourcesEvent(SharedArray<ResourceChange>::Of({coins}), count, EventPriority::Passive)) +
           '\n';
}

/// Writes these files into the cache folder.
std::function<void(const Install&)> Cached(std::vector<std::pair<std::string, std::string>> files) {
    return [files = std::move(files)](const Install& install) {
        File::CreateDirectory(install.Cache());
        for (const auto& [name, text] : files) File::WriteAllText(install.Cache() / name, text);
    };
}

std::optional<std::string> ReadCached(const Install& install, const std::string& name) {
    const Path file = install.Cache() / name;
    return File::Exists(file) ? std::optional(File::ReadAllText(file)) : std::nullopt;
}

int SavedCoins(const Install& install) {
    return GameMeta::MetaJson::ReadModel(File::ReadAllText(install.Save()))
        .value()
        .InventoryGameModel.Resources->Values[0]
        .Count;
}

/// The file that an error says a damaged one is kept as.
std::optional<std::string> KeptAs(std::string_view line) {
    constexpr std::string_view MARK = "is kept as [ ";
    const size_t start = line.find(MARK);
    if (start == std::string_view::npos) return std::nullopt;
    const size_t end = line.find(" ]", start);
    return std::string(line.substr(start + MARK.size(), end - start - MARK.size()));
}

std::string Describe(int status) {
    if (WIFEXITED(status)) return fmt::format("exit code {}", WEXITSTATUS(status));
    return WIFSIGNALED(status) ? fmt::format("signal {}", WTERMSIG(status)) : "no end";
}

/// The real executable, on folders that hold what a player's disk or a broken install can hold. None may keep it at
/// the loading screen: it plays with what its rules can serve, or it ends at once, saying why.
TEST(Startup, NeverHangsAndPlaysOnlyWithWhatItsRulesCanServe) {
    ASSERT_TRUE(File::Exists(OSTREVAN_EXECUTABLE)) << "Build the game first: " << OSTREVAN_EXECUTABLE;
    const std::string save = NewPlayersSave();
    RegisterInteropTypes();
    const auto rewrite = [](const Path& file, std::string_view text) { File::WriteAllText(file, text); };
    const std::string veteran = VeteransSave(save);
    const std::string withoutHeroes = Without(veteran, "CharactersGameModel");
    const std::string longType = "{\"$type\":\"" + std::string(1 << 20, 'A') + "\",\"Index\":0}\n";
    std::string noise(3000, '\0');
    std::ranges::generate(noise, [random = std::mt19937(7)]() mutable { return static_cast<char>(random()); });
    const auto coins = [](int expected) {
        return [expected](const Install& i, const Output&) { EXPECT_EQ(SavedCoins(i), expected); };
    };
    // A sound list of +7 and a line of +3 that waits beside it, neither of which the staged list holds.
    const auto staged = [&](const std::string& text) {
        return Cached({{"OfflineCache.model", veteran},
                       {"OfflineCache.list", CoinsLine(7)},
                       {"OfflineCache.list.waiting", CoinsLine(3)},
                       {"OfflineCache.list.new", text}});
    };
    const auto keepsStaged = [](const std::string& text) {
        return [text](const Install& i, const Output&) {
            EXPECT_EQ(SavedCoins(i), 110);
            EXPECT_EQ(ReadCached(i, "OfflineCache.list.new.bad"), text);
            EXPECT_FALSE(File::Exists(i.Cache() / "OfflineCache.list.new"));
        };
    };
    // A sign-in that staged the backend's model of 150 coins in place of the veteran's, and died before it finished.
    const std::string synced = [&] {
        GameModel model = GameMeta::MetaJson::ReadModel(veteran).value();
        model.InventoryGameModel.Resources->Values[0].Count = 150;
        return GameMeta::MetaJson::Write(model);
    }();
    const auto stagedSync = [&](const char* obstacle) {
        const auto files =
            Cached({{"OfflineCache.model", veteran}, {"OnlineCache.model.new", synced}, {"OnlineCache.etag.new", ""}});
        return [files, obstacle](const Install& i) {
            files(i);
            File::CreateDirectory(i.Cache() / obstacle / "in it");
        };
    };
    const auto keepsSync = [&](const Install& i, const Output&) {
        EXPECT_EQ(SavedCoins(i), 150);
        EXPECT_EQ(ReadCached(i, "OfflineCache.model.bak"), veteran);
    };
    const Case cases[] = {
        {"a selected level past the map",
         Saved(save, [](GameModel& m) { m.LocationLevelsGameModel.SelectedLevelIndex = 1000; }), Outcome::Fits,
         "LocationLevelsGameModel.SelectedLevelIndex was 1000"},
        {"a selected level below it",
         Saved(save, [](GameModel& m) { m.LocationLevelsGameModel.SelectedLevelIndex = -3; }), Outcome::Fits,
         "SelectedLevelIndex was -3"},
        {"more levels passed than there are",
         Saved(save, [](GameModel& m) { m.LocationLevelsGameModel.PassedLevelsCount = 1000000; }), Outcome::Fits,
         "PassedLevelsCount was 1000000"},
        {"fewer than none", Saved(save, [](GameModel& m) { m.LocationLevelsGameModel.PassedLevelsCount = -1; }),
         Outcome::Fits, "PassedLevelsCount was -1"},
        {"a squad slot past the characters",
         Saved(save, [](GameModel& m) { m.CharactersGameModel.Selection->SelectedIndexes[0] = 1000000; }),
         Outcome::Fits, "SelectedIndexes was [1000000"},
        {"a character past its last level",
         Saved(save, [](GameModel& m) { m.CharactersGameModel.ProgressLine->Values[0].Level = 1000000; }),
         Outcome::Fits, "Values[0].Level was 1000000"},
        {"negative levels and experience",
         Saved(save,
               [](GameModel& m) {
                   m.CharactersGameModel.ProgressLine->Values[1].Level = -4;
                   m.SpellsGameModel.ProgressLine->Values[0].Experience = -9;
               }),
         Outcome::Fits, "Values[1].Level was -4"},
        {"a spell past the spells in a deck",
         Saved(save,
               [](GameModel& m) {
                   m.SpellsGameModel.CharactersSpellsSelection->Values[0].SelectedSpellModelIndexes[0] = 5000;
               }),
         Outcome::Fits, "SelectedSpellModelIndexes[0] was 5000"},
        {"no resources", Saved(save, [](GameModel& m) { m.InventoryGameModel.Resources->Values.clear(); }),
         Outcome::Fits, "InventoryGameModel.Resources holds 0 entries"},
        {"no characters", Saved(save, [](GameModel& m) { m.CharactersGameModel.ProgressLine->Values.clear(); }),
         Outcome::Fits, "CharactersGameModel.ProgressLine holds 0 entries"},
        {"no spells", Saved(save, [](GameModel& m) { m.SpellsGameModel.ProgressLine->Values.clear(); }), Outcome::Fits,
         "SpellsGameModel holds 0 entries"},
        {"a debt of coins", Saved(save, [](GameModel& m) { m.InventoryGameModel.Resources->Values[0].Count = -100; }),
         Outcome::Fits, "Values[0].Count was -100"},
        {"a resource that the rules lack",
         Saved(save, [](GameModel& m) { m.InventoryGameModel.Resources->Values[0].GameConfigId = 999; }), Outcome::Fits,
         "holds the id 999 at [0]"},
        {"a reward day past the cycle",
         Saved(save, [](GameModel& m) { m.DailyRewardsGameModel.DailyReward.CurrentRewardDayIndex = 1000; }),
         Outcome::Fits, "CurrentRewardDayIndex was 1000"},
        {"a claim of every kind there could be",
         Saved(save, [](GameModel& m) { m.DailyRewardsGameModel.RewardDaysClaimInfo[0].claimState.mask = -1; }),
         Outcome::Fits, "claimState.mask was -1"},
        {"a save that holds no model",
         [&](const Install& i) {
             File::CreateDirectory(i.Cache());
             rewrite(i.Save(), "[1, 2");
         },
         Outcome::SetsAside, "OfflineCache.model ] is damaged"},
        {"a save without a part", Cached({{"OfflineCache.model", withoutHeroes}}), Outcome::Fits,
         "OfflineCache.model ] has no CharactersGameModel, which starts anew; the file as it was is kept as [ "
         "OfflineCache.model.bad ]",
         [&](const Install& i, const Output&) { EXPECT_EQ(ReadCached(i, "OfflineCache.model.bad"), withoutHeroes); }},
        {"a damaged save where the copies of earlier ones are kept",
         Cached({{"OfflineCache.model", "{damaged"},
                 {"OfflineCache.model.bad", veteran},
                 {"OfflineCache.model.bad.1", "older 1"},
                 {"OfflineCache.model.bad.2", "older 2"},
                 {"OfflineCache.model.bad.3", "older 3"},
                 {"OfflineCache.model.bad.4", "older 4"}}),
         Outcome::SetsAside, "the copy kept before it is now [ OfflineCache.model.bad.1 ]",
         [&](const Install& i, const Output&) {
             EXPECT_EQ(ReadCached(i, "OfflineCache.model.bad"), "{damaged");
             EXPECT_EQ(ReadCached(i, "OfflineCache.model.bad.1"), veteran);
             EXPECT_EQ(ReadCached(i, "OfflineCache.model.bad.4"), "older 3");
             EXPECT_FALSE(File::Exists(i.Cache() / "OfflineCache.model.bad.5"));
         }},
        {"a staged list of junk", staged("junk"), Outcome::SetsAside, "OfflineCache.list.new ] is damaged",
         keepsStaged("junk")},
        {"an empty staged list", staged(""), Outcome::SetsAside, "OfflineCache.list.new ] is damaged", keepsStaged("")},
        {"a staged list of noise", staged(noise), Outcome::SetsAside, "OfflineCache.list.new ] is damaged",
         keepsStaged(noise)},
        {"a line that takes where it gives",
         Cached({{"OfflineCache.model", veteran}, {"OfflineCache.list", CoinsLine(5, -5) + CoinsLine(7)}}),
         Outcome::Skips, "Line 1 of the saved events is skipped. $.Count: It must be from 1", coins(107)},
        {"a line whose type has a name of a megabyte",
         Cached({{"OfflineCache.model", veteran}, {"OfflineCache.list", longType + CoinsLine(7)}}), Outcome::Skips,
         "Line 1 of the saved events is skipped. $: No registered kind",
         [&](const Install& i, const Output& output) {
             EXPECT_EQ(SavedCoins(i), 107);
             EXPECT_LT(output.text.size(), size_t{100'000});
         }},
        // Nothing that no read can take could hold progress, and it is kept all the same.
        {"a folder in place of the save", [](const Install& i) { File::CreateDirectory(i.Save()); }, Outcome::SetsAside,
         NoFile("OfflineCache.model", "Is a directory")},
        {"a link to itself in place of the save",
         [](const Install& i) {
             File::CreateDirectory(i.Cache());
             std::filesystem::create_symlink("OfflineCache.model", i.Save());
         },
         Outcome::SetsAside, NoFile("OfflineCache.model", "Is a link that leads nowhere")},
        {"a file in place of the cache folder",
         [&](const Install& i) {
             File::CreateDirectory(i.Data());
             rewrite(i.Cache(), "");
         },
         Outcome::Refuses, "cache ]: Not a directory"},
        {"no rules", [](const Install& i) { File::Delete(i.Content() / "resources/game_config.raw.json"); },
         Outcome::Refuses, "There are no rules to play by"},
        {"rules cut short",
         [&](const Install& i) {
             const Path rules = i.Content() / "resources/game_config.raw.json";
             rewrite(rules, File::ReadAllText(rules).substr(0, 500));
         },
         Outcome::Refuses, "There are no rules to play by"},
        {"garbled languages", [&](const Install& i) { rewrite(i.Content() / "languages.raw.json", "garbage{"); },
         Outcome::Refuses, "languages.raw.json: Line 1, column 1"},
        // None of these may keep a read waiting, or go on reading for good.
        {"a pipe in place of the save", InPlaceOf("cache/OfflineCache.model", MakePipe), Outcome::SetsAside,
         NoFile("OfflineCache.model", "Is a named pipe")},
        {"a pipe in place of the saved events", InPlaceOf("cache/OfflineCache.list", MakePipe), Outcome::SetsAside,
         NoFile("OfflineCache.list", "Is a named pipe")},
        {"a pipe in place of the synced save", InPlaceOf("cache/OnlineCache.model", MakePipe), Outcome::SetsAside,
         NoFile("OnlineCache.model", "Is a named pipe")},
        {"a link to the null device in place of the save", InPlaceOf("cache/OfflineCache.model", LinkToNull),
         Outcome::SetsAside, NoFile("OfflineCache.model", "Is a character device")},
        {"endless zeros in place of the synced save", InPlaceOf("cache/OnlineCache.model", LinkToZeros),
         Outcome::SetsAside, NoFile("OnlineCache.model", "Is a character device")},
        {"a huge save", InPlaceOf("cache/OfflineCache.model", MakeHuge), Outcome::SetsAside,
         NoFile("OfflineCache.model", "It holds more than the")},
        {"a huge staged save", InPlaceOf("cache/OfflineCache.model.new", MakeHuge), Outcome::SetsAside,
         NoFile("OfflineCache.model.new", "It holds more than the")},
        {"huge saved events", InPlaceOf("cache/OfflineCache.list", MakeHuge), Outcome::SetsAside,
         NoFile("OfflineCache.list", "It holds more than the")},
        {"huge waiting events", InPlaceOf("cache/OfflineCache.list.waiting", MakeHuge), Outcome::SetsAside,
         NoFile("OfflineCache.list.waiting", "It holds more than the")},
        {"a huge synced save", InPlaceOf("cache/OnlineCache.model", MakeHuge), Outcome::SetsAside,
         NoFile("OnlineCache.model", "It holds more than the")},
        // In the way of the finish of a sync, which every start would try again.
        {"a folder in place of the copy of the save that a sync replaces", stagedSync("OfflineCache.model.bak"),
         Outcome::SetsAside, NoFile("OfflineCache.model.bak", "Is a directory"), keepsSync},
        {"a folder in the way of the synced events' replacement", stagedSync("OnlineCache.list.tmp"),
         Outcome::SetsAside, NoFile("OnlineCache.list.tmp", "Is a directory"), keepsSync},
        // The built-in rules and preferences serve in place of these, as of damaged ones.
        {"a pipe in place of the cached rules", InPlaceOf("cache/ConfigCache.model", MakePipe), Outcome::SetsAside,
         NoFile("ConfigCache.model", "Is a named pipe")},
        {"endless zeros in place of the cached rules", InPlaceOf("cache/ConfigCache.model", LinkToZeros),
         Outcome::SetsAside, NoFile("ConfigCache.model", "Is a character device")},
        {"huge cached rules", InPlaceOf("cache/ConfigCache.model", MakeHuge), Outcome::SetsAside,
         NoFile("ConfigCache.model", "It holds more than the")},
        {"a pipe in place of the preferences", InPlaceOf("preferences.json", MakePipe), Outcome::DoesWithout,
         "The preferences cannot be read"},
        {"huge preferences", InPlaceOf("preferences.json", MakeHuge), Outcome::DoesWithout,
         "The preferences cannot be read"},
    };
    for (const Case& c : cases) {
        const Install install;
        c.prepare(install);
        const Clock::time_point start = Clock::now();
        const auto [status, output] = install.Start();
        const auto seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const std::string said =
            fmt::format("{}: {} after {:.1f} s\n{}", c.what, Describe(status), seconds,
                        output.text.substr(output.text.size() - std::min<size_t>(output.text.size(), 3000)));

        if (c.outcome == Outcome::Refuses) {
            EXPECT_FALSE(output.IsPlaying()) << said;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << said;
            EXPECT_THAT(output.Errors(), testing::Contains(HasSubstr(c.said))) << said;
            continue;
        }
        if (!output.IsPlaying()) {
            ADD_FAILURE() << "It did not get to play. " << said;
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
        if (c.outcome == Outcome::Fits) {
            EXPECT_THAT(output.Lines("warning: "), testing::Contains(HasSubstr(c.said))) << said;
            EXPECT_THAT(output.Errors(), testing::IsEmpty()) << said;
        } else if (c.outcome == Outcome::DoesWithout) {
            std::vector<std::string> told = output.Errors();
            std::ranges::move(output.Lines("warning: "), std::back_inserter(told));
            EXPECT_THAT(told, testing::Contains(HasSubstr(c.said))) << said;
        } else {
            EXPECT_THAT(output.Errors(), testing::ElementsAre(HasSubstr(c.said))) << said;
        }
        if (c.outcome == Outcome::SetsAside && !output.Errors().empty()) {
            const std::optional<std::string> kept = KeptAs(output.Errors().front());
            EXPECT_TRUE(kept && File::IsTaken(install.Cache() / *kept)) << said;
        }
        if (c.keeps) {
            SCOPED_TRACE(said);
            c.keeps(install, output);
        }
    }
}

}  // namespace
