#include <atomic>
#include <ranges>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "corvantis/json/JsonExt.h"
#include "engine/http/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "game/meta/auth/AuthManager.h"
#include "game/meta/holder/GameModelHandler.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/remote/BackendSettings.h"
#include "game/meta/remote/RemoteUser.h"
#include "interop/events/ChangeEvent.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/protocol/ResponseContent.h"
#include "interop/rules/ServerTimeService.h"
#include "runtime/reflection/TypeOf.h"
#include "support/core/Patience.h"
#include "support/saves/GameRun.h"

using namespace Corvantis;
using namespace GameMeta;
using namespace Ostrevan;
using namespace std::chrono_literals;
using namespace testing;
using Reply = TestServer::Reply;

namespace {

TestBackend::Tamper Header(std::string name, std::optional<std::string> value) {
    return [=](Reply& reply) {
        std::erase_if(reply.headers, [&](const auto& header) { return header.name == name; });
        if (value) reply.headers.push_back({name, *value});
    };
}

TestBackend::Tamper Body(std::string body) {
    return [=](Reply& reply) { reply.body = body; };
}

TestBackend::Tamper Content(const ResponseContent& content) {
    return Body(JsonExt::ToJson(content));
}

std::string RulesText(const SampleRules& rules) {
    return JsonExt::ToJson(*rules.Build(2), SerializationType::Auto);
}

struct OnlineTest : Test {
    TestBackend backend;
    std::optional<TempDirectory> folder;
    std::optional<GameRun> run;

    OnlineTest() { StartAnew(); }

    void StartAnew() {
        run.reset();
        folder.emplace();
        backend.SetAccount({});
        Restart();
    }

    void Restart() {
        run.reset();
        backend.SetTamper({});
        run.emplace(folder->GetPath(), &backend).Start();
    }

    void Sync(int coins) {
        ASSERT_TRUE(GameRun::EarnUrgently(coins));
        run->Settle();
    }

    void GiveOnAnotherDevice(int coins) {
        backend.ChangeModel([=](GameModel& model) { model.InventoryGameModel.Resources->Values[0].Count += coins; });
    }

    /// Unlike the harness, this does not wait for the request.
    void StepUntilRequestArrives() const { GameRun::StepUntilRequested(backend, backend.Server().Requests().size()); }

    int BackendEarned() const { return GameRun::Earned(backend.GetAccount().model.value()); }
    /// After a sync, and after a restart's sign-in.
    void ExpectBothEarnedAfterSync(int coins, int earned) {
        Sync(coins);
        EXPECT_EQ(GameRun::Earned(), earned);
        EXPECT_EQ(BackendEarned(), earned);
        Restart();
        run->SignIn();
        EXPECT_EQ(GameRun::Earned(), earned);
        EXPECT_EQ(BackendEarned(), earned);
    }
    TestServer::Request LastRequest() const { return backend.Server().Requests().back(); }
    /// A file of the data folder that is none of the game's.
    Path Elsewhere() const { return folder->GetPath() / "elsewhere"; }

    void ExpectNoSecretInLogsOrFiles() const {
        std::string everything;
        for (const LogEntry& entry : run->log.Entries()) everything += entry.message;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder->GetPath())) {
            if (entry.is_regular_file()) everything += File::ReadAllText(entry.path());
        }
        std::vector<std::string> secrets = backend.Tokens();
        secrets.insert(secrets.end(), {"guest-token", std::string(GameRun::DEVICE_ID_KEY),
                                       backend.EventsKey().Key.substr(0, 20), backend.EventsKey().Iv});
        for (const std::string& secret : secrets) EXPECT_THAT(everything, Not(HasSubstr(secret)));
    }
};

TEST_F(OnlineTest, SignInAndSyncSpeakTheProtocol) {
    GiveOnAnotherDevice(500);
    const AuthInfo authInfo = run->SignIn();
    ASSERT_TRUE(run->handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), 500);
    EXPECT_EQ(LastRequest().target, "/api/SignInUser?FirebaseToken=guest-token&AnonId=" + authInfo.anonId.value());
    EXPECT_EQ(LastRequest().Header("ETag"), std::nullopt);
    EXPECT_EQ(LastRequest().Header("Authorization"), std::nullopt);
    EXPECT_EQ(LastRequest().body, "");
    EXPECT_THAT(JsonExt::ToJson(ServiceLocator<ServerTimeService>::Get().ServerDateTime()), HasSubstr("2031-05-06"));
    EXPECT_THAT(GameRun::Read("OfflineCache.model.bak"), Optional(Not(IsEmpty())));

    const std::optional<std::string> etag = GameRun::StoredTag();
    GameRun::Earn(1);
    Sync(4);
    EXPECT_EQ(BackendEarned(), 505);
    EXPECT_EQ(LastRequest().Header("ETag"), etag);
    EXPECT_EQ(LastRequest().Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_THAT(LastRequest().body, MatchesRegex("([A-Za-z0-9+/=]+\n){2}"));
    EXPECT_EQ(MetaJson::ReadModel(*GameRun::Read("OnlineCache.model")), backend.GetAccount().model);
    EXPECT_EQ(GameRun::Read("OnlineCache.list"), "");

    backend.SetTamper(Header("ETag", std::nullopt));
    Sync(16);
    Sync(64);
    EXPECT_EQ(LastRequest().Header("ETag"), std::nullopt);

    run->engine->Await(RemoteUser::SignOut_Firebase());
    EXPECT_EQ(run->log.Entries().back().message, "Success SignOut_Firebase!");
    EXPECT_EQ(RemoteUser::CurrentToken(), backend.Tokens().back());
    EXPECT_THAT(run->log.Errors(), IsEmpty());
    ExpectNoSecretInLogsOrFiles();
}

