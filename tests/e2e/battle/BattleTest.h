#pragma once

#include "corvantis/messaging/Messenger.h"
#include "corvantis/services/ServiceLocator.h"
#include "e2e/GameTest.h"
#include "engine/assets/Content.h"
#include "engine/localization/Translations.h"
#include "engine/ui/graphics/Label.h"
#include "game/battle/driver/GameRuntime.h"
#include "game/battle/squad/PlayerStatePart.h"
#include "game/client/GameService.h"
#include "game/config/meta/ResourceConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "infrastructure/ui/windows/UIWindowDispatcher.h"
#include "interop/events/InventoryEvents.h"
#include "interop/model/GameModel.h"

/// A new player's first battle, and the means to arrange it.
class BattleTest : public GameTest {
protected:
    template <class T>
    static T& Part() {
        return Corvantis::ServiceLocator<T>::Require();
    }
    static const Ostrevan::GameModel& Model() { return GameMeta::GameModelHandler::RequireGameModel(); }
    static GameLogic::SquadData& Squad() { return Part<GameLogic::PlayerStatePart>().squadData; }
    static int PauseCount() { return Part<GameLogic::GameRuntime>().PauseCount(); }

    static int Owned(const std::string& name) { return Model().InventoryGameModel.ReadResource(Resource(name)).Count; }
    static void SetOwned(const std::string& name, int count) {
        GameMeta::GameModelHandler::SendEvent(
            Ostrevan::ChangeResourceEvent(Resource(name), count - Owned(name), Ostrevan::EventPriority::Passive));
    }
    static void Collect(const std::string& name, int count) {
        GameMeta::GameModelHandler::SendEvent(
            Ostrevan::PickUpResourceEvent(Resource(name), count, Ostrevan::EventPriority::Passive));
    }
    /// As a sign-in does, but with a model that has been changed by hand.
    static void ReplaceModel(const std::function<void(Ostrevan::GameModel&)>& change) {
        const auto model = std::make_shared<Ostrevan::GameModel>(Model());
        change(*model);
        GameMeta::GameModelHandler::SetupModel(model);
    }

    /// Counts the messages of a type from now on.
    template <class TMessage>
    const int& Count() {
        const auto count = std::make_shared<int>(0);
        _counters += Corvantis::Messenger::SubscribeScoped<TMessage>([count](const TMessage&) { ++*count; });
        return *count;
    }

    [[nodiscard]] bool Shows(std::string_view name) const { return UI().TryFind(name) != nullptr; }
    [[nodiscard]] bool Reads(std::string_view text) const { return UI().TryFindText(text) != nullptr; }
    [[nodiscard]] std::string TextOf(std::string_view name) const { return UI().Find<Engine::Label>(name).GetText(); }
    void WaitForObject(std::string_view name) const {
        WaitFor(name, [&] { return Shows(name); });
    }

    /// Takes the last card for as long as any is offered.
    void PickCards() const {
        while (Shows("Cards/Card")) ClickWhenPressable("Cards/Card");
    }
    void WaitForResume() const {
        WaitFor("the battle to go on", [] { return PauseCount() == 0; }, 1);
    }
    void StartFighting() {
        LaunchIntoBattle();
        PickCards();
        WaitForResume();
    }
    /// From the menu, a spell's window, which plays the spell's showcase as a battle of its own, up to where that has
    /// started. The daily gift comes first.
    void OpenASpellsShowcase() const {
        WaitFor("the daily gift", [] { return Part<Infrastructure::UIWindowDispatcher>().TryHideCurrent(); });
        UI().ClickText("Spells");
        Run(1);
        UI().ClickText("Bolt");
        Run(1);
        UI().ClickText("Upgrade");
        WaitFor("the showcase", [] {
            return Part<Game::GameService>().Mode() == Game::GameMode::Demo &&
                   Part<GameLogic::GameRuntime>().HasBattle();
        });
    }
    void KillSquad() const {
        // A revive takes a tick to lift the last defeat.
        Run(0.1f);
        while (Squad().HasAliveCharacters()) Squad().KillCharacter(Squad().aliveCharacters[0]);
        WaitForObject("DefeatScreen");
    }

    /// A picture in each language.
    void Pictures(const std::string& name) {
        for (const auto& [language, suffix] : {std::pair{"Русский", "_ru"}, {"English", ""}}) {
            Engine::Translations::SetLanguage(language, false);
            Frames().StepFrames(2, 0);
            Screenshot("battle_" + name + suffix);
        }
    }

    void TearDown() override {
        _counters.Clear();
        GameTest::TearDown();
    }

private:
    static Ostrevan::ResourceId Resource(const std::string& name) {
        return Engine::Content::Load<GameMeta::ResourceConfig>("meta/resources/" + name).GetResourceId();
    }

    Subscriptions _counters;
};
