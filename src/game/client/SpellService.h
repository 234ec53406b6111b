#pragma once

#include "game/client/ClientModelList.h"
#include "game/client/SpellClientModel.h"
#include "runtime/core/Event.h"

namespace Game {

/// The spells, and buying their levels. It is made and used like the `CharacterService`.
class SpellService {
public:
    /// A shortage of resources is `NotHasUpgrade`.
    enum class UpgradeErrorCode {
        None,
        NotPurchased,
        MaxLevel,
        NotAllowed,
        NotEnoughResources,
        NotHasUpgrade,
        Unavailable
    };
    REFLECT_NESTED_ENUM(UpgradeErrorCode, None, NotPurchased, MaxLevel, NotAllowed, NotEnoughResources, NotHasUpgrade,
                        Unavailable)

    /// After an upgrade, and for every spell when a model is installed.
    Event<const SpellClientModel&> Updated;

    SpellService();
    SpellService(const SpellService&) = delete;

    void Dispose() { _setup.Dispose(); }

    [[nodiscard]] const ClientModelList<SpellClientModel>& Spells() const { return _spells; }
    [[nodiscard]] const SpellClientModel& operator[](int index) const { return _spells[index]; }

    bool CanUpgrade(const SpellClientModel& model, UpgradeErrorCode* errorCode = nullptr) const;
    bool Upgrade(const SpellClientModel& model);

private:
    void OnSetupEvent() const;

    ClientModelList<SpellClientModel> _spells;
    Subscription _setup;
};

namespace SpellServiceExt {

[[nodiscard]] bool HaveAnyUpgrade(const SpellService& service);

}  // namespace SpellServiceExt
}  // namespace Game
