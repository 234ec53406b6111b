#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <functional>
#include <list>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "corvantis/json/JsonExt.h"
#include "engine/platform/Application.h"
#include "game/meta/cache/ModelCommit.h"
#include "game/meta/json/MetaJson.h"
#include "game/meta/remote/BackendSettings.h"
#include "interop/events/InventoryEvents.h"
#include "interop/protocol/ResponseContent.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Text.h"
#include "runtime/crypto/Crypto.h"
#include "runtime/io/File.h"
#include "runtime/reflection/Json.h"
#include "support/core/BindMount.h"
#include "support/core/TempDirectory.h"
#include "support/saves/GameRun.h"
#include "support/saves/Kills.h"
#include "support/saves/PowerCuts.h"

using namespace Corvantis;
using namespace GameMeta;
using namespace Ostrevan;
using namespace testing;
using Reply = TestServer::Reply;

namespace {

/// Copies a data folder with its links as they stand.
constexpr auto AS_IT_IS = std::filesystem::copy_options::recursive | std::filesystem::copy_options::copy_symlinks;

TestBackend::Tamper LoseTheAnswer() {
    return [](Reply& reply) { reply.status = 500; };
}

TestBackend::Tamper LoseTheAnswerButARefusal() {
    return [](Reply& reply) {
        constexpr int CONFLICT = 409;
        if (reply.status != CONFLICT) reply.status = 500;
    };
}

TestBackend::Tamper Header(std::string name, std::optional<std::string> value) {
    return [=](Reply& reply) {
        std::erase_if(reply.headers, [&](const auto& header) { return header.name == name; });
        if (value) reply.headers.push_back({name, *value});
    };
}

/// Rewrites a member of what the answer says that the backend applied, or adds it.
TestBackend::Tamper Report(std::string member, Json value) {
    return [=](Reply& reply) {
        for (auto& [name, text] : reply.headers) {
            if (name != "GameEventsApplied") continue;
            Json report = Json::Parse(text);
            report.Set(member, value);
            text = report.ToString();
        }
    };
}

/// Copies to the body what the answer's header says that the backend applied, with a member rewritten where one is
/// given, and drops the header unless it is kept.
TestBackend::Tamper ReportInTheBody(bool isHeaderKept, std::optional<std::pair<std::string, Json>> rewritten = {}) {
    return [=](Reply& reply) {
        const auto header = std::ranges::find(reply.headers, "GameEventsApplied", &Engine::HttpHeader::name);
        if (header == reply.headers.end()) return;
        Json report = Json::Parse(header->value);
        if (rewritten) report.Set(rewritten->first, rewritten->second);
        auto content = JsonExt::FromJson<ResponseContent>(reply.body);
        content.appliedJson = report.ToString();
        reply.body = JsonExt::ToJson(content);
        if (!isHeaderKept) reply.headers.erase(header);
    };
}

/// The files that an answer may store, by their names: those of the online save and the rules. A sync that fails goes
/// on offline, and may commit the offline save.
std::map<std::string, std::string> ReadStoredAnswer(const Path& dataFolder) {
    std::map<std::string, std::string> saves;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder / "cache")) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("OnlineCache") || name.starts_with("ConfigCache"))
            saves[name] = File::ReadAllText(entry.path());
    }
    return saves;
}

/// The backends that keep what the device needs of their events keys: one that says what it applied may hand out a new
/// key in each answer, and one of an earlier version, which does not say, hands each device one key for good.
struct KeyedBackend {
    const char* name = "a backend that says what it applied, with one key";
    bool isOlder = false;
    bool isHandingOutNewKeys = false;
};
constexpr KeyedBackend KEYED_BACKENDS[] = {
    {"a backend that says what it applied, with a new key in each answer", false, true},
    {"an older backend, with one key", true, false},
};

/// How phone B comes to hold phone A's whole data folder, as a phone's backup restores an app's data onto a new phone.
enum class Copy {
    /// Restored onto a phone whose host gives an identifier of its own.
    Backup,
    /// A backup that an earlier version made, restored, and both phones updated.
    EarlierVersionsBackup,
    /// Restored onto a phone whose host, as phone A's, gives no identifier: both name their lists by the same device's
    /// part.
    BackupWithoutIdentifiers,
};

const char* NameOf(Copy copy) {
    switch (copy) {
        case Copy::Backup: return "a backup";
        case Copy::EarlierVersionsBackup: return "an earlier version's backup";
        case Copy::BackupWithoutIdentifiers: return "a backup, on hosts that give no identifier";
    }
    return "";
}

/// How a run ends before it is done.
enum class End { Kill, PowerCut, PowerCutKeepingHalfALine };
constexpr End ENDS[] = {End::Kill, End::PowerCut, End::PowerCutKeepingHalfALine};

const char* NameOf(End end) {
    switch (end) {
        case End::Kill: return "killed";
        case End::PowerCut: return "cut from its power";
        case End::PowerCutKeepingHalfALine: return "cut from its power, the disk keeping half a line";
    }
    return "";
}

/// One player's phones, of which one runs at a time, each with a data folder of its own, at the one path where every
/// phone keeps the game's, and an identifier of its own that its host gives.
struct ResendTest : Test {
    TestBackend backend;
    std::optional<TempDirectory> phoneA;
    std::optional<TempDirectory> phoneB;
    /// What the host of each phone gives as its identifier; none for a host that gives none.
    std::optional<std::string> machineA;
    std::optional<std::string> machineB;
    std::optional<GameRun> run;

    ResendTest() { StartAnew(); }

    /// A new player, with new phones, and a backend that names lists and answers every sign-in with its model.
    void StartAnew() {
        run.reset();
        backend.SetAccount({});
        backend.AnswerSignInsAsSyncs(false);
        backend.IgnoreListNames(false);
        backend.HandOutANewEventsKeyInEachAnswer(false);
        backend.ReadLinesByTheNewestKeyAlone(false);
        phoneA.emplace();
        phoneB.emplace();
        machineA = Guid::NewGuid().ToString();
        machineB = Guid::NewGuid().ToString();
    }

    /// A new player, whose first phone has signed in and synced a coin; phone B is to have a copy of its folder.
    void StartSynced(const KeyedBackend& kind = {}, Copy copy = Copy::Backup) {
        StartAnew();
        if (copy == Copy::BackupWithoutIdentifiers) machineA = machineB = std::nullopt;
        backend.IgnoreListNames(kind.isOlder);
        backend.HandOutANewEventsKeyInEachAnswer(kind.isHandingOutNewKeys);
        Start(phoneA);
        run->SignIn();
        Sync(1);
        // Else what follows counts from another start than it means to.
        ASSERT_TRUE(run->handler->IsOnline()) << "The first phone did not sign in and sync.";
        ASSERT_EQ(BackendEarned(), 1);
    }

    /// Starts the game on a phone, as its last run there left it; `beforeStart` runs once the process is as new.
    void Start(const std::optional<TempDirectory>& phone, const std::function<void()>& beforeStart = {}) {
        run.reset();
        backend.SetTamper({});
        run.emplace(phone->GetPath(), &backend);
        Engine::Application::SetMachineIdentifier(
            [machine = &phone == &phoneA ? machineA : machineB] { return machine; });
        if (beforeStart) beforeStart();
        run->Start();
    }

    /// Plays on phone A, and then, for each moment of that play at which its run could have ended as `end` says, from
    /// a file operation on, or as a request goes out, puts back on the phone and at the backend what that would have
    /// left, and has `afterTheEnd` restart. `play` is given what a run that it starts calls before its start.
    void EndAtEachStep(End end, const std::function<void(const std::function<void()>& watch)>& play,
                       const std::function<void()>& afterTheEnd) {
        std::optional<Kills> kills;
        std::optional<PowerCuts> cuts;
        if (end == End::Kill) {
            kills.emplace(*phoneA, backend);
        } else {
            cuts.emplace(*phoneA, backend, end == End::PowerCut ? Disk::Kept::Nothing : Disk::Kept::HalfALine);
        }
        play([&] { kills ? kills->Watch() : cuts->Watch(); });
        kills ? kills->Stop() : cuts->Stop();
        const std::list<Remains>& ends = kills ? kills->All() : cuts->All();
        // Only syncs change what a power cut leaves, so a short play leaves few kinds of disk.
        ASSERT_GT(ends.size(), 2u);
        for (const Remains& remains : ends) {
            SCOPED_TRACE(remains.where);
            backend.SetAccount(remains.account);
            PutBack(remains.folder, phoneA);
            afterTheEnd();
        }
    }