TEST_F(OnlineTest, AfterAnyFailureTheGameGoesOnOfflineWithItsProgressAndSyncsItLater) {
    SampleRules unknownSpell;
    unknownSpell.spells.progressLine.progressValueConfigs[0].gameConfigId = 999;
    SampleRules negativePenalty;
    negativePenalty.levels.loseLevelPenalty = -5;
    const std::string model = *GameRun::Read("OfflineCache.model");
    const std::string iv = backend.EventsKey().Iv;
    const auto tamper = [this](TestBackend::Tamper change) { return [=, this] { backend.SetTamper(change); }; };
    const struct {
        const char* name;
        std::function<void()> arrange;
        /// Part of the line that says what went wrong.
        std::string logged;
        bool isSignInOnly = false;
        /// It fails only once the backend's model is stored, which a sign-in does not undo.
        bool isAfterTheModel = false;
    } failures[] = {
        {"no host", [] { BackendSettings::Current().hostPath.clear(); }, "No backend host"},
        {"refused connection", [] { BackendSettings::Current().hostPath = "https://127.0.0.1:1"; }, "connect"},
        {"untrusted certificate", [] { Engine::HttpClient::TrustOnly(TestBackend().Server().Certificate()); },
         "certificate"},
        {"no answer",
         [&] {
             BackendSettings::Current().timeoutSeconds = 0.5f;
             backend.SetTamper([](Reply& reply) { reply.delay = 600s; });
         },
         "timed out"},
        {"401", tamper([](Reply& reply) { reply = {.status = 401, .body = "Bad token: guest-token"}; }),
         "Unauthorized"},
        {"500", tamper([](Reply& reply) { reply.status = 500; }), "InternalServerError"},
        {"500 with a long page",
         tamper([](Reply& reply) { reply = {.status = 500, .body = std::string(1 << 20, 'x')}; }),
         "InternalServerError"},
        {"dropped connection", tamper([](Reply& reply) { reply.dropConnection = true; }), "partial"},
        {"60 MB body", tamper(Content({.modelJson = model + std::string(60 << 20, ' ')})), "body is too large"},
        {"500 KB header", tamper(Header("X-Filler", std::string(500 << 10, 'x'))), "headers are too large"},
        {"no JSON", tamper(Body("<html>")), "response body"},
        {"cut body", tamper([](Reply& reply) { reply.body.resize(reply.body.size() / 2); }), "response body"},
        {"torn model", tamper(Content({.modelJson = model.substr(0, 50)})), "response body"},
        {"a report in the body that is not a string", tamper(Body(R"({"appliedJson":{"lines":0}})")),
         "members are each a string that holds JSON. $.appliedJson"},
        {"unknown id in the rules", tamper(Content({.modelJson = model, .configJson = RulesText(unknownSpell)})),
         "unknown spell"},
        {"rules that break their own", tamper(Content({.modelJson = model, .configJson = RulesText(negativePenalty)})),
         "loseLevelPenalty"},
        {"no date", tamper(Header("Date", std::nullopt)), "\"Date\"", true},
        {"plain date", tamper(Header("Date", "Tue, 06 May 2031 07:08:09 GMT")), "\"Date\"", true},
        {"date without its quotes", tamper(Header("Date", "2031-05-06T07:08:09Z")), "\"Date\"", true},
        {"huge date", tamper(Header("Date", '"' + std::string(60'000, '2') + '"')), "\"Date\"", true},
        {"the end of time", tamper(Header("Date", "\"9999-12-31T23:59:59Z\"")), "\"Date\"", true},
        {"no token", tamper(Header("Authorization", std::nullopt)), "\"Authorization\"", true},
        {"control byte in the token", tamper(Header("Authorization", "a\tb")), "bearer token", true},
        {"huge token", tamper(Header("Authorization", std::string(60'000, 't'))), "bearer token", true},
        {"no cipher", tamper(Header("GameEventsAes", std::nullopt)), "\"GameEventsAes\"", false, true},
        {"torn cipher", tamper(Header("GameEventsAes", "{\"Key\":\"" + backend.EventsKey().Key)), "encrypting", false,
         true},
        {"short key", tamper(Header("GameEventsAes", R"({"Key":"AAAA","Iv":")" + iv + "\"}")), "encrypting", false,
         true},
        {"huge cipher",
         tamper(Header("GameEventsAes", R"({"Key":")" + std::string(60'000, 'A') + R"(","Iv":")" + iv + "\"}")),
         "encrypting", false, true},
    };
    for (const auto& failure : failures) {
        for (const bool atSignIn : {true, false}) {
            if (failure.isSignInOnly && !atSignIn) continue;
            SCOPED_TRACE(failure.name + std::string(atSignIn ? ", signing in" : ", syncing"));
            StartAnew();
            if (!atSignIn) run->SignIn();
            GameRun::Earn(5);
            run->Settle();

            // Each failure but the silence is told at once, not by waiting out the request: the bound lies far below
            // the timeout, and far above what an emulated or a busy machine takes to be told no.
            BackendSettings::Current().timeoutSeconds = 600;
            const auto start = std::chrono::steady_clock::now();
            failure.arrange();
            if (atSignIn) {
                EXPECT_FALSE(run->SignIn().connectionSuccess);
            } else {
                Sync(16);
            }
            EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
            EXPECT_FALSE(run->handler->IsOnline());
            EXPECT_TRUE(GameRun::Earn(64));
            run->Settle();
            EXPECT_EQ(GameRun::Read("ConfigCache.model"), std::nullopt);
            EXPECT_THAT(run->log.Entries(), Contains(Field(&LogEntry::message, HasSubstr(failure.logged))));
            EXPECT_THAT(run->log.Entries(), Each(Field(&LogEntry::message, SizeIs(Lt(2000u)))));
            ExpectNoSecretInLogsOrFiles();

            Restart();
            const int played = atSignIn ? 69 : 85;
            EXPECT_EQ(GameRun::Earned(), played);
            run->SignIn();
            EXPECT_TRUE(run->handler->IsOnline()) << "a later good answer syncs again";
            // A device that has never synced takes the backend's progress; one that has keeps what it played since,
            // and so does one whose failed sign-in stored the backend's model, with what the run played before.
            const int kept = !atSignIn || failure.isAfterTheModel ? played : 0;
            EXPECT_EQ(GameRun::Earned(), kept);
            Sync(100);
            EXPECT_EQ(BackendEarned(), GameRun::Earned());
            EXPECT_EQ(BackendEarned(), kept + 100);
        }
    }
}

/// A synced device has played offline: 4 coins in a batch that an offline commit took into its model, and 16 whose
/// line is in both lists. Then something that no save can be takes the place of one of its files. It plays on, and its
/// sign-in goes through with all of its progress.
TEST_F(OnlineTest, WhatStandsInThePlaceOfASaveIsSetAsideAndCostsNoPlay) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        std::function<void(const Path&)> make;
        fs::file_type kept;
        /// A file written in place may well be a link to one, which a replacement must never be: it would write where
        /// the link leads, and put the link in the file's place.
        bool isInReplacementsOnly = false;
    } obstacles[] = {
        {"a folder", [](const Path& path) { fs::create_directories(path / "in it"); }, fs::file_type::directory},
        {"a link that leads nowhere", [](const Path& path) { fs::create_symlink("nowhere", path); },
         fs::file_type::symlink},
        {"a link to a folder", [this](const Path& path) { fs::create_directory_symlink(folder->GetPath(), path); },
         fs::file_type::symlink},
        // A gibibyte, which takes no room on the disk, is over the bound of every file.
        {"a huge file",
         [](const Path& path) {
             File::WriteAllText(path, "");
             File::Truncate(path, int64_t{1} << 30);
         },
         fs::file_type::regular},
        {"a link to another file", [this](const Path& path) { fs::create_symlink(Elsewhere(), path); },
         fs::file_type::symlink, true},
    };
    const struct {
        const char* file;
        /// What the start plays with: what a lost offline model or list held is in no other file that it reads.
        int atStart = 21;
        /// Replaced whole, so a file of any length there is in nobody's way.
        bool isReplacement = false;
    } places[] = {
        {"OfflineCache.model", 17},
        {"OfflineCache.model.new"},
        {"OfflineCache.model.bak"},
        {"OfflineCache.model.tmp", 21, true},
        {"OfflineCache.list", 5},
        {"OfflineCache.list.new"},
        {"OfflineCache.list.waiting"},
        {"OfflineCache.list.carried"},
        {"OfflineCache.list.folded"},
        {"OfflineCache.list.folded.new"},
        {"OfflineCache.list.tmp", 21, true},
        {"OnlineCache.model"},
        {"OnlineCache.model.new"},
        {"OnlineCache.model.tmp", 21, true},
        {"OnlineCache.list"},
        {"OnlineCache.list.new"},
        {"OnlineCache.list.waiting"},
        {"OnlineCache.list.carried"},
        {"OnlineCache.list.carried.new"},
        {"OnlineCache.list.tmp", 21, true},
        {"OnlineCache.etag"},
        {"OnlineCache.etag.new"},
        {"OnlineCache.etag.emptied"},
        {"OnlineCache.etag.tmp", 21, true},
        {"ConfigCache.model"},
    };
    for (const auto& place : places) {
        for (const auto& obstacle : obstacles) {
            if (place.isReplacement && obstacle.kept == fs::file_type::regular) continue;
            if (obstacle.isInReplacementsOnly && !place.isReplacement) continue;
            SCOPED_TRACE(fmt::format("{} at {}", obstacle.name, place.file));
            StartAnew();
            run->SignIn();
            Sync(1);
            Restart();
            Sync(4);
            ASSERT_TRUE(GameRun::Earn(16));
            run->Settle();
            run.reset();
            const Path path = folder->GetPath() / "cache" / place.file;
            fs::remove(path);
            File::WriteAllText(Elsewhere(), "not the game's");
            obstacle.make(path);

            try {
                Restart();
                EXPECT_EQ(GameRun::Earned(), place.atStart);
                GameRun::Earn(64);
                run->Settle();
                EXPECT_TRUE(run->SignIn().connectionSuccess);
                EXPECT_TRUE(run->handler->IsOnline());
                EXPECT_EQ(GameRun::Earned(), 85);
                Sync(256);
                EXPECT_EQ(GameRun::Earned(), 341);
                EXPECT_EQ(BackendEarned(), 341);
                const Path named = Engine::Application::DataFolder() / "cache" / place.file;
                EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("[ " + named.string() + " ] is no file")));
                EXPECT_THAT(run->log.Errors(), Not(Contains(HasSubstr("Could not"))));
                EXPECT_EQ(fs::symlink_status(Path(path) += ".bad").type(), obstacle.kept);
                EXPECT_EQ(File::ReadAllText(Elsewhere()), "not the game's");

                Restart();
                EXPECT_EQ(GameRun::Earned(), 341);
                EXPECT_THAT(run->log.Errors(), IsEmpty());
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what() << PrintToString(run->log.Errors());
            }
        }
    }
}

TEST_F(OnlineTest, AVersionTagThatCannotBeSentBackIsDropped) {
    for (const std::string& etag : {std::string(60'000, 'e'), std::string("v1\x01")}) {
        StartAnew();
        backend.SetTamper(Header("ETag", etag));
        run->SignIn();
        EXPECT_TRUE(run->handler->IsOnline());
        EXPECT_EQ(GameRun::StoredTag(), "");

        backend.SetTamper({});
        GiveOnAnotherDevice(1000);
        Sync(1);
        EXPECT_TRUE(run->handler->IsOnline());
        EXPECT_EQ(LastRequest().Header("ETag"), std::nullopt);
        EXPECT_EQ(GameRun::Earned(), 1001) << "without a tag the backend sends its whole model";
    }
}

// Every batch numbers its lines from 0, so a batch of the same events under the same key begins byte for byte as the
// last one did. The number of the list tells the backend whether such a batch is new or sent again; to a backend of an
// earlier version, which ignores it, only a new tag that the device can send back shows that its answer came.
TEST_F(OnlineTest, EverySyncCountsWhateverVersionTagsTheBackendAnswersWith) {
    using enum TestBackend::Tags;
    const struct {
        const char* name;
        TestBackend::Tags tags;
        bool isDropped = false;
    } cases[] = {
        {"a new one each time", Versioned},
        {"none", Absent},
        {"too long", TooLong, true},
        {"with a control byte", WithControlByte, true},
        {"one that never changes", Unchanging},
    };
    for (const auto& c : cases) {
        for (const bool isIgnoringNames : {false, true}) {
            SCOPED_TRACE(c.name + std::string(isIgnoringNames ? ", by a backend that ignores the lists' names" : ""));
            StartAnew();
            backend.IgnoreListNames(isIgnoringNames);
            backend.AnswerWithTags(Versioned);
            run->SignIn();
            backend.AnswerWithTags(c.tags);
            for (int sync = 1; sync <= 4; ++sync) Sync(5);
            EXPECT_EQ(BackendEarned(), 20);
            EXPECT_EQ(GameRun::Earned(), 20);

            std::optional<std::string> firstBatch;
            for (int batch = 1; batch <= 4; ++batch) {
                for (int shard = 1; shard <= LocalGameHandler::MAX_EVENTS_STORED; ++shard)
                    ASSERT_TRUE(GameRun::Earn(1));
                run->engine->Run(LocalGameHandler::SEND_EVENTS_STRICT_INTERVAL + 0.1f);
                run->Settle();
                if (!firstBatch) firstBatch = LastRequest().body;
                ASSERT_EQ(LastRequest().body, firstBatch) << "batch " << batch;
            }
            EXPECT_TRUE(run->handler->IsOnline());
            EXPECT_EQ(BackendEarned(), 20 + 256);
            EXPECT_EQ(GameRun::Earned(), 20 + 256);
            EXPECT_EQ(std::ranges::count(*firstBatch, '\n'), LocalGameHandler::MAX_EVENTS_STORED);
            const Matcher<std::string> dropped = HasSubstr("version tag is too long or holds a control character");
            EXPECT_THAT(run->log.Messages(LogLevel::Warning),
                        c.isDropped ? Matcher<std::vector<std::string>>(Contains(dropped)) : Each(Not(dropped)));

            // Once the answers bring new tags again, a list whose answer is lost is taken for what it is when it comes
            // again, under the tag that the device holds, which may be none.
            backend.AnswerWithTags(Versioned);
            backend.SetTamper([](Reply& reply) { reply.status = 500; });
            Sync(1000);
            ASSERT_FALSE(run->handler->IsOnline());
            backend.SetTamper({});
            run->SignIn();
            EXPECT_EQ(BackendEarned(), 1276);
            EXPECT_EQ(GameRun::Earned(), 1276);
        }
    }
}

TEST_F(OnlineTest, AModelStagedWithoutItsVersionTagIsFinishedUnderTheStoredTag) {
    run->SignIn();
    Sync(1);
    const std::optional<std::string> etag = GameRun::StoredTag();
    ASSERT_THAT(etag, Optional(Not(IsEmpty())));
    // As an earlier version left a sync that was killed after staging the model, which staged it alone.
    folder->Write("cache/OnlineCache.model.new", *GameRun::Read("OnlineCache.model"));
    Restart();
    EXPECT_EQ(GameRun::Read("OnlineCache.model.new"), std::nullopt);
    EXPECT_EQ(GameRun::StoredTag(), etag);
    EXPECT_EQ(GameRun::Earned(), 1);

    run->SignIn();
    EXPECT_EQ(LastRequest().Header("ETag"), etag);
    Sync(4);
    EXPECT_EQ(BackendEarned(), 5);
    EXPECT_EQ(GameRun::Earned(), 5);
}

TEST_F(OnlineTest, AModelFromTheBackendIsFittedToTheRules) {
    for (const bool atSignIn : {true, false}) {
        SCOPED_TRACE(atSignIn ? "signing in" : "syncing");
        StartAnew();
        if (!atSignIn) run->SignIn();
        backend.ChangeModel([](GameModel& model) {
            model.LocationLevelsGameModel.SelectedLevelIndex = 1000;
            model.InventoryGameModel.Resources->Values[0].Count = -100;
        });
        if (atSignIn) {
            run->SignIn();
        } else {
            Sync(1);
        }
        EXPECT_TRUE(run->handler->IsOnline());
        const GameModel& model = GameModelHandler::RequireGameModel();
        EXPECT_EQ(model.LocationLevelsGameModel.SelectedLevelIndex, 0);
        EXPECT_GE(model.InventoryGameModel.ReadResource(SampleRules::COINS).Count, 0);
        EXPECT_THAT(run->log.Messages(LogLevel::Warning), Contains(HasSubstr("SelectedLevelIndex")));
    }
}

TEST_F(OnlineTest, WhatARunPlayedOfflineIsUploadedOnceByItsNextSignIn) {
    GiveOnAnotherDevice(1000);
    GameModelHandler::SendEvent(PlaySelectedLevelEvent(EventPriority::Passive));
    Sync(1);
    run->SignIn();
    EXPECT_EQ(GameRun::Earned(), 1001);
    EXPECT_TRUE(GameModelHandler::SendEvent(
        ChangeActiveLevelStatusEvent(ActiveLevelStatus::PlayerVictory, EventPriority::Passive)));

    backend.SetTamper([](Reply& reply) { reply.status = 500; });
    Sync(4);
    Sync(16);
    backend.SetTamper({});
    run->SignIn();
    Sync(64);

    EXPECT_EQ(BackendEarned(), 1085);
    EXPECT_EQ(backend.GetAccount().model, GameModelHandler::RequireGameModel());
    EXPECT_EQ(backend.GetAccount().model->LocationLevelsGameModel.ActiveLevel->Status,
              ActiveLevelStatus::PlayerVictory);
}

TEST_F(OnlineTest, WhatLaterRunsPlayOfflineReachesTheBackendOnceAtTheNextSignIn) {
    run->SignIn();
    Sync(1);
    Restart();
    GameRun::Earn(2);
    Sync(4);
    Restart();
    GameRun::Earn(8);
    run->Settle();
    Restart();
    EXPECT_EQ(GameRun::Earned(), 15);
    run->SignIn();
    EXPECT_EQ(GameRun::Earned(), 15);
    Sync(16);
    EXPECT_EQ(BackendEarned(), 31);
    EXPECT_EQ(GameRun::Earned(), 31);
}

TEST_F(OnlineTest, ALineThatACrashCutShortIsNeverSent) {
    run->SignIn();
    Sync(1);
    Restart();
    GameRun::Earn(2);
    run->Settle();
    const std::string listed = *GameRun::Read("OnlineCache.list");
    // As a kill while a line was appended leaves it: every plain line begins with these bytes.
    folder->Write("cache/OnlineCache.list", listed + listed.substr(0, 40));
    Restart();

    // The backend takes the list, and its answer is lost.
    backend.SetTamper([](Reply& reply) { reply.status = 500; });
    run->SignIn();
    EXPECT_EQ(LastRequest().body, listed);
    EXPECT_EQ(BackendEarned(), 3);

    backend.SetTamper({});
    GameRun::Earn(4);
    run->Settle();
    run->SignIn();
    EXPECT_EQ(BackendEarned(), 7);
    EXPECT_EQ(GameRun::Earned(), 7);
}

TEST_F(OnlineTest, ASignInAnsweredWithoutAModelKeepsWhatItSent) {
    backend.AnswerSignInsAsSyncs(true);
    const struct {
        const char* name;
        bool isLaterRun;
        /// The key of the encrypted line is then known only from the answer.
        bool restarts;
    } cases[] = {
        {"played in a later run", true, false},
        {"played after a sync that did not reach the backend", false, false},
        {"played after a sync that did not reach the backend, and restarted", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAnew();
        run->SignIn();
        Sync(1);
        if (c.isLaterRun) {
            Restart();
            GameRun::Earn(2);
            run->Settle();
            Restart();
        } else {
            // Its line goes out encrypted.
            BackendSettings::Current().hostPath = "https://127.0.0.1:1";
            Sync(2);
            ASSERT_FALSE(run->handler->IsOnline());
            BackendSettings::Current().hostPath = backend.Server().Url();
            if (c.restarts) Restart();
        }

        run->SignIn();
        EXPECT_TRUE(run->handler->IsOnline());
        EXPECT_EQ(BackendEarned(), 3);
        EXPECT_EQ(GameRun::Earned(), 3);
        Restart();
        EXPECT_EQ(GameRun::Earned(), 3);
        run->SignIn();
        Sync(4);
        EXPECT_EQ(BackendEarned(), 7);
        EXPECT_EQ(GameRun::Earned(), 7);
    }
}

// After a restart the device no longer knows the key of the lines that it sent before. A sign-in answered without a
// model and without a key to read them must not take the model of the last sync for the backend's: the backend applied
// those lines. A line that nobody can read must not keep the device from syncing either.
TEST_F(OnlineTest, ASignInAnsweredWithoutAModelOrAKeyAfterARestartDropsNoLineThatTheBackendApplied) {
    backend.AnswerSignInsAsSyncs(true);
    for (const bool appendsGarbage : {false, true}) {
        SCOPED_TRACE(appendsGarbage ? "with a line that nobody can read" : "");
        StartAnew();
        run->SignIn();
        Sync(1);
        // Its line goes out encrypted, and the backend applies it, but the answer is lost.
        backend.SetTamper([](Reply& reply) { reply.status = 500; });
        Sync(2);
        ASSERT_FALSE(run->handler->IsOnline());
        ASSERT_EQ(BackendEarned(), 3);
        Restart();
        if (appendsGarbage) {
            const Path list = folder->GetPath() / "cache" / "OnlineCache.list";
            File::WriteAllText(list, File::ReadAllText(list) + "bm90IGEgbGluZQ==\n");
        }

        backend.SetTamper([](Reply& reply) {
            Body("")(reply);
            Header("GameEventsAes", std::nullopt)(reply);
        });
        run->SignIn();
        EXPECT_FALSE(run->handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), 3);
        Restart();
        EXPECT_EQ(GameRun::Earned(), 3);

        run->SignIn();
        EXPECT_TRUE(run->handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), 3);
        EXPECT_EQ(BackendEarned(), 3);
        ExpectBothEarnedAfterSync(4, 7);
    }
}

// Once a device has synced, each line goes to both lists: the online one for the backend, the offline one for the
// device's own start. A line of the online list that is damaged, which the backend cannot read and skips, is one that
// the device still has: it goes with the backend's model, and the damaged line is named.
TEST_F(OnlineTest, ALineDamagedInTheListForTheBackendIsSentAgainFromTheDevicesOwn) {
    const struct {
        const char* name;
        /// Played after a sync that failed in the same run, its line is encrypted; after a restart, it is plain.
        bool isEncrypted;
        /// Flushed, the event is in the device's model and in none of its lists.
        bool isFlushed;
        /// Else one bit of it flips.
        bool isGarbage;
    } cases[] = {
        {"a bit of a plain line", false, false, false},
        {"a bit of an encrypted line", true, false, false},
        {"a plain line that is garbage", false, false, true},
        {"a bit of an encrypted line whose event is flushed", true, true, false},
        {"a bit of a plain line whose event is flushed", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAnew();
        run->SignIn();
        Sync(1);
        if (c.isEncrypted) {
            backend.SetTamper([](Reply& reply) { reply.status = 500; });
            Sync(2);
            ASSERT_FALSE(run->handler->IsOnline());
            backend.SetTamper({});
        } else {
            Restart();
            GameRun::Earn(2);
            run->Settle();
        }
        // Damages the line that the play adds to the online list.
        const auto damageWhatFollows = [&](const std::string& sent) {
            std::string damaged = *GameRun::Read("OnlineCache.list");
            ASSERT_GT(damaged.size(), sent.size() + 20);
            if (c.isGarbage) {
                damaged.replace(sent.size(), damaged.size() - sent.size() - 1, "not a line");
            } else {
                damaged[sent.size() + 10] ^= 0x10;
            }
            folder->Write("cache/OnlineCache.list", damaged);
        };
        const std::string sent = *GameRun::Read("OnlineCache.list");
        ASSERT_TRUE(c.isFlushed ? GameRun::EarnUrgently(4) : GameRun::Earn(4));
        run->Settle();
        damageWhatFollows(sent);

        Restart();
        EXPECT_EQ(GameRun::Earned(), 7);
        // Only garbage can be told before the backend's key reads the lines.
        if (c.isGarbage) EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("skip line 2 of")));
        run->SignIn();
        EXPECT_TRUE(run->handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), 7);
        EXPECT_THAT(run->log.Errors(), Contains(AllOf(HasSubstr("Line 2 of"), HasSubstr("OnlineCache.list"))));
        ExpectBothEarnedAfterSync(8, 15);

        // The backend's model holds those events now, so the offline save no longer has their lines to carry.
        Restart();
        ASSERT_TRUE(GameRun::Earn(16));
        run->Settle();
        damageWhatFollows("");
        Restart();
        run->SignIn();
        EXPECT_EQ(GameRun::Earned(), 31);
        ExpectBothEarnedAfterSync(32, 63);
    }
}

