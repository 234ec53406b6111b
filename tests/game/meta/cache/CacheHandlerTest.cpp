/*
 * Checks how models and lists are stored for each kind of cache, by comparing what the handler
 * returns with what the files hold. Each test works in a temporary data folder of its own, where
 * the files lie under `cache`. A task is awaited before its file is looked at, so that the write
 * is over by then.
 */
#include <gmock/gmock.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "engine/platform/Application.h"
#include "game/meta/cache/CacheHandler.h"
#include "support/core/Await.h"
#include "support/core/LogCapture.h"
#include "support/core/TempDirectory.h"

using namespace Corvantis;
using namespace GameMeta;
using namespace testing;

namespace {

struct CacheHandlerTest : Test {
    TempDirectory folder;
    LogCapture log;

    CacheHandlerTest() { Engine::Application::SetDataFolder(folder.GetPath()); }

    static CacheHandler<OnlineCache> Online() { return CacheHandler<OnlineCache>::GetCacheHandler(); }
    std::string Stored(const char* name) const { return File::ReadAllText(folder / "cache" / name); }
};

TEST_F(CacheHandlerTest, AModelReadsBackPlainOrEncryptedAndTheCipherBelongsToOneKind) {
    const auto cache = Online();
    EXPECT_EQ(Await(cache.ReadModelText()), std::nullopt);
    Await(cache.WriteModelAsync("{}"));
    EXPECT_EQ(Stored("OnlineCache.model"), "{}");

    const AesParameters key = AesParameters::Create();
    // Set through a second handler, while the write below goes through `cache`: handlers of one
    // kind share their key.
    Online().SetAesEncryption(key, CacheType::Model);
    Await(cache.WriteModelAsync("{\"a\":1}"));
    EXPECT_EQ(Stored("OnlineCache.model"), AesEncryptionExt::EncryptStringToString(key, "{\"a\":1}"));
    EXPECT_EQ(Await(cache.ReadModelText()), "{\"a\":1}");

    // The online key leaves the offline cache plain, and a text that is no whole JSON is stored as
    // it came.
    Await(CacheHandler<OfflineCache>::GetCacheHandler().WriteModelAsync("{\"resou"));
    EXPECT_EQ(Stored("OfflineCache.model"), "{\"resou");
}

TEST_F(CacheHandlerTest, AFailedWriteFailsTheTaskAndKeepsTheOldModel) {
    const auto cache = Online();
    Await(cache.WriteModelAsync("old"));
    File::SetInterceptor([](FileOperation operation, const Path&) {
        if (operation == FileOperation::Write) throw IOException("The disk is full.");
    });
    // The failure reaches the caller through the task alone, so the log must stay empty.
    EXPECT_THROW(Await(cache.WriteModelAsync("new")), IOException);
    File::SetInterceptor({});
    EXPECT_EQ(Stored("OnlineCache.model"), "old");
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(CacheHandlerTest, TheListMixesPlainAndEncryptedLinesAndLosesATornTail) {
    const auto cache = Online();
    const CacheFile& list = cache.GetFile(CacheType::List);
    EXPECT_EQ(Await(cache.ReadListFile()), std::nullopt);
    // Without a line break the whole text counts as a torn tail. The drain drops it and writes "a"
    // and an empty line, "a\n\n".
    list.WriteStored("torn from the start");
    std::vector<std::string> entries{"a", ""};
    list.DrainInto(entries);
    EXPECT_THAT(entries, IsEmpty());

    File::AppendAllText(folder / "cache/OnlineCache.list", "{\"to");
    const AesParameters key = AesParameters::Create();
    cache.SetAesEncryption(key, CacheType::List);
    entries = {"b"};
    list.DrainInto(entries);
    // The torn `{"to` is cut off before "b" is added. Lines come back as stored: "a" stays plain,
    // and "b" is not decrypted.
    EXPECT_EQ(Await(cache.ReadListFile()), "a\n\n" + AesEncryptionExt::EncryptStringToString(key, "b") + "\n");
}

}  // namespace
