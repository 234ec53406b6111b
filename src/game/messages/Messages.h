#pragma once

#include <string>

// What travels through `Corvantis::Messenger`. A message that carries a game type is declared beside that type.

namespace Generic {

/// A screen object was activated. `id` is its class name.
struct ShowScreenMessage {
    std::string id;
};

/// A screen object was deactivated. `id` is its class name.
struct HideScreenMessage {
    std::string id;
};

}  // namespace Generic

namespace GameLogic {

struct PlayerDeathMessage {};
struct PlayerReviveMessage {};

}  // namespace GameLogic

namespace GameMeta {

struct StartCheckConnectionMessage {};

class EndCheckConnectionMessage {
public:
    EndCheckConnectionMessage() = default;
    explicit EndCheckConnectionMessage(bool success) : _success(success) {}

    [[nodiscard]] bool Success() const { return _success; }

private:
    bool _success = false;
};

struct SignInStartMessage {
    bool silent = false;
    bool anon = false;
};

}  // namespace GameMeta

namespace GameUI {

/// The player pressed the active spell's button while it could not be used.
struct AttemptClickToActiveSpellMessage {
    bool isChanged = false;
    bool isSpellCasted = false;
};

struct LegacyOpenSettingsMessage {};
struct LevelUpSpellsRefreshedMessage {};
struct PlayerSurrenderMessage {};

}  // namespace GameUI

namespace Game {

/// Asks for the store's review prompt at once, without the usual delay.
struct InAppReviewMessage {};

struct LegacyGameScreenMessage {
    /// True shows the battle screen, false hides it.
    bool showOrHide = false;
};

}  // namespace Game