// A line that the disk did not take into the online list, the running game carries itself; where it is also in the
// offline save beside a damaged one, it goes with the backend's model once.
TEST_F(OnlineTest, ALineThatTheRunningGameCarriesGoesOnceBesideTheCopyOfADamagedOne) {
    run->SignIn();
    Sync(1);
    Restart();
    ASSERT_TRUE(GameRun::Earn(2));
    run->Settle();
    std::string damaged = *GameRun::Read("OnlineCache.list");
    damaged[10] ^= 0x10;
    folder->Write("cache/OnlineCache.list", damaged);
    // Appends to the online list fail, and so its line stays with the running game.
    File::SetInterceptor([](FileOperation operation, const Path& path) {
        if (operation == FileOperation::Write && path.filename() == "OnlineCache.list") {
            throw IOException("The disk refused.");
        }
    });
    ASSERT_TRUE(GameRun::Earn(4));
    run->Settle();
    ASSERT_EQ(GameRun::Read("OnlineCache.list"), damaged);

    run->SignIn();
    File::SetInterceptor({});
    EXPECT_TRUE(run->handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), 7);
    // Quitting writes at once what the refusals held back.
    Restart();
    EXPECT_EQ(GameRun::Earned(), 7);
    run->SignIn();
    EXPECT_EQ(GameRun::Earned(), 7);
    EXPECT_EQ(BackendEarned(), 7);
    ExpectBothEarnedAfterSync(8, 15);
}