    /// Ends the run, and gives the phone a copy of `folder` as its data folder.
    void PutBack(const TempDirectory& folder, const std::optional<TempDirectory>& phone) {
        run.reset();
        std::filesystem::remove_all(phone->GetPath());
        std::filesystem::copy(folder.GetPath(), phone->GetPath(), AS_IT_IS);
    }

    void Sync(int coins) {
        ASSERT_TRUE(GameRun::EarnUrgently(coins));
        run->Settle();
    }

    /// Played in a run that does not know the backend's key, its line is plain, and the same on every phone.
    void PlayOffline(const std::optional<TempDirectory>& phone, int coins) {
        Start(phone);
        ASSERT_TRUE(GameRun::Earn(coins));
        run->Settle();
    }

    void RestoreOntoB(Copy copy = Copy::Backup) {
        run.reset();
        if (copy == Copy::EarlierVersionsBackup) AsAnEarlierVersionLeftIt(phoneA);
        std::filesystem::copy(phoneA->GetPath(), phoneB->GetPath(), std::filesystem::copy_options::recursive);
    }

    /// The phone's data folder as an earlier version left it, which kept no record of its home and named its lists by
    /// the device's identifier alone.
    static void AsAnEarlierVersionLeftIt(const std::optional<TempDirectory>& phone) {
        std::filesystem::remove(*phone / "home-place");
        std::vector<std::string> tag = Text::Split(File::ReadAllText(*phone / "cache/OnlineCache.etag"), '\n');
        ASSERT_EQ(tag.size(), 6u);
        tag.pop_back();
        phone->Write("cache/OnlineCache.etag", fmt::format("{}", fmt::join(tag, "\n")));
    }

    /// Phone B gets phone A's whole data folder on a host that gives no identifier, as A's, so that both have one
    /// device's part, and each plays the same pick-up offline, whose line is the same on both, byte for byte; then
    /// phone A starts.
    void ShareTheFolderAndPlayTheSamePickUp() {
        StartSynced({}, Copy::BackupWithoutIdentifiers);
        RestoreOntoB(Copy::BackupWithoutIdentifiers);
        PlayOffline(phoneA, 4);
        PlayOffline(phoneB, 4);
        Start(phoneA);
    }

    /// Phone A's folder is restored onto phone B, and the phones take turns, B first: in each of the first eight, one
    /// signs in and syncs 1, and in the three after them it signs in alone. `beforeRequest` hears of each request
    /// before it goes, and makes one sync go wrong. Every sync counts once; on hosts that give no identifier, that one
    /// counts twice, since it goes again after the other phone's request under the same device's part.
    void TakeEightTurns(Copy copy, const std::function<void(int turn, bool isSync)>& beforeRequest) {
        constexpr int SYNCS = 8;
        const int earned = SYNCS + (copy == Copy::BackupWithoutIdentifiers ? 2 : 1);
        StartSynced({}, copy);
        RestoreOntoB(copy);
        for (int turn = 0; turn < SYNCS + 3; ++turn) {
            Start(turn % 2 == 0 ? phoneB : phoneA);
            beforeRequest(turn, false);
            run->SignIn();
            if (turn < SYNCS) {
                beforeRequest(turn, true);
                Sync(1);
                backend.SetTamper({});
            }
            if (turn > SYNCS) ExpectBothEarned(earned);
        }
    }

    /// The device's part of the name of a list of phone A, as the previous version made it: of the device's identifier
    /// alone, which a folder at its home keeps.
    [[nodiscard]] std::string PreviousVersionsDevicePart() const {
        const std::string identifier = File::ReadAllText(*phoneA / "device-id");
        const Bytes digest = Sha256(AsBytes("Ostrevan's lists of events: " + identifier));
        std::string part;
        for (const uint8_t byte : ByteView(digest).first(16)) part += fmt::format("{:02x}", byte);
        return part;
    }

    [[nodiscard]] int BackendEarned() const { return GameRun::Earned(backend.GetAccount().model.value()); }

    void ExpectBothEarned(int coins) const {
        EXPECT_EQ(GameRun::Earned(), coins);
        EXPECT_EQ(BackendEarned(), coins);
    }

    /// Phone B and then phone A each start and sign in, and have `earned`, as the backend has, with no error.
    void ExpectEachSignInAt(int earned) {
        for (const auto* phone : {&phoneB, &phoneA}) {
            Start(*phone);
            run->SignIn();
            ExpectBothEarned(earned);
            EXPECT_THAT(run->log.Errors(), IsEmpty());
        }
    }

    /// Phone A, which with the backend has `earned`, syncs 16 more, restarts and signs in.
    void ExpectSixteenMoreCountedOnce(int earned = 5) {
        Sync(16);
        ExpectBothEarned(earned + 16);
        Start(phoneA);
        EXPECT_EQ(GameRun::Earned(), earned + 16);
        run->SignIn();
        ExpectBothEarned(earned + 16);
    }

    /// Phone A's sync of 4 is applied and its answer lost; the game is then given its data folder at the path that
    /// `spell` makes of the path where it runs, and the list that waits goes again under the name that it went under.
    void ExpectAResendCountedOnceAt(const std::function<Path(const Path&)>& spell) {
        StartSynced();
        backend.SetTamper(LoseTheAnswer());
        Sync(4);
        ASSERT_FALSE(run->handler->IsOnline());
        backend.SetTamper({});

        run.reset();
        run.emplace(phoneA->GetPath(), &backend);
        Engine::Application::SetMachineIdentifier([machine = machineA] { return machine; });
        const Path spelled = spell(Engine::Application::DataFolder());
        SCOPED_TRACE(spelled.string());
        Engine::Application::SetDataFolder(spelled);
        run->Start();
        run->SignIn();
        ExpectBothEarned(5);
        Sync(16);
        ExpectBothEarned(21);
    }

    [[nodiscard]] TestServer::Request LastRequest() const { return backend.Server().Requests().back(); }

    /// The device's part of the name of the list that a request sent.
    [[nodiscard]] static std::string DevicePartOf(const TestServer::Request& request) {
        const std::string name = request.Header("GameEventsList").value_or("");
        return name.substr(0, name.find('.'));
    }

    /// Ends the run, and has phone A's tag file hold `number` as its last sending's, without a key.
    void StoreSending(const std::string& number) {
        run.reset();
        const Path etag = *phoneA / "cache/OnlineCache.etag";
        std::vector<std::string> lines = Text::Split(File::ReadAllText(etag), '\n');
        ASSERT_EQ(lines.size(), 6U);
        lines[3] = number;
        File::WriteAllText(etag, Text::Join(lines, "\n"));
    }

    /// Phone A's sync of 4 is applied and its answer lost; the backend, as though another copy had taken it, then names
    /// as its highest the number before the last, from which the next sign-in goes on to the last, whose answer is lost
    /// too. The list waits with its line sent, and no number left for it.
    void SendTheListAtTheLastNumber() {
        StartSynced();
        backend.SetTamper(LoseTheAnswer());
        Sync(4);
        ASSERT_FALSE(run->handler->IsOnline());
        TakeHighest(ModelCommit::LAST_SENDING - 1);
        Start(phoneA);
        backend.SetTamper(LoseTheAnswerButARefusal());
        run->SignIn();
        backend.SetTamper({});
        ASSERT_EQ(BackendEarned(), 5);
        ASSERT_THAT(LastRequest().Header("GameEventsSending"),
                    Optional(StartsWith(std::to_string(ModelCommit::LAST_SENDING) + ".")));
    }

    /// As though the backend had taken a sending of that number from each device's part.
    void TakeHighest(uint64_t number) {
        TestBackend::Account account = backend.GetAccount();
        for (auto& [device, sending] : account.sendings) sending.number = number;
        backend.SetAccount(account);
    }

    /// Phone A's data folder is copied while a list that the backend applied, and whose answer was lost, waits in it.
    /// The phone sends that list again with a pick-up played since, by the request that this gives; the copy, put back
    /// by hand, plays the same pick-up offline, whose line repeats that one byte for byte, under the same name.
    TestServer::Request PutBackACopyThatPlaysThePickUpAgain() {
        StartSynced();
        backend.SetTamper(LoseTheAnswer());
        Sync(4);
        EXPECT_FALSE(run->handler->IsOnline());
        run.reset();
        const TempDirectory copy;
        std::filesystem::copy(phoneA->GetPath(), copy.GetPath(), std::filesystem::copy_options::recursive);

        PlayOffline(phoneA, 16);
        run->SignIn();
        ExpectBothEarned(21);
        const TestServer::Request original = LastRequest();

        run.reset();
        std::filesystem::remove_all(phoneA->GetPath());
        std::filesystem::copy(copy.GetPath(), phoneA->GetPath(), std::filesystem::copy_options::recursive);
        PlayOffline(phoneA, 16);
        return original;
    }
};

