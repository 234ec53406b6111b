#pragma once

#include "game/client/CharacterClientModel.h"
#include "game/client/ClientModelList.h"
#include "runtime/core/Event.h"

namespace Game {

/// The characters, and buying their levels. Made on first use, by `ServiceLocator<CharacterService>::Get()`.
///
/// Here as in the other client services a command throws when its check fails, so ask the check first. It returns false
/// only when the model refuses the change.
class CharacterService {
public:
    /// A shortage of resources or experience is `NotHasUpgrade`.
    enum class UpgradeErrorCode { None, NotPurchased, MaxLevel, NotHasUpgrade, NotEnoughResources, Unvailable };
    REFLECT_NESTED_ENUM(UpgradeErrorCode, None, NotPurchased, MaxLevel, NotHasUpgrade, NotEnoughResources, Unvailable)

    /// After an upgrade, and for every character when a model is installed.
    Event<const CharacterClientModel&> Updated;

    CharacterService();
    CharacterService(const CharacterService&) = delete;

    void Dispose() { _setup.Dispose(); }

    [[nodiscard]] const ClientModelList<CharacterClientModel>& Characters() const { return _characters; }
    [[nodiscard]] int Length() const { return _characters.Length(); }
    [[nodiscard]] const CharacterClientModel& operator[](int index) const { return _characters[index]; }

    bool CanUpgrade(const CharacterClientModel& model, UpgradeErrorCode* errorCode = nullptr) const;
    bool Upgrade(const CharacterClientModel& model);

private:
    void OnSetupEvent() const;

    ClientModelList<CharacterClientModel> _characters;
    Subscription _setup;
};

namespace CharacterServiceExt {

inline bool CanUpgrade(const CharacterService& service, int index,
                       CharacterService::UpgradeErrorCode* errorCode = nullptr) {
    return service.CanUpgrade(service[index], errorCode);
}

inline bool Upgrade(CharacterService& service, int index) {
    return service.Upgrade(service[index]);
}

[[nodiscard]] bool HaveAnyUpgrade(const CharacterService& service);

}  // namespace CharacterServiceExt
}  // namespace Game