// The same event played first in two runs has the same line, and each copy counts: one that the backend reads stands
// for one of the device's, never for both.
TEST_F(OnlineTest, LikeLinesCountEachWhereSomeOfTheirCopiesForTheBackendAreDamaged) {
    const struct {
        const char* name;
        std::vector<int> damaged;
    } cases[] = {{"the first copy damaged", {0}}, {"the second copy damaged", {1}}, {"both copies damaged", {0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAnew();
        run->SignIn();
        Sync(1);
        for (int play = 0; play < 2; ++play) {
            Restart();
            ASSERT_TRUE(GameRun::Earn(4));
            run->Settle();
        }
        std::vector<std::string> lines;
        for (const auto& line : std::views::split(*GameRun::Read("OnlineCache.list"), '\n')) {
            if (!line.empty()) lines.emplace_back(line.begin(), line.end());
        }
        ASSERT_EQ(lines.size(), 2u);
        ASSERT_EQ(lines[0], lines[1]);
        for (const int index : c.damaged) lines[index][10] ^= 0x10;
        folder->Write("cache/OnlineCache.list", lines[0] + '\n' + lines[1] + '\n');

        Restart();
        EXPECT_EQ(GameRun::Earned(), 9);
        run->SignIn();
        EXPECT_TRUE(run->handler->IsOnline());
        EXPECT_EQ(GameRun::Earned(), 9);
        for (const int index : c.damaged) {
            EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("Line " + std::to_string(index + 1) + " of")));
        }
        // The sync that sends them loses its answer, and the sign-in after a restart sends them again under the same
        // tag: the backend takes them for a resend.
        backend.SetTamper([](Reply& reply) { reply.status = 500; });
        Sync(16);
        ASSERT_FALSE(run->handler->IsOnline());
        EXPECT_EQ(BackendEarned(), 25);
        Restart();
        run->SignIn();
        EXPECT_EQ(GameRun::Earned(), 25);
        EXPECT_EQ(BackendEarned(), 25);
        ExpectBothEarnedAfterSync(32, 57);
    }
}

