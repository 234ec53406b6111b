/*
 * Lets the subscribers of one event fill a shared batch, then submits it.
 */
#include "engine/render/draw2d/Overlays.h"

#include "engine/render/draw2d/Batch2D.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"

namespace Engine::Overlays {

namespace {

struct State {
    Event<Batch2D&> drawing;
    Batch2D batch;
};

}  // namespace

Event<Batch2D&>& Drawing() {
    return Static<State>().drawing;
}

void Draw(IVec2 screenSize) {
    auto& [drawing, batch] = Static<State>();
    batch.Begin(screenSize);
    drawing.ForEach([&](auto handler) {
        // Clears the transform that the handler before may have left.
        batch.SetTransform({});
        // Caught for each handler, so the others still draw and the batch is submitted.
        Log::Catching([&] { handler(batch); });
    });
    batch.Submit();
}

}  // namespace Engine::Overlays
