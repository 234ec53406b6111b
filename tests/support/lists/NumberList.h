#pragma once

#include <string_view>

#include "engine/ui/graphics/Label.h"
#include "infrastructure/ui/lists/UIScrollList.h"
#include "support/ui/UIDriver.h"

struct NumberArgs {
    int Index = 0;
    float size = 0;

    [[nodiscard]] float GetSize() const { return size; }
    bool operator==(const NumberArgs&) const = default;
};

struct NumberLayout final : Infrastructure::UIScrollItemLayout {
    REFLECT(NumberLayout, (Infrastructure::UIScrollItemLayout))
};

/// Shows its index.
class NumberItem final : public Infrastructure::UIScrollListItem<NumberLayout, NumberArgs> {
    void OnShow(Args& args) override { Layout().GetComponent<Engine::Label>()->SetText(std::to_string(args.Index)); }
};

[[nodiscard]] SharedArray<NumberArgs> Numbers(int count);

/// Puts up a scroll layout named "List" of 400 × 400, with `fields` in its JSON and `cell` as its template. `siblings`
/// are further nodes beside it. Both `fields` and `siblings` end with a comma.
Infrastructure::UIScrollLayout& LoadScrollLayout(
    UIDriver& ui, std::string_view fields = "",
    std::string_view cell = R"("Rect": {"size": 100}, "Label": {}, "NumberLayout": {})",
    std::string_view siblings = "");