TEST_F(OnlineTest, ASignInAnsweredWithoutAModelAppliesWhatItSentByTheRulesInForce) {
    // Rules that bring a resource, which a sync takes without a model: the model of that sync predates them.
    constexpr ResourceId GEMS{2, 9};
    SampleRules rules;
    rules.inventory.resources.push_back({.gameConfigId = GEMS.gameConfigId});
    const auto gems = [&](const GameModel& model) { return model.InventoryGameModel.ReadResource(GEMS).Count; };
    const auto restart = [&] {
        run.reset();
        backend.SetTamper({});
        run.emplace(folder->GetPath(), &backend);
        CurrencyConfig& gem = run->settings.currencies.emplace_back();
        gem.id = GEMS.gameConfigId;
        run->settings.resources.resourceList.idToConfig.TryAdd(gem.id, &gem);
        run->Start();
    };
    restart();
    backend.AnswerSignInsAsSyncs(true);
    run->SignIn();
    backend.SetTamper(Content({.configJson = RulesText(rules)}));
    Sync(1);
    restart();
    ASSERT_TRUE(GameModelHandler::SendEvent(ChangeResourceEvent(GEMS, 5, EventPriority::Passive)));
    run->Settle();
    restart();

    run->SignIn();
    EXPECT_EQ(gems(*backend.GetAccount().model), 5);
    EXPECT_EQ(gems(GameModelHandler::RequireGameModel()), 5);
    restart();
    EXPECT_EQ(gems(GameModelHandler::RequireGameModel()), 5);
    EXPECT_THAT(run->log.Errors(), IsEmpty());
}

