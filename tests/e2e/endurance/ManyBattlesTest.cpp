/*
 * Plays fifty battles in one process and checks that the fiftieth leaves no more behind than the
 * fifth did. A Census takes its counts while it is constructed, so the place where the test
 * declares one decides what it measures. Both are taken at the end of a round, back in the menu,
 * and what differs between them comes from the 45 battles in between. What the first five load or
 * pool once is in both counts.
 */
#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
#define OSTREVAN_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested, since a preprocessor without __has_feature cannot parse its argument, even behind a
// false &&.
#define OSTREVAN_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef OSTREVAN_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "game/battle/squad/PlayerExperienceStatePart.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/battle/world/GameCompletionStatePart.h"
#include "game/client/GameService.h"
#include "game/screens/common/EntryIds.h"
#include "infrastructure/audio/playback/AudioEventPlayer.h"
#include "infrastructure/localization/Localization.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameLogic;

namespace {

int CountAssetReferences() {
    int count = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Content::Root())) {
        const std::string path = file.path().lexically_relative(Content::Root()).string();
        // Cut at the first dot, so "a/b.x.json" is asked for as "a/b"; a path without a dot stays
        // whole.
        count += Assets::ReferenceCount(path.substr(0, path.find('.')));
    }
    return count;
}

/// What the program holds on its heap: the sanitizer's own count where it runs, the C library's otherwise.
size_t HeapBytes() {
#ifdef OSTREVAN_ADDRESS_SANITIZER
    // The sanitizer replaces malloc, so the C library's figures would miss the program's blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped apart from the arenas.
    return heap.uordblks + heap.hblkhd;
#endif
}

struct Census {
    size_t soundPlayers = Scenes::FindComponents<Infrastructure::AudioEventPlayer>(/*includeInactive=*/true).size();
    // Reads soundPlayers, which must stay declared above it: members are initialized in order of
    // declaration.
    size_t sceneObjects = Scenes::FindComponents<Transform>(/*includeInactive=*/true).size() - soundPlayers;
    int assetReferences = CountAssetReferences();
    int subscriptions = PlayerStatePart::PlayerDefeated().Count() + GameCompletionStatePart::WinGameEvent().Count() +
                        PlayerExperienceStatePart::PlayerLevelUpEvent().Count() +
                        FrameLoop::On(FramePhase::Update).Count() +
                        Infrastructure::Localization::CurrentLanguageUpdated().Count() + Scenes::Unloaded().Count();
    size_t bytes = HeapBytes();
};

struct ManyBattles : GameTest {
    // Expects the main menu and ends there again, ready for the next call.
    void PlayOne() {
        Game::GameService& service = ServiceLocator<Game::GameService>::Require();
        ASSERT_TRUE(service.Play(service[0]));
        WaitForScreen(GameUI::ScreenType::HUD);
        Run(1);
        ClickWhenPressable("Cards/Card");
        Frames().Run(10, 0.1f);
        while (UI().TryFind("Cards/Card")) ClickWhenPressable("Cards/Card");
        // Wins by decree, so that no round depends on how the fight goes.
        ServiceLocator<GameCompletionStatePart>::Require().WinGame();
        Run(1);
        UI().ClickText("To the menu");
        WaitForScreen(GameUI::ScreenType::MAIN_MENU);
        Run(0.5f);
        ServiceLocator<Infrastructure::UIWindowDispatcher>::Require().TryHideCurrent();
        Frames().Run(7, 0.25f);
    }
};

TEST_F(ManyBattles, LeaveNothingBehind) {
    LaunchIntoMenu();
    // A failed ASSERT returns from PlayOne alone; without this wrapper the loop would go on from
    // an unknown screen.
    for (int battle = 1; battle <= 5; ++battle) ASSERT_NO_FATAL_FAILURE(PlayOne());
    ASSERT_THAT(TakeErrors(), testing::IsEmpty());
    const Census fifth;
    for (int battle = 6; battle <= 50; ++battle) ASSERT_NO_FATAL_FAILURE(PlayOne());
    ASSERT_THAT(TakeErrors(), testing::IsEmpty());
    const Census fiftieth;

    // Compared exactly, since a single object lost in each battle would add 45.
    EXPECT_EQ(fiftieth.sceneObjects, fifth.sceneObjects);
    // Their pool grows to the most sounds that ever played at once; one lost in each battle would add 45.
    EXPECT_LT(fiftieth.soundPlayers, fifth.soundPlayers + 20);
    EXPECT_EQ(fiftieth.assetReferences, fifth.assetReferences);
    EXPECT_EQ(fiftieth.subscriptions, fifth.subscriptions);
    // Chance brings a few more spells' templates, and pools grow to their fullest battle.
    EXPECT_LT(fiftieth.bytes, fifth.bytes + fifth.bytes / 20);
}

}  // namespace