// Phone A's sync of 4 is applied and its answer lost. Another phone syncs before A sends that list again, so the last
// list that the backend applied is no longer A's.
TEST_F(ResendTest, APhonesListSentAgainCountsOnceWhateverAnotherPhoneSentInBetween) {
    for (const bool restarts : {true, false}) {
        SCOPED_TRACE(restarts ? "after a restart" : "while it runs on");
        StartSynced();
        backend.SetTamper(LoseTheAnswer());
        Sync(4);
        ASSERT_FALSE(run->handler->IsOnline());
        backend.SetTamper({});
        ASSERT_EQ(BackendEarned(), 5);

        if (restarts) {
            Start(phoneB);
            run->SignIn();
            EXPECT_EQ(GameRun::Earned(), 5);
            Sync(16);
            ExpectBothEarned(21);
            Start(phoneA);
        } else {
            const auto sixteen = ChangeResourceEvent(SampleRules::COINS, 16, EventPriority::Immediately);
            backend.SyncAnotherDevice(MetaJson::Write(sixteen) + '\n');
        }
        run->SignIn();
        ASSERT_TRUE(run->handler->IsOnline());
        ExpectBothEarned(21);
        Sync(64);
        ExpectBothEarned(85);
    }
}

// The game is given its data folder with a separator at its end, with `.` and `..` in its path, or by a link that leads
// to it, after its sync's answer was lost: the list that waits goes again under the name that it went under.
TEST_F(ResendTest, AListSentAgainCountsOnceHoweverTheFolderIsSpelled) {
    const TempDirectory links;
    const std::function<Path(const Path&)> spellings[] = {
        [](const Path& folder) { return Path(folder.string() + "/"); },
        [](const Path& folder) { return folder / "." / "cache" / ".."; },
        [&links](const Path& folder) {
            const Path link = links / "ostrevan";
            std::filesystem::remove(link);
            std::filesystem::create_directory_symlink(folder, link);
            return link;
        },
    };
    for (const auto& spell : spellings) ExpectAResendCountedOnceAt(spell);
}

// The same where a bind mount shows the folder at a second path, by which it is given.
TEST_F(ResendTest, AListSentAgainCountsOnceThroughABindMount) {
    const TempDirectory shown;
    if (const BindMount trial(TempDirectory().GetPath(), shown.GetPath()); trial.Failure())
        GTEST_SKIP() << *trial.Failure();
    std::optional<BindMount> mount;
    ExpectAResendCountedOnceAt([&](const Path& folder) {
        mount.emplace(folder, shown.GetPath());
        return shown.GetPath();
    });
}

// A load balancer that has no answer from one server in time sends the request again to the next.
TEST_F(ResendTest, ARequestThatArrivesTwiceCountsOnce) {
    for (const bool isSignIn : {false, true}) {
        SCOPED_TRACE(isSignIn ? "a sign-in" : "a sync");
        StartSynced();
        if (isSignIn) {
            PlayOffline(phoneA, 4);
            backend.SetNextTrip(TestBackend::Trip::Twice);
            run->SignIn();
        } else {
            backend.SetNextTrip(TestBackend::Trip::Twice);
            Sync(4);
        }
        ASSERT_TRUE(run->handler->IsOnline());
        ExpectBothEarned(5);
        Sync(16);
        ExpectBothEarned(21);
    }
}

// The network holds a sync of 4 until the device, taking it for lost, has sent its list again, or a list after it.
TEST_F(ResendTest, ARequestThatArrivesAfterALaterOneCountsNothing) {
    for (const bool isListNew : {false, true}) {
        SCOPED_TRACE(isListNew ? "a later list went" : "the same list went again with more");
        StartSynced();
        backend.SetNextTrip(TestBackend::Trip::Held);
        Sync(4);
        ASSERT_FALSE(run->handler->IsOnline());
        if (!isListNew) Sync(16);
        run->SignIn();
        if (isListNew) Sync(16);
        ExpectBothEarned(21);

        backend.ReleaseHeld();
        EXPECT_EQ(BackendEarned(), 21);
        Sync(64);
        ExpectBothEarned(85);
    }
}

// The sync of 16 never arrives, and a proxy hands the device the answer to the sync of 4, whose line count matches.
TEST_F(ResendTest, AnAnswerToAnEarlierRequestIsRefused) {
    for (const bool bringsAModel : {true, false}) {
        SCOPED_TRACE(bringsAModel ? "every answer brings a model" : "an answer to the current tag brings none");
        StartAnew();
        backend.AnswerWithTags(bringsAModel ? TestBackend::Tags::Unchanging : TestBackend::Tags::Versioned);
        backend.AnswerSignInsAsSyncs(!bringsAModel);
        Start(phoneA);
        run->SignIn();
        Sync(4);
        ExpectBothEarned(4);

        backend.SetNextTrip(TestBackend::Trip::AnsweredAsBefore);
        Sync(16);
        EXPECT_FALSE(run->handler->IsOnline());
        EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("The backend's answer is for the list")));
        EXPECT_EQ(BackendEarned(), 4);
        run->SignIn();
        ExpectBothEarned(20);
        Sync(64);
        ExpectBothEarned(84);
        Start(phoneA);
        run->SignIn();
        ExpectBothEarned(84);
    }
}