// A sent line whose reward the rules do not allow, here one that takes coins, counts for the backend no more than for
// the holder that would never have sent it: a sign-in answered without a model keeps the others, and not that one.
TEST_F(OnlineTest, ASignInAnsweredWithoutAModelSkipsASentLineThatBreaksTheRules) {
    backend.AnswerSignInsAsSyncs(true);
    run->SignIn();
    Sync(1);
    Restart();
    ASSERT_TRUE(GameRun::Earn(2));
    run->Settle();
    const Path list = folder->GetPath() / "cache" / "OnlineCache.list";
    const auto takes =
        ChangeResourcesEvent(SharedArray<ResourceChange>::Of({{SampleRules::COINS, -50}}), 1, EventPriority::Passive);
    File::AppendAllText(list, MetaJson::Write(takes) + '\n');

    run->SignIn();
    ASSERT_TRUE(run->handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), 3);
    EXPECT_EQ(BackendEarned(), 3);
    EXPECT_THAT(run->log.Errors(), ElementsAre(HasSubstr("Line 2 of the events sent is skipped.")));
    Restart();
    EXPECT_EQ(GameRun::Earned(), 3);
}

/// An event that changes nothing and tells each time that it is read, on the thread that reads it.
class WatchedEvent final : public ChangeEvent<WatchedEvent> {
public:
    static inline std::function<void()> onRead;

