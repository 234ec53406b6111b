/*
 * Fills a list row from its index, giving the number to both the row's label and its nested
 * widget, and logs the row's showing and hiding.
 */
#include "game/screens/samples/ExampleScroll.h"

#include "runtime/core/Text.h"

namespace GameUI {

void ExampleScrollItem::OnShow(Args& args) {
    Layout().label->SetText(Text::Format("Item index: {0}", args.Index));
    _widget->Update(Text::Format("From {0} scroll item", args.Index));
    Log::Warning(Text::Format("OnShow {0}", args.Index));
}

void ExampleScrollItem::OnHide(Args& args) {
    Log::Warning(Text::Format("OnHide {0}", args.Index));
}

}  // namespace GameUI
