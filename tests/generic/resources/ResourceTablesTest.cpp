/*
 * Checks how numeric ids lead to assets and to plain values. A config holds tables of ids beside
 * their contents, Initialize turns them into a lookup, and references resolve their id through it
 * when asked.
 */
#include <gmock/gmock.h>

#include "generic/resources/ResourceManagerConfig.h"

namespace {

using namespace Generic::ResourceManagement;

struct Clip final : Engine::Asset {};

template <class T>
void AddTable(ResourceManagerConfig& config, std::vector<int> ids, std::initializer_list<T> values) {
    auto table = std::make_unique<ResourceContainerOf<T>>();
    table->ids = std::move(ids);
    table->resources = SharedArray<T>::Of(values);
    config.resourceContainers.push_back(std::move(table));
}

TEST(ResourceTables, AnAssetReferenceFindsItsIdOnceATableHasIt) {
    const Engine::Asset plain;
    const Clip clip;
    ResourceManagerConfig config;
    config.assetContainer.assets = {&plain, &clip};
    config.assetContainer.ids = {7, 3};
    config.Initialize();
    EXPECT_EQ(AssetContainer::IdToAsset<Clip>(3), &clip);
    EXPECT_EQ(AssetContainer::IdToAsset(5), nullptr);
    // Id 7 exists but holds a plain asset, so asking for a Clip throws, whereas the unknown id 5
    // above gives null.
    EXPECT_THROW((void)AssetContainer::IdToAsset<Clip>(7), InvalidCastException);

    AssetReference<Clip> reference;
    reference.id = 5;
    EXPECT_THROW((void)reference.GetAsset(), OutOfRangeException);
    config.assetContainer.ids = {7, 5};
    // Changed ids count only after another Initialize. The earlier failure is not remembered by
    // the reference.
    config.Initialize();
    EXPECT_EQ(reference.GetAsset(), &clip);

    // Shutting down a config that is not the current one must leave the current one in place.
    ResourceManagerConfig().DeInitialize();
    EXPECT_EQ(ResourceManagerConfig::Instance(), &config);
}

TEST(ResourceTables, ValuesShareOneRangeOfIds) {
    ResourceManagerConfig config;
    AddTable(config, {4}, {1.5f});
    AddTable(config, {8, 9}, {80, 90});
    config.Initialize();
    FieldReference<int> reference;
    reference.id = 9;
    EXPECT_EQ(reference.GetFieldIndex().GetContent(), 90);

    AddTable(config, {4}, {'x'});
    // Id 4 already belongs to the float table; a different value type does not make it available
    // again.
    EXPECT_THROW(config.Initialize(), DuplicateKeyException);
}

}  // namespace
