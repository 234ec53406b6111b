#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/core/RectTransform.h"
#include "support/engine/EngineHarness.h"

namespace Engine {
class Label;
}

/// Uses the interface as a player does: it knows only what the canvases show, and acts by injected pointers, through
/// the real hit test. It needs no display. What cannot be found or reached throws, and the message says what is there.
class UIDriver {
public:
    explicit UIDriver(EngineHarness& engine) : _engine(engine) {}

    /// Registers the toolkit, and puts a template that is given as JSON into the active scene.
    Engine::SceneObject& Load(std::string_view json);

    /// The topmost active object with that name, or whose path ends so: "Shop/Buy". "(Clone)" is left out of names.
    [[nodiscard]] Engine::SceneObject* TryFind(std::string_view name) const;
    [[nodiscard]] Engine::SceneObject& Find(std::string_view name) const;
    template <class T>
    [[nodiscard]] T& Find(std::string_view name) const {
        return Require(Find(name).GetComponent<T>(), name);
    }

    /// The topmost label that reads just so, tags aside. Labels that are faded out do not count; covered ones do.
    [[nodiscard]] Engine::Label* TryFindText(std::string_view text) const;
    [[nodiscard]] Engine::Label& FindText(std::string_view text) const;
    /// What all those labels read, back to front.
    [[nodiscard]] std::vector<std::string> Texts() const;
    /// A line for each of them that does not fit its rect.
    [[nodiscard]] std::vector<std::string> OverflowingTexts() const;

    /// A screen point on the object at which a press goes to it, or to the control that it is part of.
    [[nodiscard]] std::optional<Vec2> PointOn(Engine::SceneObject& object) const;

    // Each of these first scrolls the object into view if need be.

    void Click(Engine::SceneObject& object);
    void Click(std::string_view name) { Click(Find(name)); }
    void ClickText(std::string_view text);
    /// By a distance in the object's own units, in as many frames as `steps`.
    void Drag(Engine::SceneObject& object, Vec2 distance, int steps = 10);
    void Drag(std::string_view name, Vec2 distance, int steps = 10) { Drag(Find(name), distance, steps); }

private:
    [[nodiscard]] Vec2 Reach(Engine::SceneObject& object);
    void ScrollIntoView(Engine::SceneObject& object);

    EngineHarness& _engine;
    int _loadCount = 0;
};