// A sync or sign-in is applied, and the network hands the device, as its answer, the refusal of a late copy of the
// request before it: the device must not take that for a refusal of its own sending, and send the list again as if
// none of it had gone.
TEST_F(ResendTest, ARefusalOfAnEarlierRequestIsNotTakenForItsOwn) {
    const struct {
        const char* name;
        bool isSignIn;
        /// The request before it is a sync of 4 whose answer was lost, so that the late copy names the same list as
        /// the sign-in, which sends it again with 16 more: only the sending tells the two apart.
        bool isListSentAgain;
    } cases[] = {
        {"a sync", false, false},
        {"a sign-in", true, false},
        {"a sign-in that sends the list of a lost answer again", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartSynced();
        if (c.isListSentAgain) {
            backend.SetTamper(LoseTheAnswer());
            Sync(4);
            ASSERT_FALSE(run->handler->IsOnline());
            PlayOffline(phoneA, 16);
        } else if (c.isSignIn) {
            PlayOffline(phoneA, 4);
        }
        const int earned = c.isListSentAgain ? 21 : 5;
        std::map<std::string, std::string> sent;
        backend.SetArrival([&](const TestBackend::Account&) { sent = ReadStoredAnswer(phoneA->GetPath()); });
        backend.SetNextTrip(TestBackend::Trip::AnsweredForALateCopy);
        if (c.isSignIn) {
            EXPECT_FALSE(run->SignIn().authorizationSuccess);
        } else {
            Sync(4);
        }
        backend.SetArrival({});
        EXPECT_FALSE(run->handler->IsOnline());
        EXPECT_THAT(run->log.Messages(LogLevel::Warning), Contains(HasSubstr("refusal does not name")));
        EXPECT_EQ(ReadStoredAnswer(phoneA->GetPath()), sent);
        EXPECT_EQ(BackendEarned(), earned);

        run->SignIn();
        ASSERT_TRUE(run->handler->IsOnline());
        ExpectBothEarned(earned);
        ExpectSixteenMoreCountedOnce(earned);
    }
}

// What the answer says that the backend applied is checked before anything of it is stored: the list then goes again,
// and the backend, which applied it, takes it for a resend.
TEST_F(ResendTest, AReportOfWhatCannotHaveBeenAppliedStoresNothing) {
    const struct {
        const char* name;
        TestBackend::Tamper tamper;
    } cases[] = {
        {"fewer lines than none", Report("lines", -1)},
        {"a line past the end", Report("skipped", Json::Array{2})},
        {"line 0", Report("skipped", Json::Array{0})},
        // It would wrap to line 1.
        {"a line 2^32 + 1", Report("skipped", Json::Array{(int64_t(1) << 32) + 1})},
        {"another list", Report("list", "0123.4567")},
        {"another sending", Report("sending", "1.0123")},
        {"a body that says another count than the header", ReportInTheBody(true, std::pair("lines", Json(2)))},
        {"a body that says another line was skipped", ReportInTheBody(true, std::pair("skipped", Json::Array{1}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartSynced();
        std::map<std::string, std::string> sent;
        backend.SetArrival([&](const TestBackend::Account&) { sent = ReadStoredAnswer(phoneA->GetPath()); });
        backend.SetTamper(c.tamper);
        Sync(4);
        backend.SetArrival({});
        EXPECT_FALSE(run->handler->IsOnline());
        EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("GameEventsApplied")));
        EXPECT_EQ(ReadStoredAnswer(phoneA->GetPath()), sent);
        EXPECT_EQ(BackendEarned(), 5);

        backend.SetTamper({});
        run->SignIn();
        ExpectBothEarned(5);
        Sync(16);
        ExpectBothEarned(21);
    }
}

// Each batch numbers its lines from 0, so the next batch of the same pick-up begins as the last did. What reaches the
// device of the backend's version tag changes nothing of what counts.
TEST_F(ResendTest, EveryListCountsOnceWhateverBecomesOfTheVersionTagOnTheWay) {
    const struct {
        const char* name;
        /// None stands for the tag of the sign-in's answer, which a proxy or a cache in between may keep giving.
        std::optional<std::optional<std::string>> tag;
    } cases[] = {
        {"none", std::optional<std::string>()},
        {"too long", std::string(5000, 'v')},
        {"with a control byte", std::string("v\x01")},
        {"an older one", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAnew();
        Start(phoneA);
        run->SignIn();
        const TestBackend::Tamper tag = Header("ETag", c.tag.value_or(GameRun::StoredTag()));
        backend.SetTamper(tag);
        for (int sync = 1; sync <= 4; ++sync) Sync(5);
        ExpectBothEarned(20);

        std::optional<std::string> firstBatch;
        for (int batch = 1; batch <= 4; ++batch) {
            for (int shard = 1; shard <= LocalGameHandler::MAX_EVENTS_STORED; ++shard) ASSERT_TRUE(GameRun::Earn(1));
            run->engine->Run(LocalGameHandler::SEND_EVENTS_STRICT_INTERVAL + 0.1f);
            run->Settle();
            if (!firstBatch) firstBatch = LastRequest().body;
            ASSERT_EQ(LastRequest().body, firstBatch) << "batch " << batch;
        }
        ASSERT_TRUE(run->handler->IsOnline());
        ExpectBothEarned(276);

        // A list whose answer is lost is taken for what it is when it comes again with the lines played since.
        backend.SetTamper([tag](Reply& reply) {
            tag(reply);
            reply.status = 500;
        });
        Sync(1000);
        ASSERT_FALSE(run->handler->IsOnline());
        ASSERT_TRUE(GameRun::Earn(4000));
        run->Settle();
        backend.SetTamper(tag);
        run->SignIn();
        ExpectBothEarned(5276);
    }
}

// Two phones hold one version tag and one list's number, here since the second had a copy of the first one's saves,
// and each plays the same pick-up offline: the same line, byte for byte, under the same tag. A copy of the whole data
// folder takes the device's identifier along, and the same number for the next sending, but not its place.
TEST_F(ResendTest, TwoPhonesThatHoldOneTagCountTheSamePlayEach) {
    for (const bool isWholeFolder : {false, true}) {
        SCOPED_TRACE(isWholeFolder ? "the whole data folder" : "the saves");
        StartSynced();
        run.reset();
        if (isWholeFolder) {
            std::filesystem::copy(phoneA->GetPath(), phoneB->GetPath(), std::filesystem::copy_options::recursive);
        } else {
            std::filesystem::copy(*phoneA / "cache", *phoneB / "cache", std::filesystem::copy_options::recursive);
        }

        PlayOffline(phoneA, 4);
        PlayOffline(phoneB, 4);
        Start(phoneA);
        run->SignIn();
        ExpectBothEarned(5);
        const TestServer::Request first = LastRequest();
        Start(phoneB);
        run->SignIn();
        ExpectBothEarned(9);
        EXPECT_EQ(LastRequest().body, first.body);
        EXPECT_EQ(LastRequest().Header("ETag"), first.Header("ETag"));
        Start(phoneA);
        run->SignIn();
        ExpectBothEarned(9);
    }
}

// Every phone keeps the game's data at one path, so a folder restored onto another phone is told apart by the
// identifier that the phone's host gives, which no backup carries. A copy on a host that gives none names its lists as
// the phone that it came from, which the log says once a run, however many requests go.
TEST_F(ResendTest, ARestoredPhoneNamesItsListsApartByTheIdentifierThatItsHostGives) {
    for (const bool isGiven : {true, false}) {
        SCOPED_TRACE(isGiven ? "hosts that give one" : "hosts that give none");
        StartAnew();
        if (!isGiven) machineA = machineB = std::nullopt;
        Start(phoneA);
        run->SignIn();
        Sync(1);
        const std::string partOfA = DevicePartOf(LastRequest());
        RestoreOntoB();
        Start(phoneB);
        run->SignIn();
        Sync(4);
        Sync(16);
        ExpectBothEarned(21);
        EXPECT_EQ(DevicePartOf(LastRequest()) == partOfA, !isGiven);
        const std::vector<std::string> warnings = run->log.Messages(LogLevel::Warning);
        EXPECT_EQ(std::ranges::count_if(warnings,
                                        [](const std::string& warning) {
                                            return warning.find("gives no identifier of its own") != std::string::npos;
                                        }),
                  isGiven ? 0 : 1);
    }
}

// A copy of the data folder is a device of its own for the backend, so what the folder held that the backend's model
// had not taken in when it was copied, play never sent, and play sent whose answer never came, goes from both phones
// and counts once more. On hosts that give no identifier the copy sends under the folder's device's part, and what the
// folder had sent counts once.
TEST_F(ResendTest, WhatACopyHeldThatWasNotSyncedCountsOnceMore) {
    const struct {
        const char* name;
        std::function<void(ResendTest&)> play;
        int played;
        /// Of that, what went before the copy.
        int sent = 0;
    } cases[] = {
        {"all of it synced", [](ResendTest&) {}, 0},
        {"played offline", [](ResendTest& test) { test.PlayOffline(test.phoneA, 4); }, 4},
        {"listed, not yet sent",
         [](ResendTest& test) {
             test.Start(test.phoneA);
             test.run->SignIn();
             ASSERT_TRUE(GameRun::Earn(4));
             test.run->Settle();
         },
         4},
        {"sent, its answer lost, and more played after it",
         [](ResendTest& test) {
             test.backend.SetTamper(LoseTheAnswer());
             test.Sync(4);
             ASSERT_TRUE(GameRun::Earn(16));
             test.run->Settle();
         },
         20, 4},
    };
    for (const Copy copy : {Copy::Backup, Copy::BackupWithoutIdentifiers}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{}, {}", NameOf(copy), c.name));
            StartSynced({}, copy);
            c.play(*this);
            RestoreOntoB(copy);
            for (const auto* phone : {&phoneA, &phoneB, &phoneA}) {
                Start(*phone);
                run->SignIn();
            }
            ExpectBothEarned(1 + 2 * c.played - (copy == Copy::BackupWithoutIdentifiers ? c.sent : 0));
        }
    }
}

// Phone B, which shares phone A's data folder and its device's part, has its first sign-in refused, and the disk fails
// at one of the steps on the tag's file, each in turn, from the refusal until the list goes again. A restart then goes
// on from the backend's number and counts B's play once.
TEST_F(ResendTest, AFailureOfTheDiskAfterARefusalCountsThePlayOnceAfterARestart) {
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE("step " + std::to_string(failing));
        ShareTheFolderAndPlayTheSamePickUp();
        run->SignIn();
        ExpectBothEarned(5);

        Start(phoneB);
        enum Phase { BeforeRefusal, Refused, SentAgain };
        std::atomic<Phase> phase = BeforeRefusal;
        std::atomic<int> steps = 0;
        backend.SetTamper([&](const Reply& reply) {
            constexpr int CONFLICT = 409;
            if (reply.status == CONFLICT && phase == BeforeRefusal) phase = Refused;
        });
        backend.SetArrival([&](const TestBackend::Account&) {
            if (phase == Refused) phase = SentAgain;
        });
        std::string where;
        File::SetInterceptor([&](FileOperation operation, const Path& path) {
            if (phase == Refused && path.filename().string().starts_with("OnlineCache.etag") && ++steps == failing) {
                where = fmt::format("operation {} on {}", int(operation), path.filename().string());
                throw IOException("The disk failed.");
            }
        });
        run->SignIn();
        SCOPED_TRACE(where);
        File::SetInterceptor({});
        backend.SetArrival({});
        if (steps < failing) {
            EXPECT_EQ(phase, SentAgain);
            ExpectBothEarned(9);
            break;
        }
        EXPECT_FALSE(run->handler->IsOnline());
        EXPECT_EQ(BackendEarned(), 5);

        ExpectEachSignInAt(9);
    }
}

// Phone B, which shares phone A's data folder and its device's part, never hears that the backend refused its sending,
// or the sending never reaches the backend before B sends again: B's next request names it as the one that raised its
// count.
TEST_F(ResendTest, ASendingThatTheDeviceNeverSawRefusedCountsThePlayOnce) {
    using enum TestBackend::Trip;
    const struct {
        const char* name;
        /// For phone A's first sign-in.
        TestBackend::Tamper tamper;
        std::function<void(ResendTest&)> signInsOfB;
    } cases[] = {
        {"the refusal lost on the way back",
         {},
         [](ResendTest& test) {
             test.backend.SetNextTrip(AnswerLost);
             test.run->SignIn();
         }},
        {"the request held on the way until after the next",
         {},
         [](ResendTest& test) {
             test.backend.SetNextTrip(Held);
             test.run->SignIn();
         }},
        // Phone A sends its list again between B's two refusals, so that the backend's last list is A's when B's
        // third request comes, and B's second refused sending names the first as its previous one.
        {"refused twice, the phones taking turns", LoseTheAnswer(),
         [](ResendTest& test) {
             test.backend.SetNextTrip(AnswerLost);
             test.run->SignIn();
             test.Start(test.phoneA);
             test.run->SignIn();
             test.ExpectBothEarned(5);
             test.Start(test.phoneB);
             test.backend.SetNextTrip(AnswerLost);
             test.run->SignIn();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShareTheFolderAndPlayTheSamePickUp();
        backend.SetTamper(c.tamper);
        run->SignIn();
        EXPECT_EQ(BackendEarned(), 5);

        Start(phoneB);
        c.signInsOfB(*this);
        EXPECT_FALSE(run->handler->IsOnline());
        EXPECT_EQ(BackendEarned(), 5);
        Start(phoneB);
        run->SignIn();
        ExpectBothEarned(9);
        // A held copy arrives late, and changes nothing.
        backend.ReleaseHeld();
        EXPECT_EQ(BackendEarned(), 9);
        Start(phoneA);
        run->SignIn();
        ExpectBothEarned(9);
    }
}

// A damaged tag file may hold anything where the key of the last sending goes, and none of it reaches a request.
TEST_F(ResendTest, OnlyAKeyThatTheGameMadeNamesThePreviousSending) {
    StartSynced();
    run.reset();
    const Path etag = *phoneA / "cache/OnlineCache.etag";
    File::WriteAllText(etag, File::ReadAllText(etag) + ".\rX-Smuggled: yes\n0");
    Start(phoneA);
    run->SignIn();
    EXPECT_TRUE(run->handler->IsOnline());
    EXPECT_EQ(LastRequest().Header("GameEventsPreviousSending"), std::nullopt);
    EXPECT_EQ(LastRequest().Header("X-Smuggled"), std::nullopt);
    ExpectBothEarned(1);
}

// A damaged or hostile tag file may hold any number for the last sending, and a copy of the data folder put back by
// hand an old one, below the highest that the backend took from the device, which its own sendings may have taken past
// half of the numbers below 2^63, the last that a backend takes, as from a damaged number just below them, or to the
// last four, also while a list that the backend applied, and whose answer was lost, waits to go again. Whatever they
// are, each later exchange goes through and counts each request once, repeats, lost answers and restarts included: the
// backend refuses one sending at most, and the device goes on from its highest, under a new part of its lists' names
// where the numbers run out.
TEST_F(ResendTest, EveryExchangeCountsOnceWhateverTheStoredSendingNumber) {
    constexpr uint64_t HALF = uint64_t{1} << 62;
    constexpr uint64_t LAST = 2 * HALF - 1;
    const struct {
        std::string stored;
        /// Of the device, where the backend took a higher number than that of the sync after the sign-in.
        std::optional<uint64_t> highest;
        /// Whether it took that number while the list of the sync of 64 waits, rather than before the sign-in.
        bool isTakenWhileTheListWaits = false;
    } cases[] = {
        {"0"},
        {"1"},
        {std::to_string(HALF - 2)},
        {std::to_string(HALF - 1)},
        {std::to_string(HALF)},
        {std::to_string(HALF + 1)},
        {std::to_string(2 * (HALF - 1))},
        {std::to_string(2 * HALF - 1)},
        {"18446744073709551615"},
        {"99999999999999999999"},
        {"12ab"},
        {"+5"},
        {"+" + std::to_string(LAST - 3)},
        {"+" + std::to_string(LAST - 2)},
        {"+" + std::to_string(LAST - 1)},
        {"+" + std::to_string(LAST)},
        {"2", HALF + 1000},
        {std::to_string(HALF), HALF + 3},
        {"+" + std::to_string(HALF + 3), HALF + 3},
        {"2", LAST - 3},
        {"2", LAST - 2},
        {"2", LAST - 1},
        {"2", LAST},
        {"2", HALF + 1000, true},
        {"2", LAST - 3, true},
        {"2", LAST - 2, true},
        {"2", LAST - 1, true},
        // Not 2^63 - 1 itself while the list waits: a refusal that names it leaves the device no number under the part
        // that the list's line went under, nor a sending of its own there to send again, and that line counts twice.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored + (c.highest ? " below " + std::to_string(*c.highest) : "") +
                     (c.isTakenWhileTheListWaits ? " taken while the list waits" : ""));
        StartSynced();
        if (c.highest && !c.isTakenWhileTheListWaits) TakeHighest(*c.highest);
        StoreSending(c.stored);

        int refusals = 0;
        const auto countRefusals = [&](TestBackend::Tamper then = {}) {
            backend.SetTamper([&refusals, then](Reply& reply) {
                refusals += reply.status == 409;
                if (then) then(reply);
            });
        };
        PlayOffline(phoneA, 4);
        countRefusals();
        backend.SetNextTrip(TestBackend::Trip::Twice);
        run->SignIn();
        ExpectBothEarned(5);
        Sync(16);
        ExpectBothEarned(21);
        countRefusals(LoseTheAnswer());
        Sync(64);
        EXPECT_EQ(BackendEarned(), 85);
        if (c.isTakenWhileTheListWaits) TakeHighest(*c.highest);
        // The list goes again, and the answer is lost once more: where the backend refuses the first sending, that of
        // the sending after it.
        Start(phoneA);
        countRefusals(LoseTheAnswerButARefusal());
        run->SignIn();
        EXPECT_EQ(BackendEarned(), 85);
        Start(phoneA);
        countRefusals();
        run->SignIn();
        ExpectBothEarned(85);
        backend.SetNextTrip(TestBackend::Trip::Twice);
        Sync(256);
        ExpectBothEarned(341);
        Start(phoneA);
        countRefusals();
        run->SignIn();
        ExpectBothEarned(341);
        EXPECT_LE(refusals, 1);
    }
}

// Phone B has phone A's whole data folder, from a backup that an earlier version made, or on hosts that give no
// identifier, where the list that both may send under one name is empty: a start numbers it anew, named by its place.
// Phone A's run is killed, or its power cut, at a file operation of that start or of the pick-up that it plays offline
// then, whose line is byte for byte that of the one that B plays, and the answers to a sign-in of each are lost before
// A signs in again. Each pick-up counts once, at the backend too, and none that a restart shows is lost.
TEST_F(ResendTest, ASharedListNumberedAnewAtTheStartCountsThePlayOfEachCopyOnceWhereverTheRunEnds) {
    for (const Copy copy : {Copy::EarlierVersionsBackup, Copy::BackupWithoutIdentifiers}) {
        for (const End end : ENDS) {
            SCOPED_TRACE(fmt::format("{}, {}", NameOf(copy), NameOf(end)));
            StartSynced({}, copy);
            RestoreOntoB(copy);
            const std::string shared = Text::Split(File::ReadAllText(*phoneA / "cache/OnlineCache.etag"), '\n').at(1);
            const TempDirectory restoredB;
            std::filesystem::copy(phoneB->GetPath(), restoredB.GetPath(), AS_IT_IS);
            EndAtEachStep(
                end,
                [&](const std::function<void()>& watch) {
                    Start(phoneA, watch);
                    ASSERT_TRUE(GameRun::Earn(4));
                    run->Settle();
                    EXPECT_THAT(GameRun::ListName(), Optional(Ne(shared)));
                },
                [&] {
                    Start(phoneA);
                    const int shown = GameRun::Earned();
                    EXPECT_THAT(shown, AnyOf(1, 5));
                    backend.SetNextTrip(TestBackend::Trip::AnswerLost);
                    run->SignIn();
                    // A kill between the appends to the two lists leaves a pick-up that the restart does not show to
                    // the list for the backend, which gets it.
                    const int sent = BackendEarned();
                    EXPECT_THAT(sent, AnyOf(5, shown));
                    PutBack(restoredB, phoneB);
                    PlayOffline(phoneB, 4);
                    backend.SetNextTrip(TestBackend::Trip::AnswerLost);
                    run->SignIn();
                    Start(phoneA);
                    run->SignIn();
                    ExpectEachSignInAt(sent + 4);
                });
        }
    }
}

// Phone A's sendings start a new round under a new part of its lists' names, past half of the numbers with nothing of
// its list sent, or at the last number, where its last sending, whose answer was lost, goes again as it went before the
// new round takes what was played since; and the run is killed, or its power cut, at a file operation on the way, or
// as a request goes out. Each pick-up counts once, at the backend too, and none that a restart shows is lost.
TEST_F(ResendTest, ANewRoundOfSendingsCountsEachPickUpOnceWhereverTheRunEnds) {
    const struct {
        const char* name;
        /// After a sync of 1, to 5 in all.
        std::function<void(ResendTest&)> leadUp;
    } cases[] = {
        {"past half of the numbers",
         [](ResendTest& test) {
             test.StoreSending("+" + std::to_string(ModelCommit::LAST_SENDING - 1));
             test.PlayOffline(test.phoneA, 4);
         }},
        {"at the last number, after a lost answer", [](ResendTest& test) { test.SendTheListAtTheLastNumber(); }},
    };
    for (const auto& c : cases) {
        for (const End end : ENDS) {
            SCOPED_TRACE(fmt::format("{}, {}", c.name, NameOf(end)));
            StartSynced();
            const std::string part = DevicePartOf(LastRequest());
            ASSERT_NO_FATAL_FAILURE(c.leadUp(*this));
            EndAtEachStep(
                end,
                [&](const std::function<void()>& watch) {
                    Start(phoneA, watch);
                    ASSERT_TRUE(GameRun::Earn(16));
                    run->Settle();
                    run->SignIn();
                    ExpectBothEarned(21);
                    EXPECT_NE(DevicePartOf(LastRequest()), part);
                },
                [&] {
                    Start(phoneA);
                    const int shown = GameRun::Earned();
                    EXPECT_THAT(shown, AnyOf(5, 21));
                    run->SignIn();
                    // As above, the backend may get a pick-up that the restart does not show.
                    const int signedIn = GameRun::Earned();
                    EXPECT_THAT(signedIn, AnyOf(21, shown));
                    EXPECT_EQ(BackendEarned(), signedIn);
                    Sync(64);
                    ExpectBothEarned(signedIn + 64);
                });
        }
    }
}

// Phone A plays 16 while its list waits at the last number, and signs in again, in that run or after a restart. Its
// last sending goes again as it went, and the 16 goes with the answer, as a line that the backend lacks: the running
// game holds its event, and a restart tells it by the model of the last sync. Where a restart finds that model lost,
// the list goes whole under the new part instead, and its first line counts twice rather than the 16 being lost.
TEST_F(ResendTest, PlayAfterTheLastNumberIsNeverLost) {
    const struct {
        const char* name;
        bool isRestarted;
        bool isModelKept;
        int earned;
    } cases[] = {
        {"in the same run", false, true, 85},
        {"after a restart", true, true, 85},
        {"after a restart that finds the model of the last sync lost", true, false, 89},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SendTheListAtTheLastNumber();
        ASSERT_TRUE(GameRun::Earn(16));
        run->Settle();
        if (c.isRestarted) {
            run.reset();
            if (!c.isModelKept) std::filesystem::remove(*phoneA / "cache/OnlineCache.model");
            Start(phoneA);
        }
        run->SignIn();
        Sync(64);
        ExpectBothEarned(c.earned);
        Start(phoneA);
        run->SignIn();
        ExpectBothEarned(c.earned);
    }
}

// The device goes on only from a highest sending that it reads as a number below 2^63, in a refusal that reads as one
// of its own request; any other 409 fails the exchange with nothing stored and nothing sent again, and the next
// exchange has the list counted once.
TEST_F(ResendTest, ARefusalThatGivesNoSendingToGoOnFromStoresNothing) {
    constexpr int CONFLICT = 409;
    const struct {
        const char* name;
        TestBackend::Tamper tamper;
    } cases[] = {
        {"a highest past 64 bits", Header("GameEventsSending", "99999999999999999999")},
        {"a highest of 2^63", Header("GameEventsSending", "9223372036854775808")},
        {"an empty highest", Header("GameEventsSending", "")},
        {"a highest and more", Header("GameEventsSending", "1000x")},
        {"a refusal that skipped a line of none applied", Report("skipped", Json::Array{1})},
        {"a refusal that counts its lines in a text", Report("lines", "0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartSynced();
        TestBackend::Account account = backend.GetAccount();
        for (auto& [device, sending] : account.sendings) sending.number = 1000;
        backend.SetAccount(account);
        backend.SetTamper([&](Reply& reply) {
            if (reply.status == CONFLICT) c.tamper(reply);
        });
        std::optional<std::map<std::string, std::string>> sent;
        backend.SetArrival([&](const TestBackend::Account&) {
            if (!sent) sent = ReadStoredAnswer(phoneA->GetPath());
        });
        const auto isPut = [](const TestServer::Request& request) { return request.method == "PUT"; };
        const auto puts = std::ranges::count_if(backend.Server().Requests(), isPut);
        Sync(4);
        backend.SetArrival({});
        EXPECT_FALSE(run->handler->IsOnline());
        EXPECT_EQ(std::ranges::count_if(backend.Server().Requests(), isPut), puts + 1);
        EXPECT_EQ(ReadStoredAnswer(phoneA->GetPath()), sent);
        EXPECT_EQ(BackendEarned(), 1);

        backend.SetTamper({});
        run->SignIn();
        ExpectBothEarned(5);
        ExpectSixteenMoreCountedOnce();
    }
}

// A backend may give its refusal any body, as earlier versions of the game read none: the headers name the request
// that it refuses, and the device goes on from the highest that they name.
TEST_F(ResendTest, ARefusalWhoseBodyIsNotAnAnswersGoesOnFromItsHighest) {
    for (const char* body : {"Conflict: sending 3 is older than 1000.", R"({"appliedJson":{"lines":0}})"}) {
        SCOPED_TRACE(body);
        StartSynced();
        TestBackend::Account account = backend.GetAccount();
        for (auto& [device, sending] : account.sendings) sending.number = 1000;
        backend.SetAccount(account);
        std::atomic<int> refusals = 0;
        backend.SetTamper([&refusals, body](Reply& reply) {
            constexpr int CONFLICT = 409;
            if (reply.status != CONFLICT) return;
            ++refusals;
            reply.body = body;
        });
        Sync(4);
        EXPECT_TRUE(run->handler->IsOnline());
        ExpectBothEarned(5);
        EXPECT_EQ(refusals, 1);
        ExpectSixteenMoreCountedOnce();
    }
}

TEST_F(ResendTest, ACopyOfTheDataFolderPutBackByHandLosesNothing) {
    const TestServer::Request original = PutBackACopyThatPlaysThePickUpAgain();
    run->SignIn();
    EXPECT_EQ(LastRequest().body, original.body);
    EXPECT_EQ(LastRequest().Header("GameEventsList"), original.Header("GameEventsList"));
    ExpectBothEarned(37);
    Start(phoneA);
    EXPECT_EQ(GameRun::Earned(), 37);
}

// The copy put back by hand signs in, and the game dies, or the power fails, at a file operation of that sign-in, or as
// one of its requests goes out: before it has gone on from the refusal of its first request, whose previous sending the
// backend took before the folder's, or after. The restart counts the copy's play once.
TEST_F(ResendTest, ACopyPutBackByHandThatDiesAsItGoesOnFromARefusalCountsItsPlayOnce) {
    for (const End end : ENDS) {
        SCOPED_TRACE(NameOf(end));
        std::ignore = PutBackACopyThatPlaysThePickUpAgain();
        EndAtEachStep(
            end,
            [&](const std::function<void()>&) {
                run->SignIn();
                ExpectBothEarned(37);
            },
            [&] {
                Start(phoneA);
                run->SignIn();
                ExpectBothEarned(37);
            });
    }
}

// A line that the backend's first key encrypted waits when the backend hands out another. The backend reads it by the
// first key still, and says so; the device, which no longer has that key, cannot read it, and must not take it for one
// that the backend skipped.
TEST_F(ResendTest, ALineOfAnEarlierEventsKeyCountsOnce) {
    for (const bool bringsAModel : {true, false}) {
        SCOPED_TRACE(bringsAModel ? "the sign-in brings a model" : "the sign-in brings none");
        StartSynced();
        // Its line goes out encrypted, and never reaches the backend.
        BackendSettings::Current().hostPath = "https://127.0.0.1:1";
        Sync(4);
        ASSERT_FALSE(run->handler->IsOnline());
        backend.ChangeEventsKey();
        backend.AnswerSignInsAsSyncs(!bringsAModel);

        Start(phoneA);
        EXPECT_EQ(GameRun::Earned(), 5);
        if (!bringsAModel) {
            // It cannot build the backend's model, so it asks for it: the next request goes without the tag, and
            // the backend takes its list, sent again under its number, for a repeat.
            EXPECT_FALSE(run->SignIn().connectionSuccess);
            EXPECT_EQ(BackendEarned(), 5);
            EXPECT_THAT(run->log.Messages(LogLevel::Warning), Contains(HasSubstr("cannot be read here")));
            EXPECT_EQ(GameRun::StoredTag(), "");
        }
        run->SignIn();
        ASSERT_TRUE(run->handler->IsOnline());
        ExpectBothEarned(5);
        EXPECT_THAT(run->log.Errors(), IsEmpty());
        Sync(16);
        ExpectBothEarned(21);
        Start(phoneA);
        run->SignIn();
        ExpectBothEarned(21);
    }
}

// A synced phone plays 4, whose line then waits in both lists, and its list for the backend is damaged. What only the
// phone's own copies hold reaches the backend by the end of the sign-in, and the damage is named. Where the line was
// encrypted, only the key of the backend tells it from a line that a lost key encrypted, so a device that the backend
// does not tell must take a line that no key that it has reads for one that the backend skipped.
TEST_F(ResendTest, PlayThatOnlyThePhonesOwnCopiesHoldReachesTheBackendByTheEndOfTheSignIn) {
    const struct {
        const char* name;
        bool isPlayedOffline;
        std::function<void(std::string&)> damage;
    } cases[] = {
        // Taken for a last line that a crash cut short, it is never sent.
        {"garbage without a line break", true, [](std::string& list) { list = "\x8f#G!\x01q\xfe\x7fz 0~\xc3(\x05"; }},
        // The backend skips it.
        {"a bit of its line", true, [](std::string& list) { list.at(10) ^= 0x10; }},
        // Played in the run that synced, under the key that the next run lacks; it stays Base64 of whole blocks.
        {"the case of a letter of its encrypted line", false,
         [](std::string& list) { *std::ranges::find_if(list, [](char c) { return std::isalpha(c) != 0; }) ^= 0x20; }},
    };
    for (const KeyedBackend& kind : KEYED_BACKENDS) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + ", " + c.name);
            StartSynced(kind);
            if (c.isPlayedOffline) {
                PlayOffline(phoneA, 4);
            } else {
                ASSERT_TRUE(GameRun::Earn(4));
                run->Settle();
            }
            run.reset();
            std::string list = File::ReadAllText(*phoneA / "cache/OnlineCache.list");
            c.damage(list);
            phoneA->Write("cache/OnlineCache.list", list);

            Start(phoneA);
            EXPECT_EQ(GameRun::Earned(), 5);
            run->SignIn();
            ASSERT_TRUE(run->handler->IsOnline());
            ExpectBothEarned(5);
            EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("the backend did not get")));
            ExpectSixteenMoreCountedOnce();
        }
    }
}

