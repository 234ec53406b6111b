#pragma once

#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"

namespace GameMeta {

/// What the thin services of the older screens share. Get one with `ServiceLocator<T>::Get()`, once the meta settings
/// are registered. They read the holder's model at every call, so keep none of the references that they give.
class LegacyService {
public:
    [[nodiscard]] const Ostrevan::GameModel& GetGameModel() const { return GameModelHandler::RequireGameModel(); }

    /// True when it was accepted.
    bool SendEvent(const Ostrevan::IGameModelChangeEvent& changeEvent) const {
        return GameModelHandler::SendEvent(changeEvent);
    }

protected:
    LegacyService() = default;
    ~LegacyService() = default;

    /// Asks the rules themselves whether any of the first `count` entries could be bought. Nothing is sent.
    template <class PurchaseEvent>
    [[nodiscard]] bool CanPurchaseAny(int count) const {
        for (int index = 0; index < count; ++index) {
            if (PurchaseEvent(index).Try(GetGameModel())) return true;
        }
        return false;
    }
};

}  // namespace GameMeta
