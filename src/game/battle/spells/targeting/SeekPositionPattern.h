#pragma once

#include <optional>

#include "game/battle/spells/state/RootPoint.h"
#include "game/battle/spells/targeting/SeekTargetRequest.h"
#include "runtime/core/Math.h"
#include "runtime/reflection/Reflect.h"

namespace GameLogic {

/// Where something is cast, and which way it faces.
struct Placement {
    Vec2 position;
    float rotation = 0;
};

/// Decides where a cast acts, in three steps. A step that fails ends the request.
/// Its numbers are evaluated on the request's source, and all that it works out on the way lies in the cache.
struct SeekPositionPattern {
    RootPoint positionRootPoint = RootPoint::Character;

    virtual ~SeekPositionPattern() = default;

    /// As the request is posted: this is where to ask for targets.
    [[nodiscard]] virtual bool TrySetupSeekRequest(const SeekTargetRequest&) const { return true; }
    /// As it is answered: this is where to choose one.
    [[nodiscard]] virtual bool ReceiveSeekRequest(SeekTargetCache&, const SeekTargetRequest&) const { return true; }
    /// Once for each position that is wanted.
    [[nodiscard]] virtual std::optional<Placement> CreateTransform(const SeekTargetCache& cache,
                                                                   const SeekTargetRequest& request) const = 0;

    REFLECT(SeekPositionPattern, (), positionRootPoint)

protected:
    /// Empty when it is gone.
    [[nodiscard]] Entity FindPositionRoot(const SeekTargetRequest& request) const {
        return FindRoot(positionRootPoint, request.character, request.source);
    }
};

/// Right at the root, facing as it does.
struct ForwardDirectionSeekPositionPattern final : SeekPositionPattern {
    [[nodiscard]] std::optional<Placement> CreateTransform(const SeekTargetCache& cache,
                                                           const SeekTargetRequest& request) const override;

    REFLECT(ForwardDirectionSeekPositionPattern, (SeekPositionPattern))
};

}  // namespace GameLogic