// A synced phone plays offline under the key of the run that signed in, and the backend then hands out another key.
// It reads the lines by both, or by the newest alone and skips them, which only the phone's own copies then bring to
// it. The phone, which no longer has the first key, goes by what the answer says that the backend applied wherever it
// says it, also after an offline stretch so long that the numbers of the lines skipped would pass what the device takes
// of an answer's headers.
TEST_F(ResendTest, EachPickUpCountsOnceWhereverAndHoweverLongTheReportOfTheLinesSkipped) {
    const struct {
        const char* name;
        int pickUps;
        bool isSkipped;
        TestBackend::Tamper tamper;
    } cases[] = {
        {"in the header", 1, true, {}},
        // Taken for a line that it skipped, the line would count twice.
        {"in the body alone, of a line applied", 1, false, ReportInTheBody(false)},
        {"in both", 1, false, ReportInTheBody(true)},
        // Some 80 KiB of numbers.
        {"of 15,000 lines skipped", 15'000, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartSynced();
        BackendSettings::Current().hostPath = "https://127.0.0.1:1";
        for (int pickUp = 0; pickUp < c.pickUps; ++pickUp) ASSERT_TRUE(GameRun::Earn(1));
        run->Settle();
        backend.ChangeEventsKey();
        backend.ReadLinesByTheNewestKeyAlone(c.isSkipped);

        Start(phoneA);
        EXPECT_EQ(GameRun::Earned(), 1 + c.pickUps);
        backend.SetTamper(c.tamper);
        run->SignIn();
        ASSERT_TRUE(run->handler->IsOnline());
        ExpectBothEarned(1 + c.pickUps);
        if (c.isSkipped) EXPECT_THAT(run->log.Errors(), Contains(HasSubstr("the backend did not get")));
        ExpectSixteenMoreCountedOnce(1 + c.pickUps);
    }
}

// A list that a backend applied, and whose answer was lost, before the game or the backend was updated to name lists.
// A save of an older game holds the version tag alone, and its folder no record of its home: its list gets a number
// before it is sent. A backup of it restored onto another phone, both phones updated, sends that list from each under a
// number of its own, as a device's part that the backend has never known, and it counts once. On hosts that give no
// identifier, phone B sends it under the part that A's request has made known, and it counts twice.
TEST_F(ResendTest, AListAppliedBeforeAnUpdateCountsOnceAfterIt) {
    const struct {
        const char* name;
        bool isOlderGame;
        std::optional<Copy> copy;
    } cases[] = {
        {"the game was updated", true, {}},
        {"the backend was updated", false, {}},
        {"the game was updated on the phone and on another that its backup was restored onto", true, Copy::Backup},
        {"the same, on hosts that give no identifier", true, Copy::BackupWithoutIdentifiers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAnew();
        if (c.copy == Copy::BackupWithoutIdentifiers) machineA = machineB = std::nullopt;
        backend.IgnoreListNames(true);
        Start(phoneA);
        run->SignIn();
        Sync(1);
        backend.SetTamper(LoseTheAnswer());
        Sync(4);
        ASSERT_FALSE(run->handler->IsOnline());
        const std::string etag = GameRun::StoredTag().value();
        run.reset();
        if (c.isOlderGame) {
            phoneA->Write("cache/OnlineCache.etag", etag);
            std::filesystem::remove(*phoneA / "home-place");
        }
        if (c.copy) RestoreOntoB(*c.copy);
        backend.IgnoreListNames(false);

        int earned = 5;
        for (const auto* phone : c.copy ? std::vector{&phoneA, &phoneB} : std::vector{&phoneA}) {
            Start(*phone);
            EXPECT_EQ(GameRun::Earned(), 5);
            run->SignIn();
            if (phone == &phoneB && c.copy == Copy::BackupWithoutIdentifiers) earned += 4;
            ExpectBothEarned(earned);
            EXPECT_THAT(LastRequest().Header("GameEventsList"), Optional(Not(IsEmpty())));
            EXPECT_THAT(GameRun::ListName(), Optional(Not(IsEmpty())));
        }
        Sync(16);
        ExpectBothEarned(earned + 16);
    }
}

// A list that the backend applied, and whose answer was lost, waits in a data folder of an earlier version, which kept
// no record of its home, when the game is updated. The update's first request sends it under the name that it went
// under, and the backend takes as sent before it what the request says, though it names no sending before it where the
// folder holds none that the device can name.
TEST_F(ResendTest, AListSentBeforeAnUpdateOfTheGameCountsOnceAfterIt) {
    const struct {
        const char* name;
        /// Of the tag's file, which an earlier version wrote with fewer.
        size_t tagLines;
        /// Whether the backend kept the device's sendings, which the earliest of these versions never numbered.
        bool isSendingKept;
    } cases[] = {
        {"the previous version", 5, true},
        {"a version that stored its sending's number alone", 4, true},
        {"a version that counted the lines that it sent", 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartSynced();
        // Its list named as that version did, at the home that this run has found.
        AsAnEarlierVersionLeftIt(phoneA);
        backend.SetTamper(LoseTheAnswer());
        Sync(4);
        ASSERT_FALSE(run->handler->IsOnline());
        const std::optional<std::string> listName = LastRequest().Header("GameEventsList");
        ASSERT_EQ(listName.value_or("").substr(0, listName.value_or("").find('.')), PreviousVersionsDevicePart());
        run.reset();
        std::filesystem::remove(*phoneA / "home-place");
        std::vector<std::string> tag = Text::Split(File::ReadAllText(*phoneA / "cache/OnlineCache.etag"), '\n');
        ASSERT_EQ(tag.size(), 5u);
        tag.resize(c.tagLines);
        if (c.tagLines == 4) tag[3].resize(tag[3].find('.'));
        phoneA->Write("cache/OnlineCache.etag", fmt::format("{}", fmt::join(tag, "\n")));
        if (!c.isSendingKept) {
            TestBackend::Account account = backend.GetAccount();
            account.sendings.clear();
            account.refusals.clear();
            backend.SetAccount(account);
        }

        Start(phoneA);
        run->SignIn();
        EXPECT_EQ(LastRequest().Header("GameEventsList"), listName);
        EXPECT_EQ(LastRequest().Header("GameEventsPreviousSending").has_value(), c.tagLines == 5);
        ExpectBothEarned(5);
        Sync(16);
        ExpectBothEarned(21);
    }
}

// A line that the run encrypted waits in the list when the game is killed, or its sync's answer is lost, and the next
// run, which has no key to read it, signs in: the device reads it by the key of the answer, or goes by what the backend
// says that it applied.
TEST_F(ResendTest, ALineOfAnEarlierRunCountsOnceWithABackendOfEitherVersion) {
    for (const KeyedBackend& kind : KEYED_BACKENDS) {
        for (const bool isAnswerLost : {false, true}) {
            SCOPED_TRACE(std::string(kind.name) +
                         (isAnswerLost ? ", the sync's answer lost" : ", killed before the flush"));
            StartSynced(kind);
            if (isAnswerLost) {
                backend.SetTamper(LoseTheAnswer());
                Sync(4);
                ASSERT_FALSE(run->handler->IsOnline());
            } else {
                ASSERT_TRUE(GameRun::Earn(4));
                run->Settle();
            }

            Start(phoneA);
            run->SignIn();
            ASSERT_TRUE(run->handler->IsOnline());
            ExpectBothEarned(5);
            Sync(16);
            ExpectBothEarned(21);
            Start(phoneA);
            run->SignIn();
            ExpectBothEarned(21);
        }
    }
}

// Phone A's whole data folder is restored onto phone B, and the network loses the answer to one of the syncs of their
// turns, or holds it until the phone has taken it for lost and the other one's turn begins.
// A backup that an earlier version made is restored, both phones updated: the list that waited at the update is the
// last that they share.
TEST_F(ResendTest, TurnsOfARestoredPhoneCountOnceWhicheverSyncAnswerIsLost) {
    for (const Copy copy : {Copy::Backup, Copy::EarlierVersionsBackup, Copy::BackupWithoutIdentifiers}) {
        for (int lost = 0; lost < 8; ++lost) {
            SCOPED_TRACE(fmt::format("{}, the answer to the sync of turn {} lost", NameOf(copy), lost + 1));
            TakeEightTurns(copy, [&](int turn, bool isSync) {
                if (isSync && turn == lost) backend.SetTamper(LoseTheAnswer());
            });
        }
    }
}

TEST_F(ResendTest, TurnsOfARestoredPhoneCountOnceWhicheverSyncArrivesLate) {
    for (const Copy copy : {Copy::Backup, Copy::EarlierVersionsBackup, Copy::BackupWithoutIdentifiers}) {
        for (int held = 0; held < 8; ++held) {
            SCOPED_TRACE(fmt::format("{}, the sync of turn {} held", NameOf(copy), held + 1));
            TakeEightTurns(copy, [&](int turn, bool isSync) {
                if (isSync && turn == held) backend.SetNextTrip(TestBackend::Trip::Held);
                if (!isSync && turn == held + 1) backend.ReleaseHeld();
            });
        }
    }
}

// Phone A's sync of 64 is applied and its answer lost, and phone B, restored from A's folder, signs in and syncs 16:
// A's list, sent again, counts once, also where B has played 4 offline and the network hands it the answer to a late
// copy of A's sync.
TEST_F(ResendTest, ARestoredPhonesPlayDoesNotHideTheOtherPhonesResend) {
    const struct {
        const char* name;
        int playedOffline;
        bool isLateCopyHandedOn;
    } cases[] = {
        {"as it comes", 0, false},
        {"handed the answer to a late copy", 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int earned = 81 + c.playedOffline;
        StartSynced();
        RestoreOntoB();
        Start(phoneA);
        run->SignIn();
        backend.SetTamper(LoseTheAnswer());
        Sync(64);
        ASSERT_FALSE(run->handler->IsOnline());

        if (c.playedOffline > 0) {
            PlayOffline(phoneB, c.playedOffline);
        } else {
            Start(phoneB);
        }
        if (c.isLateCopyHandedOn) {
            backend.SetNextTrip(TestBackend::Trip::AnsweredForALateCopy);
            run->SignIn();
            EXPECT_FALSE(run->handler->IsOnline());
        }
        run->SignIn();
        Sync(16);
        ExpectBothEarned(earned);
        Start(phoneA);
        run->SignIn();
        ExpectBothEarned(earned);
        Start(phoneB);
        run->SignIn();
        ExpectBothEarned(earned);
    }
}

// Phone B, restored from A's folder, and A each play the same pick-up offline, whose line is the same on both, byte for
// byte, and two of their sign-ins go wrong: the pick-up is the first play since the copy, or each phone has sent the
// list that waited in it, or the folder held play when it was copied. A backup of an earlier version names that list
// as that version did, by the same name on both phones.
TEST_F(ResendTest, TheSamePickUpOfARestoredPhoneCountsOnceAfterTwoFaults) {
    using enum TestBackend::Trip;
    const struct {
        const char* name;
        TestBackend::Trip ofA;
        TestBackend::Trip ofB;
    } cases[] = {
        {"an answer lost on each phone", AnswerLost, AnswerLost},
        {"A's answer is lost, and B's sign-in never arrives", AnswerLost, AnsweredAsBefore},
    };
    enum class Before { Nothing, EachSentTheWaitingList, TwoPlayedBeforeTheCopy };
    for (const auto& c : cases) {
        for (const Copy copy : {Copy::Backup, Copy::EarlierVersionsBackup, Copy::BackupWithoutIdentifiers}) {
            for (const Before before :
                 {Before::Nothing, Before::EachSentTheWaitingList, Before::TwoPlayedBeforeTheCopy}) {
                SCOPED_TRACE(fmt::format("{}, {}, {}", c.name, NameOf(copy), int(before)));
                StartSynced({}, copy);
                if (before == Before::TwoPlayedBeforeTheCopy) PlayOffline(phoneA, 2);
                RestoreOntoB(copy);
                if (before == Before::EachSentTheWaitingList) {
                    for (const auto* phone : {&phoneA, &phoneB}) {
                        Start(*phone);
                        run->SignIn();
                        ExpectBothEarned(1);
                    }
                }
                PlayOffline(phoneA, 4);
                PlayOffline(phoneB, 4);
                Start(phoneA);
                backend.SetNextTrip(c.ofA);
                run->SignIn();
                EXPECT_FALSE(run->handler->IsOnline());
                Start(phoneB);
                backend.SetNextTrip(c.ofB);
                run->SignIn();
                EXPECT_FALSE(run->handler->IsOnline());
                Start(phoneA);
                run->SignIn();
                // A's pick-up, played while the list that both phones may send waited with what the folder held, went
                // to its offline save alone: finding it there is no fault.
                EXPECT_THAT(run->log.Errors(), IsEmpty());
                if (before == Before::TwoPlayedBeforeTheCopy && copy != Copy::Backup) {
                    EXPECT_THAT(run->log.Messages(LogLevel::Warning), Contains(HasSubstr("took no new play")));
                }

                int earned = 1 + 4 + 4;
                // What the folder held counts once more, as from any copy, but once where both phones send it under
                // the one name that it went under.
                if (before == Before::TwoPlayedBeforeTheCopy) earned += copy == Copy::EarlierVersionsBackup ? 2 : 4;
                // On hosts that give no identifier A's pick-up goes again after B's went through under the same
                // device's part, and counts twice. B's first sign-in since the copy has its sending refused instead,
                // where A's took the number.
                if (copy == Copy::BackupWithoutIdentifiers && before == Before::EachSentTheWaitingList &&
                    c.ofB == AnswerLost) {
                    earned += 4;
                }
                ExpectEachSignInAt(earned);
            }
        }
    }
}

}  // namespace
