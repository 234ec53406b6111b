#include <future>

#include <gmock/gmock.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "engine/platform/Application.h"
#include "game/meta/cache/CacheHandler.h"
#include "game/meta/cache/PathExt.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/events/RegisterTypes.h"
#include "interop/model/ResourceId.h"
#include "support/core/Await.h"
#include "support/core/LogCapture.h"
#include "support/core/TempDirectory.h"

using namespace Corvantis;
using namespace GameMeta;
using namespace Ostrevan;
using namespace testing;

namespace {

struct CacheHandlerTest : Test {
    TempDirectory folder;
    LogCapture log;

    CacheHandlerTest() { Engine::Application::SetDataFolder(folder.GetPath()); }

    static CacheHandler<OnlineCache> Online() { return CacheHandler<OnlineCache>::GetCacheHandler(); }
    std::string Stored(const char* name) const { return File::ReadAllText(folder / "cache" / name); }
};

TEST_F(CacheHandlerTest, EveryHandleReleasesItsOwnHoldAndOnlyTheNewestIsValid) {
    const auto isFreeForOthers = [] {
        return std::async(std::launch::async,
                          [] { return CacheHandler<OnlineCache>::TryGetCacheHandler().has_value(); })
            .get();
    };
    auto outer = Online();
    auto inner = CacheHandler<OnlineCache>::TryGetCacheHandler();
    EXPECT_FALSE(outer.IsValid());

    outer.Dispose();
    outer.Dispose();
    EXPECT_TRUE(inner->IsValid());
    EXPECT_FALSE(isFreeForOthers());

    inner.reset();
    EXPECT_TRUE(isFreeForOthers());
    EXPECT_THROW(outer.WriteModel("{}"), NullReferenceException);
}

TEST_F(CacheHandlerTest, AModelReadsBackPlainOrEncryptedAndOtherwiseAsNone) {
    const auto cache = Online();
    const ResourceId model{3, 4};
    EXPECT_EQ(cache.ReadModel<ResourceId>(), std::nullopt);

    cache.WriteModel(model);
    EXPECT_EQ(Stored("OnlineCache.model"), R"({"resourceIndex":3,"gameConfigId":4})");

    const AesParameters key = AesParameters::Create();
    Online().SetAesEncryption(key, CacheType::Model);
    Await(cache.WriteModelAsync(model));
    EXPECT_EQ(Stored("OnlineCache.model"), AesEncryptionExt::EncryptStringToString(key, JsonExt::ToJson(model)));
    EXPECT_EQ(Await(cache.ReadModelAsync<ResourceId>()), model);

    CacheHandler<OfflineCache>::GetCacheHandler().WriteModel("{\"resou");
    EXPECT_EQ(Stored("OfflineCache.model"), "{\"resou") << "the cipher belongs to one kind";

    Await(cache.ClearModel());
    EXPECT_EQ(Stored("OnlineCache.model"), "");
    EXPECT_EQ(cache.ReadModel<ResourceId>(), std::nullopt);
    EXPECT_THAT(log.Errors(), IsEmpty());

    EXPECT_EQ(CacheHandler<OfflineCache>::GetCacheHandler().ReadModel<ResourceId>(), std::nullopt);
    EXPECT_THAT(log.Errors(), SizeIs(1));

    PathExt::ResetCache();
    EXPECT_TRUE(std::filesystem::is_empty(folder / "cache"));
}

TEST_F(CacheHandlerTest, AFailedWriteKeepsTheOldModelAndOnlyTheTypedWriterHidesIt) {
    const auto cache = Online();
    cache.WriteModel("old");
    File::SetInterceptor([](FileOperation operation, const Path&) {
        if (operation == FileOperation::Write) throw IOException("The disk is full.");
    });

    EXPECT_THROW(Await(cache.WriteModelAsync("new")), IOException);
    Await(cache.WriteModelAsync(ResourceId{}));

    EXPECT_THAT(log.Errors(), ElementsAre("The disk is full."));
    EXPECT_EQ(Stored("OnlineCache.model"), "old");
}

TEST_F(CacheHandlerTest, TheListMixesPlainAndEncryptedLinesAndLosesATornTail) {
    const auto cache = Online();
    EXPECT_EQ(Await(cache.ReadListFile()), std::nullopt);
    Await(cache.WriteListFile("torn from the start"));
    cache.AppendList("a");
    Await(cache.AppendListAsync(""));
    EXPECT_THAT(Await(cache.ReadList()), Optional(ElementsAre("a", "")));

    File::AppendAllText(folder / "cache/OnlineCache.list", "{\"to");
    const AesParameters key = AesParameters::Create();
    cache.SetAesEncryption(key, CacheType::List);
    cache.AppendList("b");
    EXPECT_EQ(Await(cache.ReadListFile()), "a\n\n" + AesEncryptionExt::EncryptStringToString(key, "b") + "\n");
    EXPECT_ANY_THROW(Await(cache.ReadList()));

    Await(cache.ClearList());
    EXPECT_EQ(Await(cache.ReadListFile()), "");
    EXPECT_EQ(Await(cache.ReadList()), std::nullopt);
}

TEST_F(CacheHandlerTest, ListsOfRecordsCarryTypeNamesAndKeepTheLinesBeforeAFailure) {
    struct Unregistered final : ChangeEvent<Unregistered> {
        bool Try(const GameModel&) const override { return true; }
        void ApplyExecute(GameModel&) const override {}
    };
    RegisterInteropTypes();
    SimpleList<std::shared_ptr<IGameModelChangeEvent>> events;
    events.Add(std::make_shared<SelectLevelEvent>(1));
    events.Add(std::make_shared<Unregistered>());
    events.Add(std::make_shared<SelectLevelEvent>(2));
    const auto cache = Online();

    EXPECT_ANY_THROW(cache.AppendList(events));
    EXPECT_ANY_THROW(Await(cache.AppendListAsync(events)));
    cache.AppendList(SelectLevelEvent(3));

    const auto typed = AllOf(StartsWith("{\"$type\":"), HasSubstr("\"levelIndex\":1"));
    EXPECT_THAT(Await(cache.ReadList()), Optional(ElementsAre(typed, typed, StartsWith("{\"levelIndex\":3"))));
}

TEST_F(CacheHandlerTest, AnAbsentEtagDiffersFromAnEmptyOne) {
    const auto cache = Online();
    EXPECT_EQ(Await(cache.ReadEtag()), std::nullopt);
    Await(cache.WriteEtag("v1"));
    EXPECT_EQ(Stored("OnlineCache.etag"), "v1");
    Await(cache.WriteEtag(std::nullopt));
    EXPECT_EQ(Await(cache.ReadEtag()), "");
}

}  // namespace