    [[nodiscard]] bool Try(const GameModel&) const override { return true; }
    static void Describe(TypeBuilder<WatchedEvent>& type) {
        ChangeEvent::Describe(type);
        type.Property("Watched", &WatchedEvent::Watched, &WatchedEvent::SetWatched);
    }

private:
    [[nodiscard]] bool Watched() const { return true; }
    void SetWatched(bool) const {
        if (onRead) onRead();
    }
    void ApplyExecute(GameModel&) const override {}

    REFLECT(WatchedEvent, (IGameModelChangeEvent))
};

// Before any thread reads the types.
[[maybe_unused]] const bool IS_WATCHED_EVENT_REGISTERED = (TypeModule("Tests").Add<WatchedEvent>("Tests"), true);

// After long offline play a sign-in sends thousands of lines, whose reading and applying would hold a frame for tens of
// milliseconds: so they run while the frames go on. A line of a day's opening made without a time goes by the clock as
// it is applied, and a watched line tells when it is read. Once the backend has answered, the clock and the reading
// hold every thread but the main one until the main thread has stepped three more frames.
TEST_F(OnlineTest, ASignInReadsAndAppliesTheLinesThatItSentWhileTheFramesGoOn) {
    backend.AnswerSignInsAsSyncs(true);
    run->SignIn();
    Sync(1);
    Restart();
    ASSERT_TRUE(GameModelHandler::SendEvent(LogInEvent()));
    ASSERT_TRUE(GameRun::Earn(2));
    run->Settle();
    File::AppendAllText(folder->GetPath() / "cache" / "OnlineCache.list", MetaJson::Write(WatchedEvent()) + '\n');

    constexpr int HELD_FRAMES = 3;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> isAnswered = false;
    std::atomic<int> frames = 0;
    std::atomic<int> clockReadsOffTheMainThread = 0;
    std::atomic<int> heldClockReads = 0;
    std::atomic<int> linesReadOnTheMainThread = 0;
    std::atomic<int> heldLineReads = 0;
    const auto isHeldOffTheMainThread = [&] {
        if (std::this_thread::get_id() == mainThread) return false;
        const int first = frames;
        for (const auto end = std::chrono::steady_clock::now() + PATIENCE; std::chrono::steady_clock::now() < end;) {
            if (frames >= first + HELD_FRAMES) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    };
    backend.SetTamper([&isAnswered](Reply&) { isAnswered = true; });
    DateTime::SetClock([&, now = DateTime::UtcNow()] {
        if (std::this_thread::get_id() == mainThread || !isAnswered) return now;
        ++clockReadsOffTheMainThread;
        if (isHeldOffTheMainThread()) ++heldClockReads;
        return now;
    });
    WatchedEvent::onRead = [&] {
        if (!isAnswered) return;
        if (std::this_thread::get_id() == mainThread) ++linesReadOnTheMainThread;
        if (isHeldOffTheMainThread()) ++heldLineReads;
    };
    AuthManager::InitializeAuthenticationAndAnonSignIn();
    for (const auto end = std::chrono::steady_clock::now() + PATIENCE;
         !run->handler->IsOnline() && std::chrono::steady_clock::now() < end; ++frames) {
        Engine::FrameLoop::Step(EngineHarness::FRAME);
        std::this_thread::sleep_for(1ms);
    }
    run->Settle();
    DateTime::SetClock({});
    WatchedEvent::onRead = {};

    EXPECT_GT(clockReadsOffTheMainThread, 0);
    EXPECT_EQ(heldClockReads, clockReadsOffTheMainThread);
    EXPECT_EQ(linesReadOnTheMainThread, 0);
    EXPECT_EQ(heldLineReads, 1);
    ASSERT_TRUE(run->handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), 3);
    EXPECT_EQ(BackendEarned(), 3);
    EXPECT_THAT(run->log.Errors(), IsEmpty());
}

