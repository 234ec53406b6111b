#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Math.h"

/// Wraps text in the markup of the text renderer.
namespace Generic::RichTextExt {

[[nodiscard]] std::string ColorText(std::string_view text, Color color);
[[nodiscard]] std::string ColorText(int number, Color color);
[[nodiscard]] std::string BoldText(std::string_view text);
[[nodiscard]] std::string UnderlineText(std::string_view text);
[[nodiscard]] std::string PercentSizeText(std::string_view text, int percent);
[[nodiscard]] std::string SizeText(std::string_view text, int size);

/// Puts `value`, as it is, between the tags of every `<link=id>…</link>` with that id, quoted or not.
[[nodiscard]] std::string InsertByLink(std::string_view text, std::string_view linkId, std::string_view value);

}  // namespace Generic::RichTextExt
