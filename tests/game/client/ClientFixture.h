/*
 * Starts a sample game in the constructor and steps the engine once, so a test body begins with
 * services that have had a frame to take in the starting model.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/battle/stat_info/StatInfoConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "generic/events/EngineEventHandler.h"
#include "support/core/LogCapture.h"
#include "support/holder/RecordedEvents.h"
#include "support/meta_settings/SampleMetaSettings.h"

/// A new player under the sample settings.
class ClientFixture : public testing::Test {
protected:
    ClientFixture() {
        Generic::EngineEventHandler::Initialize();
        Corvantis::ServiceLocator<GameLogic::StatInfoConfig>::Create();
        sample.StartGame();
        engine.Step();
    }

    template <class Service>
    static Service& Get() {
        return Corvantis::ServiceLocator<Service>::Get();
    }

    static const Ostrevan::GameModel& Model() { return GameMeta::GameModelHandler::RequireGameModel(); }
    static int Coins() { return Model().InventoryGameModel.ReadResource(0).Count; }

    /// Runs the frame in which the services hear of it.
    void ChangeModel(const std::function<void(Ostrevan::GameModel&)>& change) {
        sample.ChangeModel(change);
        engine.Step();
    }

    // Matches a callable that throws Exception. Only the end of the message is compared, so a case
    // may give just its "(code: ...)" part.
    static auto Fails(const std::string& message) {
        return testing::ThrowsMessage<Exception>(testing::EndsWith(message));
    }

    // Built in this order and destroyed in reverse: sample takes engine, and log is in place
    // before both.
    LogCapture log;
    RecordedEvents sent;
    EngineHarness engine;
    SampleMetaSettings sample{engine};
};
