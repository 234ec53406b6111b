/*
 * Builds markup around text and fills in links by id. `InsertByLink` goes through the text from
 * left to right: it finds the next matching opening tag, copies everything up to its end, adds the
 * value, and goes on from the closing tag.
 */
#include "generic/text/RichTextExt.h"

#include <fmt/format.h>

namespace Generic::RichTextExt {
namespace {

constexpr std::string_view LINK_START = "<link=";
constexpr std::string_view LINK_END = "</link>";

// Moves the view only on a match, so alternatives can be tried one after another on the same view.
bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

/// Where the content of the first link with that id begins; `npos` when there is none.
size_t FindLinkContent(std::string_view text, std::string_view linkId) {
    for (size_t tag = text.find(LINK_START); tag != text.npos; tag = text.find(LINK_START, tag + 1)) {
        std::string_view rest = text.substr(tag + LINK_START.size());
        Skip(rest, "\"");
        // The tag must end right after the id, so a search for "a" passes over "<link=ab>". As
        // `rest` is the tail of `text`, the difference in sizes is the offset of the content.
        if (Skip(rest, linkId) && (Skip(rest, ">") || Skip(rest, "\">"))) return text.size() - rest.size();
    }
    return text.npos;
}

}  // namespace

std::string ColorText(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", color.ToHex(), text);
}

std::string ColorText(int number, Color color) {
    return ColorText(std::to_string(number), color);
}

std::string BoldText(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string UnderlineText(std::string_view text) {
    return fmt::format("<u>{}</u>", text);
}

std::string PercentSizeText(std::string_view text, int percent) {
    return fmt::format("<size={}%>{}</size>", percent, text);
}

std::string SizeText(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string InsertByLink(std::string_view text, std::string_view linkId, std::string_view value) {
    std::string result;
    while (true) {
        const size_t content = FindLinkContent(text, linkId);
        // A search that starts at `npos` finds nothing, so a missing link and a missing closing
        // tag both end the loop here.
        const size_t end = text.find(LINK_END, content);
        if (end == text.npos) return result.append(text);
        result.append(text.substr(0, content)).append(value);
        // Drops the old content but leaves the closing tag at the front, to be copied in the next
        // round. With id "a" and value "X", "<link=a>old</link>" yields "<link=a>X" first and
        // "</link>" after it.
        text.remove_prefix(end);
    }
}

}  // namespace Generic::RichTextExt
