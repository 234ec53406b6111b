#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "runtime/tasks/Task.h"
#include "support/core/TempDirectory.h"

/// Hosts the engine for a test: the game's own frame loop, stepped by hand, with injected input and an empty data
/// folder. When it goes it destroys all scenes with their callbacks, so declare it after whatever those touch.
class EngineHarness {
public:
    static constexpr float FRAME = 1.f / 60;

    EngineHarness();
    EngineHarness(const EngineHarness&) = delete;
    ~EngineHarness();

    /// One frame. Background work is waited for first, so that no result depends on the machine's speed.
    void Step(float deltaTime = FRAME);
    void StepFrames(int count, float deltaTime = FRAME);
    /// As many frames as cover that much unscaled time.
    void Run(float seconds, float deltaTime = FRAME);
    /// False when the condition still does not hold after `maxFrames`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int maxFrames = 1000, float deltaTime = FRAME);

    /// Steps until the task ends, and returns its result or throws its error; throws too if it does not end.
    template <class T>
    T Await(const Task<T>& task, int maxFrames = 1000) {
        if (!RunUntil([&task] { return task.IsCompleted(); }, maxFrames)) throw Exception("The task did not end.");
        return task.Result();
    }

    // Each gesture runs the frames that it takes. To put several inputs in one frame, use `Input::Report…` and `Step`.

    void KeyDown(Engine::Key key);
    void KeyUp(Engine::Key key);
    void TapKey(Engine::Key key);
    void Type(std::string_view text);

    void PointerDown(Vec2 position, int pointerId = Engine::PointerInput::MOUSE_ID);
    void PointerMove(Vec2 position, int pointerId = Engine::PointerInput::MOUSE_ID);
    void PointerUp(Vec2 position, int pointerId = Engine::PointerInput::MOUSE_ID);
    void Click(Vec2 position);
    /// Presses, moves in equal steps, a frame each, and releases.
    void Drag(Vec2 from, Vec2 to, int steps = 10);
    void Scroll(Vec2 position, Vec2 notches);

    /// Adds a file to the content, over the game's own: `WriteContent("ui/Card.template.json", "{…}")`.
    void WriteContent(const Path& relativePath, std::string_view text);

    /// From now on no asynchronous load ends until the test says so, by the key, label, path or scene name asked for.
    void HoldLoads();
    /// Oldest first.
    [[nodiscard]] std::vector<std::string> HeldLoads() const;
    /// Each ends the oldest held load of that key, and runs a frame. They throw when there is none.
    void FinishLoad(std::string_view key);
    void FailLoad(std::string_view key, std::string message = "The load failed.");

private:
    struct HeldLoad {
        std::string key;
        TaskCompletionSource<> permission;
    };

    Task<> Hold(const std::string& key);
    [[nodiscard]] TaskCompletionSource<> TakeHeld(std::string_view key);

    std::vector<HeldLoad> _heldLoads;
    TempDirectory _dataFolder;
    TempDirectory _content;
};