TEST_F(OnlineTest, AFirstSignInThatFailsOnceTheBackendsModelIsStoredKeepsWhatTheRunPlays) {
    constexpr int BACKEND = 1000;
    const struct {
        const char* name;
        TestBackend::Tamper tamper;
    } failures[] = {
        {"the sign-in brings no cipher", Header("GameEventsAes", std::nullopt)},
        {"the sign-in brings no model, and the sync that asks for one no cipher",
         [answers = 0](Reply& reply) mutable {
             if (answers++ == 0) {
                 Content({.modelJson = "null"})(reply);
             } else {
                 Header("GameEventsAes", std::nullopt)(reply);
             }
         }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        StartAnew();
        GiveOnAnotherDevice(BACKEND);
        ASSERT_TRUE(GameRun::EarnUrgently(1));
        run->Settle();
        ASSERT_TRUE(GameRun::Earn(2));
        run->Settle();

        backend.SetTamper(failure.tamper);
        run->SignIn();
        ASSERT_FALSE(run->handler->IsOnline());
        ASSERT_THAT(GameRun::Read("OnlineCache.model"), Optional(Not(IsEmpty()))) << "the backend's model is stored";
        EXPECT_EQ(GameRun::Earned(), 3);
        ASSERT_TRUE(GameRun::Earn(4));
        run->Settle();

        Restart();
        EXPECT_EQ(GameRun::Earned(), 7);
        run->SignIn();
        EXPECT_EQ(BackendEarned(), BACKEND + 7);
        EXPECT_EQ(GameRun::Earned(), BACKEND + 7);
        Sync(8);
        EXPECT_EQ(BackendEarned(), BACKEND + 15);
        EXPECT_EQ(GameRun::Earned(), BACKEND + 15);
    }
}

TEST_F(OnlineTest, EventsSentInEveryFrameOfASignInAndOfSyncsAllCountOnce) {
    GiveOnAnotherDevice(1000);
    AuthManager::InitializeAuthenticationAndAnonSignIn();
    for (int frame = 1; frame <= 60; ++frame) {
        if (frame == 30) GiveOnAnotherDevice(1000);
        GameRun::EarnUrgently(1);
        run->engine->Step();
        EXPECT_EQ(GameRun::Earned() % 1000, frame) << "nothing may seem undone, not even for a frame";
    }
    run->Settle();
    EXPECT_EQ(BackendEarned(), 2060);
    Restart();
    EXPECT_EQ(GameRun::Earned(), 2060);
}

TEST_F(OnlineTest, AnEventThatWaitedForASignInIsListedOnce) {
    GiveOnAnotherDevice(1000);
    AuthManager::InitializeAuthenticationAndAnonSignIn();
    GameRun::Earn(1);
    run->Settle();
    ASSERT_TRUE(run->handler->IsOnline());

    Restart();
    EXPECT_EQ(GameRun::Earned(), 1001);
}

TEST_F(OnlineTest, NeitherAFrameNorQuittingWaitsForTheNetworkNorLosesWhatCameMeanwhile) {
    for (const bool atSignIn : {true, false}) {
        SCOPED_TRACE(atSignIn ? "signing in" : "syncing");
        StartAnew();
        if (!atSignIn) run->SignIn();
        BackendSettings::Current().timeoutSeconds = 600;
        backend.SetTamper([](Reply& reply) { reply.delay = 600s; });
        const auto start = std::chrono::steady_clock::now();

        GameRun::EarnUrgently(1);
        run->engine->Step();
        if (atSignIn) AuthManager::InitializeAuthenticationAndAnonSignIn();
        StepUntilRequestArrives();
        ASSERT_TRUE(GameRun::Earn(4));
        for (int frame = 0; frame < 100; ++frame) Engine::FrameLoop::Step(EngineHarness::FRAME);
        Restart();

        EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
        EXPECT_EQ(GameRun::Earned(), 5);

        // The backend gets the second line at the next sign-in. Syncing, it has the first, though its answer never
        // came; signing in, the first was played offline before, which no later run uploads.
        run->SignIn();
        EXPECT_EQ(BackendEarned(), atSignIn ? 4 : 5);
        EXPECT_EQ(GameRun::Earned(), atSignIn ? 4 : 5);
    }
}

TEST_F(OnlineTest, RulesFromASyncRefitTheModelAtOnceButThoseOfASignInWaitForTheNextStart) {
    SampleRules rules;
    rules.characters.selectionConfig.selectionIndexes.push_back(NO_INDEX);
    const auto slots = [] { return GameModelHandler::RequireGameModel().CharactersGameModel.Slots().size(); };

    run->SignIn();
    backend.SetTamper(Content({.configJson = RulesText(rules)}));
    Sync(1);
    EXPECT_EQ(slots(), 4u);
    EXPECT_EQ(GameRun::Earned(), 1);

    StartAnew();
    backend.SetTamper(Content({.modelJson = GameRun::Read("OfflineCache.model"), .configJson = RulesText(rules)}));
    run->SignIn();
    EXPECT_EQ(slots(), 3u);
    Restart();
    EXPECT_EQ(slots(), 4u);
}

TEST_F(OnlineTest, ASignInWithoutAModelAsksForOneAndWithoutThatKeepsTheOfflineSave) {
    GiveOnAnotherDevice(1000);
    Sync(1);
    backend.SetTamper(Content({.modelJson = "null"}));
    run->SignIn();
    EXPECT_EQ(LastRequest().target, "/api/SyncModel");
    EXPECT_EQ(LastRequest().Header("ETag"), std::nullopt);
    EXPECT_FALSE(run->handler->IsOnline());
    EXPECT_EQ(GameRun::Read("OnlineCache.model"), std::nullopt);
    Sync(4);
    Restart();
    EXPECT_EQ(GameRun::Earned(), 5);

    backend.SetTamper([isFirst = true](Reply& reply) mutable {
        if (std::exchange(isFirst, false)) reply.body.clear();
    });
    run->SignIn();
    EXPECT_TRUE(run->handler->IsOnline());
    EXPECT_EQ(GameRun::Earned(), 1000) << "the backend's model wins over earlier runs";
}

TEST_F(OnlineTest, NoTokenOrStoredTagCanChangeTheRequest) {
    const std::string idToken = "a+/=&AnonId=x #%\r\n\xc3\xa9";
    run->device.auth->anonymousUser->idToken = TaskFromResult(idToken);
    backend.CheckIdTokensBy([=](const std::string& sent) { return sent == idToken; });
    folder->Write("cache/OnlineCache.etag", "v0\r\nX-Smuggled: yes");
    run->SignIn();

    EXPECT_THAT(LastRequest().target, HasSubstr("?FirebaseToken=a+/=%26AnonId=x%20%23%25%0D%0A%C3%A9&AnonId="));
    EXPECT_EQ(LastRequest().Header("ETag"), std::nullopt);
    EXPECT_TRUE(run->handler->IsOnline());
}

TEST_F(OnlineTest, AFailedSignInOrSyncLogsTheKindOfFailureWithItsMessage) {
    backend.SetTamper(Header("Date", std::nullopt));
    EXPECT_FALSE(run->SignIn().connectionSuccess);
    EXPECT_THAT(run->log.Messages(LogLevel::Warning), Contains(ContainsRegex(R"(^[A-Za-z:]+Exception: .*"Date")")));

    backend.SetTamper({});
    run->SignIn();
    backend.SetTamper(Header("GameEventsAes", std::nullopt));
    Sync(3);
    EXPECT_THAT(run->log.Errors(), ElementsAre(ContainsRegex(R"(^[A-Za-z:]+Exception: .*"GameEventsAes")")));
    ExpectNoSecretInLogsOrFiles();
}

}  // namespace
