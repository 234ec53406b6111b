/*
 * Gives a view access to its handler and, through the handler's context, to its entity.
 */
#include "game/view/core/View.h"

#include "game/view/core/ViewHandler.h"

namespace GameLogic {

ViewHandler& View::Handler() const {
    return Require(_handler, "handler of a view");
}

Corvantis::Entity View::GetEntity() const {
    return Handler().Context();
}

}  // namespace GameLogic
