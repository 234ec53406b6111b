#pragma once

#include <memory>
#include <string>

#include "corvantis/collections/SimpleList.h"
#include "runtime/io/TextReader.h"

/// Reads UTF-8 text without blocking the frame. The forms that take a stream close it, however they end.
namespace Corvantis::StreamExt {

using Lines = std::shared_ptr<SimpleList<std::string>>;

/// False at the end, and where a line would start with U+0000: the fill that a torn write leaves in a file.
[[nodiscard]] bool HasLine(TextReader& reader);

Task<std::string> ReadToEndAsync(std::shared_ptr<Stream> stream);

/// Null when there is no line, or when reading fails midway. Throws when nothing can be read at all.
Task<Lines> ReadLinesAsync(std::shared_ptr<Stream> stream);
/// The reader stays open, and must outlive the task.
Task<Lines> ReadLinesAsync(TextReader& reader);

}  // namespace Corvantis::StreamExt
