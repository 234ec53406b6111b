#pragma once

#include <gmock/gmock.h>

#include "support/game/GameHarness.h"

/// A test of the whole game. Any error that the game logs fails it, those of its shutdown too.
class GameTest : public testing::Test, protected GameHarness {
protected:
    void TearDown() override {
        Quit();
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }

    using GameHarness::Run;
};
