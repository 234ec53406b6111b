/*
 * Drives the engine's frame loop by hand for tests: a gesture reports input and then steps a
 * frame, so the engine has handled it when the call returns. All frames pass through `Step`, which
 * lets background work finish first. Once `HoldLoads` has set the gate, a load waits on a task
 * kept in `_heldLoads`, until `FinishLoad` or `FailLoad` takes it out by key and completes it.
 */
#include "support/engine/EngineHarness.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/assets/RegisterTypes.h"
#include "engine/platform/Application.h"
#include "engine/scene/FrameLoop.h"
#include "runtime/core/Convert.h"
#include "runtime/tasks/Scheduler.h"

using namespace Engine;

EngineHarness::EngineHarness() {
    RegisterAssetsTypes();
    // A folder that was set beforehand stays, which lets `GameHarness` choose one that outlasts
    // this object.
    if (!Application::HasDataFolder()) Application::SetDataFolder(_dataFolder.GetPath());
}

EngineHarness::~EngineHarness() {
    // As the game quits.
    FrameLoop::End();
    // The gate points to this harness, so it must go before the members do.
    Assets::SetLoadGate({});
}

void EngineHarness::Step(float deltaTime) {
    Scheduler::WaitForBackgroundWork();
    FrameLoop::Step(deltaTime);
}

void EngineHarness::StepFrames(int count, float deltaTime) {
    for (int i = 0; i < count; ++i) Step(deltaTime);
}

void EngineHarness::Run(float seconds, float deltaTime) {
    // Without it, a quotient that float division leaves just above 60 would be rounded up to 61
    // frames. Real fractions still round up: 0.1 s at 45 frames a second is 4.5, which makes 5.
    constexpr float ROUNDING = 1e-3f;
    StepFrames(Saturate(std::ceil(seconds / deltaTime - ROUNDING)), deltaTime);
}

bool EngineHarness::RunUntil(const std::function<bool()>& condition, int maxFrames, float deltaTime) {
    // The condition is tested before each step, so one that already holds costs no frame. With
    // `maxFrames` of 3 it is tested up to four times, the last time after the third frame.
    for (int frames = 0; !condition(); ++frames) {
        if (frames == maxFrames) return false;
        Step(deltaTime);
    }
    return true;
}

void EngineHarness::KeyDown(Key key) {
    Input::ReportKey(key, true);
    Step();
}

void EngineHarness::KeyUp(Key key) {
    Input::ReportKey(key, false);
    Step();
}

void EngineHarness::TapKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void EngineHarness::Type(std::string_view text) {
    Input::ReportText(text);
    Step();
}

void EngineHarness::PointerDown(Vec2 position, int pointerId) {
    Input::ReportPointer({PointerInput::Kind::Down, pointerId, position});
    Step();
}

void EngineHarness::PointerMove(Vec2 position, int pointerId) {
    Input::ReportPointer({PointerInput::Kind::Move, pointerId, position});
    Step();
}

void EngineHarness::PointerUp(Vec2 position, int pointerId) {
    Input::ReportPointer({PointerInput::Kind::Up, pointerId, position});
    Step();
}

void EngineHarness::Click(Vec2 position) {
    PointerDown(position);
    PointerUp(position);
}

void EngineHarness::Drag(Vec2 from, Vec2 to, int steps) {
    PointerDown(from);
    // Counts from 1 because the press was already at `from`. The last fraction is exactly 1, so
    // the final move lands on `to`: from 0 to 100 in 10 steps the pointer visits 10, 20 and so on
    // up to 100.
    for (int i = 1; i <= steps; ++i) PointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    PointerUp(to);
}

void EngineHarness::Scroll(Vec2 position, Vec2 notches) {
    // No step here: the move below runs the frame, so the scroll and the position arrive together.
    Input::ReportScroll(notches);
    PointerMove(position);
}

void EngineHarness::WriteContent(const Path& relativePath, std::string_view text) {
    _content.Write(relativePath, text);
    Content::Mount(_content.GetPath());
}

void EngineHarness::HoldLoads() {
    Assets::SetLoadGate({this, &EngineHarness::Hold});
}

std::vector<std::string> EngineHarness::HeldLoads() const {
    std::vector<std::string> keys;
    for (const HeldLoad& load : _heldLoads) keys.push_back(load.key);
    return keys;
}

void EngineHarness::FinishLoad(std::string_view key) {
    TakeHeld(key).TrySetResult();
    Step();
}

void EngineHarness::FailLoad(std::string_view key, std::string message) {
    TakeHeld(key).TrySetException(std::make_exception_ptr(ContentException(std::move(message))));
    Step();
}

Task<> EngineHarness::Hold(const std::string& key) {
    return _heldLoads.emplace_back(HeldLoad{key}).permission.GetTask();
}

TaskCompletionSource<> EngineHarness::TakeHeld(std::string_view key) {
    // Loads are appended at the back, so the first match is the oldest of that key.
    const auto load = std::ranges::find(_heldLoads, key, &HeldLoad::key);
    if (load == _heldLoads.end()) throw KeyNotFoundException("No load of [ " + std::string(key) + " ] is held.");
    // Copied out so that the entry is gone before the caller completes it. Code which that
    // completion resumes may then hold further loads without meeting this one again.
    const TaskCompletionSource<> permission = load->permission;
    _heldLoads.erase(load);
    return permission;
}
