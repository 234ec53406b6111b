/*
 * Checks that scrolling costs about the same however many items a list has. The same hundred-frame
 * scroll is timed on a list of 100,000 items and on one of 100, and the ratio of the two is the
 * result.
 */
#include "support/Bench.h"
#include "support/lists/NumberList.h"

using namespace Infrastructure;

namespace {

/// A list that scrolls to and fro in the middle of its items.
class ScrollingList {
public:
    ScrollingList(EngineHarness& engine, int count) : _engine(engine) {
        UIDriver ui(engine);
        _list->SetupLayout(&LoadScrollLayout(ui));
        _list->Show(Numbers(count));
    }
    ~ScrollingList() { _list->Dispose(); }

    void Scroll() const {
        // With 100 items the middle is 5000; the position then runs from 6850 down to 5000 and
        // back up to 6813.
        const float middle = 100.f * static_cast<float>(_list->ItemsCount() / 2);
        for (int frame = -50; frame < 50; ++frame) {
            _list->Layout().SetScrollPosition(middle + 37.f * static_cast<float>(std::abs(frame)));
            _engine.Step();
        }
    }

    [[nodiscard]] int CellCount() const { return _list->Layout().Container()->ChildCount(); }

private:
    EngineHarness& _engine;
    std::shared_ptr<UIScrollList<NumberItem>> _list = UIFactory::CreateWidget<UIScrollList<NumberItem>>();
};

double LongOverShort() {
    // Declared before the lists, so it is destroyed after them and their destructors still have an
    // engine.
    EngineHarness engine;
    const ScrollingList longList(engine, 100'000);
    const ScrollingList shortList(engine, 100);
    const double ratio = Bench::Ratio([&] { longList.Scroll(); }, [&] { shortList.Scroll(); });
    // The ratio only means something while both lists hold equally many cells, so a difference
    // ends the benchmark.
    if (longList.CellCount() != shortList.CellCount()) throw Exception("The long list keeps more cells.");
    return ratio;
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"scroll/scale", 1.5, LongOverShort}});
}
