/*
 * Loads a grid of 200 labelled icons into a fresh engine, then reports either what drawing it
 * takes or how many layout rebuilds happen while nothing changes. Both measurements start from the
 * state that ShowLabelledIcons leaves.
 */
#include <fmt/format.h>

#include "engine/ui/core/Layout.h"
#include "support/Bench.h"
#include "support/render/OffscreenDisplay.h"
#include "support/ui/UIDriver.h"

namespace {

constexpr int ICON_COUNT = 200;

/// A list that has all its icons in view, each with a panel, one of two sprites and a caption.
void ShowLabelledIcons(EngineHarness& engine) {
    std::string icons;
    for (int i = 0; i < ICON_COUNT; ++i) {
        // Doubled braces are fmt's escape for literal ones. Icons after the first begin with a
        // comma, so that the joined text stays valid JSON; icon 1 gets the Arrow sprite and the
        // caption x1.
        icons += fmt::format(R"({}"Icon{}": {{"Image": {{"radius": 8}}, "children": {{
            "Picture": {{"Image": {{"sprite": "ui/controls/{}"}}}}, "Caption": {{"Label": {{"text": "x{}", "outline": 0.08}}}}}}}})",
                             i == 0 ? "" : ",", i, i % 2 == 0 ? "Check" : "Arrow", i);
    }
    UIDriver(engine).Load(R"({"Rect": {}, "Canvas": {}, "ScrollRect": {}, "children": {
        "Content": {"Grid": {"columns": 10, "cellSize": [0, 46]}, "children": {)" +
                          icons + "}}}}");
    // Lets the layout work caused by loading happen before a caller starts to measure.
    engine.StepFrames(2);
}

double DrawCalls() {
    EngineHarness engine;
    ShowLabelledIcons(engine);
    return OffscreenDisplay().Draw();
}

double RebuildsAtRest() {
    EngineHarness engine;
    ShowLabelledIcons(engine);
    // The counter is cumulative, so the difference leaves out the rebuilds from loading.
    const int64_t before = Engine::LayoutRebuilder::RebuildCount();
    engine.StepFrames(10);
    return static_cast<double>(Engine::LayoutRebuilder::RebuildCount() - before);
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"ui/draws", 10, DrawCalls}, {"ui/idle-layouts", 0, RebuildsAtRest}});
}
