/*
 * Gives a thread its own view of the rules and of server time, through a thread-local context and
 * an installed pointer for each named sub-rule. `OfMainThread` gathers what is in force, and a
 * `Scope` installs it and later puts back what it replaced. Scopes on a thread may nest if they
 * end in the reverse order of their start.
 */
#include "interop/rules/EventContext.h"

#include <tuple>
#include <utility>

#include "corvantis/services/ServiceLocator.h"
#include "interop/rules/GameModelConfig.h"

namespace Ostrevan {
namespace {

thread_local const EventContext* installed = nullptr;

/// Each sub-rule that events look up by its own type.
template <class Visit>
void ForEachNamedRule(const GameModelConfig& rules, Visit visit) {
    visit(Require(rules.locationLevelsConfig));
    visit(Require(rules.inventoryConfig));
    visit(Require(rules.charactersConfig));
    visit(Require(rules.spellsConfig));
    visit(Require(rules.rewardsModelConfig));
}

}  // namespace

struct EventContext::Scope::Previous {
    const EventContext* context = nullptr;
    std::tuple<const LocationLevelsModelConfig*, const InventoryModelConfig*, const CharactersModelConfig*,
               const SpellsModelConfig*, const RewardsModelConfig*>
        rules;
};

EventContext EventContext::OfMainThread() {
    const ServerTimeService* serverTime = Corvantis::ServiceLocator<ServerTimeService>::Instance();
    // Without a registered service the context gets a default clock of its own, and none is
    // registered.
    return {GameModelConfig::Current(), serverTime ? *serverTime : ServerTimeService()};
}

const EventContext* EventContext::Installed() {
    return installed;
}

EventContext::EventContext(std::shared_ptr<const GameModelConfig> rules, ServerTimeService serverTime)
    : _rules(std::move(rules)), _serverTime(serverTime) {
    (void)Require(_rules, "The rules of an event context");
}

EventContext::Scope::Scope(const EventContext& context) : _previous(std::make_unique<Previous>()) {
    _previous->context = std::exchange(installed, &context);
    ForEachNamedRule(*context.Rules(), [this]<class Rule>(const Rule& rule) {
        // The rule's type picks the tuple element, so a rule added to `ForEachNamedRule` needs its
        // pointer type in `Previous::rules` to compile.
        std::get<const Rule*>(_previous->rules) = Rule::InstallOnThisThread(&rule);
    });
}

EventContext::Scope::~Scope() {
    // Null pointers are put back as well: `decltype` takes just the type of `*rules` and
    // dereferences nothing.
    std::apply([](auto*... rules) { (std::remove_cvref_t<decltype(*rules)>::InstallOnThisThread(rules), ...); },
               _previous->rules);
    installed = _previous->context;
}

}  // namespace Ostrevan
