/*
 * Makes numbered sample data and loads a scroll list to show it, from JSON that is put together
 * out of the caller's pieces.
 */
#include "support/lists/NumberList.h"

#include <fmt/format.h>

#include "infrastructure/ui/lists/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

SharedArray<NumberArgs> Numbers(int count) {
    SharedArray<NumberArgs> numbers(count);
    for (int i = 0; i < count; ++i) numbers[i].Index = i;
    return numbers;
}

Infrastructure::UIScrollLayout& LoadScrollLayout(UIDriver& ui, std::string_view fields, std::string_view cell,
                                                 std::string_view siblings) {
    // Registered before the load, because the JSON names these types.
    Infrastructure::RegisterUIListsTypes();
    TypeModule("Tests").Add<NumberLayout>("");
    // Doubled braces come out as single ones. The three plain `{}` take `siblings`, `fields` and
    // `cell` in that order; fixed text follows the first two, hence their trailing commas.
    ui.Load(fmt::format(R"({{"Rect": {{}}, "Canvas": {{}}, "children": {{{} "List": {{
        "Rect": {{"size": 400}},
        "UIScrollLayout": {{{} "preserveTemplate": true, "template": "#Cell"}},
        "children": {{"Cell": {{{}}}}}}}}}}})",
                        siblings, fields, cell));
    return ui.Find<Infrastructure::UIScrollLayout>("List");
}
