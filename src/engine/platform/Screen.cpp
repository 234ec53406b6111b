#include "engine/platform/Screen.h"

#include "runtime/core/RaiseCatching.h"
#include "runtime/core/Static.h"

namespace Engine::Screen {
namespace {

struct ScreenState {
    IVec2 size = DEFAULT_SIZE;
    Event<IVec2> resized;
};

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
    return Rect::FromMinMax(Vec2(0), Vec2(Size()));
}

Event<IVec2>& Resized() {
    return Static<ScreenState>().resized;
}

void ReportSize(IVec2 size) {
    size = glm::max(size, IVec2(1));
    if (std::exchange(Static<ScreenState>().size, size) != size) RaiseCatching(Resized(), size);
}

}  // namespace Engine::Screen
