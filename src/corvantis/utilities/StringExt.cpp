/*
 * Deletes a substring by replacing it with nothing, and adds single items to the composite text
 * that the header's loop builds.
 */
#include "corvantis/utilities/StringExt.h"

namespace Corvantis::StringExt {

std::string Remove(std::string_view str, std::string_view value) {
    if (value.empty()) throw ArgumentException("The text to remove is empty.", "value");
    return Text::Replace(str, value, "");
}

void CompositeLayout::Append(std::string& text, int index, std::string_view item) const {
    if (vertical) text += '\n';
    if (!separator.empty()) {
        text += separator;
    } else if (numerate) {
        text += Format("{0}. ", index + 1);
    }
    text += item;
    // Items "a" and "b" so read "1. a 2. b ", with a blank left at the end.
    if (!vertical) text += ' ';
}

}  // namespace Corvantis::StringExt
