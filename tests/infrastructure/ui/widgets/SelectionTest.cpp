/*
 * Checks which indexes a selection holds after binding, requests and changes of its limits, and
 * what it reports on the way. Both callbacks write short strings into one list, so the order of
 * selecting, deselecting and reaching the limit can be compared as a whole. Reports empties that
 * list, and each check therefore covers only what happened since the last one.
 */
#include <gmock/gmock.h>

#include "infrastructure/ui/widgets/Selection.h"

using namespace Infrastructure;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SelectionTest : public testing::Test {
protected:
    /// "+2" and "-2", with a "!" when immediate.
    std::vector<std::string> Reports() { return std::exchange(reports, {}); }

    // Declared before selection, whose callbacks write to it, so it is built earlier and destroyed
    // later.
    std::vector<std::string> reports;
    Selection selection{[this](int index, bool selected, bool immediate) {
                            reports.push_back(fmt::format("{}{}{}", selected ? '+' : '-', index, immediate ? "!" : ""));
                        },
                        SelectionParameters::Single(),
                        [this](bool reached) { reports.push_back(reached ? "full" : "room"); }};
};

}  // namespace

TEST_F(SelectionTest, ANewArrayIsFilledFromThePriorityIndexesAndThenFromZero) {
    // Filling stops at the minimum or at the end of the array. With a minimum of 3 and priority
    // {1}, 1 comes first, then 0, then 2, as 1 is already taken. A repeated priority index counts
    // once, and an empty array selects nothing.
    const struct {
        int min;
        int length;
        std::vector<int> priority;
        std::vector<int> selected;
    } cases[] = {
        {1, 4, {}, {0}},        {1, 4, {7, 1}, {7}}, {2, 4, {1, 1, 2}, {1, 2}},
        {3, 4, {1}, {1, 0, 2}}, {3, 2, {}, {0, 1}},  {1, 0, {2}, {}},
    };
    for (const auto& c : cases) {
        selection.SetParameters({c.min, 5}, /*updated=*/false);
        selection.Bind(SharedArray<char>(c.length), c.priority);
        EXPECT_EQ(selection.SelectedElements(), c.selected);
    }
}

TEST_F(SelectionTest, ReportsEachChangeButClearsSilentlyForAnotherArray) {
    const SharedArray<char> array(6);
    selection.Bind(array, {2});
    EXPECT_THAT(Reports(), ElementsAre("+2!", "full"));

    EXPECT_FALSE(selection.TrySelect(2));
    EXPECT_FALSE(selection.TryDeselect(2));
    // Binding the same array again keeps the selection and ignores the new priority.
    selection.Bind(array, {4});
    EXPECT_THAT(Reports(), IsEmpty());

    // With room for one, the old index has to leave before the new one enters, hence "room"
    // between the two.
    EXPECT_TRUE(selection.TrySelect(5));
    EXPECT_THAT(Reports(), ElementsAre("-2", "room", "+5", "full"));
    // The minimum of one still holds, so index 0 is filled in at once. The count ends where it
    // began, and neither "room" nor "full" is reported.
    selection.TryDeselectAll();
    EXPECT_THAT(Reports(), ElementsAre("-5", "+0!"));
    selection.Bind(SharedArray<char>(3), {1});
    EXPECT_THAT(Reports(), ElementsAre("+1!"));
}

TEST_F(SelectionTest, LimitsRefuseRequestsAndRefillOnlyWhenTheyChange) {
    EXPECT_THROW(selection.SetParameters({2, 1}), Exception);
    selection.Bind(SharedArray<char>(4));
    selection.SetParameters({2, 2}, /*updated=*/false);
    // The limits are the same as in the silent call above, so nothing is refilled and only index 0
    // from Bind is selected.
    selection.SetParameters({2, 2, true});
    EXPECT_TRUE(selection.TryDeselect(0)) << "below the minimum";

    // The new maximum triggers the refill to 0 and 1. Of the requested 3 and 2 only the first fits
    // under the limit of 3.
    selection.SetParameters({2, 3});
    selection.TrySelect(std::array{3, 2});
    EXPECT_THAT(selection.SelectedElements(), ElementsAre(0, 1, 3));
}
