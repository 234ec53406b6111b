#pragma once

#include <string>
#include <string_view>

#include "interop/model/ResourceId.h"

namespace Ostrevan {

class GameModelConfig;
class IGameModelChangeEvent;

/// Walks a rule set and throws an `InvalidValueException` at the first value that breaks an invariant, with the path
/// from the rule set to that value. Rules come from outside (built in, cached, sent by a backend): whatever is put in
/// force has passed here, so that events, updates and the battle may index by what the rules say.
class RulesCheck {
public:
    /// The most that one amount of the rules may be: a price, a default count, a reward, or a reward times its count.
    /// Far beyond any balance, and two of them still add up within 32 bits.
    static constexpr int MAX_AMOUNT = 1'000'000'000;

    /// Throws at the first fault.
    static void Check(const GameModelConfig& rules);
    /// Throws unless the game could have sent the event under the rules in force, as a recorded one must be.
    static void CheckSent(const IGameModelChangeEvent& changeEvent);

    /// Names one step of the path for as long as it lives.
    class [[nodiscard]] Step {
    public:
        Step(RulesCheck& check, std::string_view member);
        Step(RulesCheck& check, size_t index);
        Step(const Step&) = delete;
        ~Step() { _check._path.resize(_previousLength); }

    private:
        RulesCheck& _check;
        size_t _previousLength;
    };

    [[nodiscard]] const GameModelConfig& Rules() const { return _rules; }

    /// Fails at `member` of the present value unless the invariant holds.
    void Expect(bool holds, std::string_view member, std::string_view invariant);
    [[noreturn]] void Fail(std::string_view member, std::string_view invariant) const;

    /// An amount from 1 to `MAX_AMOUNT`.
    void ExpectAmount(long long amount, std::string_view member);
    /// A resource of the inventory, named by its place and by an id that is its own or below 0, as events test it.
    void ExpectResource(const ResourceId& id, std::string_view member);
    void ExpectCharacter(int characterIndex, std::string_view member);
    void ExpectSpell(int spellIndex, std::string_view member);
    /// A number of levels that a character or spell of a checked index can gain: from 1 to its highest level, since a
    /// grant of more would be cut there anyway.
    void ExpectCharacterLevels(int characterIndex, int count, std::string_view member);
    void ExpectSpellLevels(int spellIndex, int count, std::string_view member);

private:
    explicit RulesCheck(const GameModelConfig& rules) : _rules(rules) {}

    const GameModelConfig& _rules;
    std::string _path;
};

}  // namespace Ostrevan
