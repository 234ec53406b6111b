/*
 * Keeps the size of the surface and the rows covered at its top in one shared state, works out the
 * safe area from both on demand, and raises events when either result changes.
 */
#include "engine/platform/Screen.h"

#include <algorithm>

#include "runtime/core/RaiseCatching.h"
#include "runtime/core/Static.h"

namespace Engine::Screen {
namespace {

struct ScreenState {
    IVec2 size = DEFAULT_SIZE;
    int coveredTop = 0;
    Event<IVec2> resized;
    Event<> safeAreaChanged;
};

/// Runs `change`, and tells whoever follows the safe area if it moved.
template <class Change>
void ChangeSafeArea(const Change& change) {
    const Rect before = SafeArea();
    change(Static<ScreenState>());
    if (SafeArea() != before) RaiseCatching(Static<ScreenState>().safeAreaChanged);
}

}  // namespace

IVec2 Size() {
    return Static<ScreenState>().size;
}

int Width() {
    return Size().x;
}

int Height() {
    return Size().y;
}

Rect SafeArea() {
    const ScreenState& state = Static<ScreenState>();
    // Limited here rather than in `CoverTop`: 1000 covered of 960 leaves one row, and the full
    // 1000 counts again once the surface is tall enough.
    const int covered = std::min(state.coveredTop, state.size.y - 1);
    return Rect::FromMinMax(Vec2(0), Vec2(state.size.x, state.size.y - covered));
}

void CoverTop(int pixels) {
    ChangeSafeArea([pixels](ScreenState& state) { state.coveredTop = std::max(pixels, 0); });
}

Event<IVec2>& Resized() {
    return Static<ScreenState>().resized;
}

Event<>& SafeAreaChanged() {
    return Static<ScreenState>().safeAreaChanged;
}

void ReportSize(IVec2 size) {
    size = glm::max(size, IVec2(1));
    ChangeSafeArea([size](ScreenState& state) {
        // Handlers of `Resized` already read the new size, and run before those of
        // `SafeAreaChanged`.
        if (std::exchange(state.size, size) != size) RaiseCatching(state.resized, size);
    });
}

}  // namespace Engine::Screen
