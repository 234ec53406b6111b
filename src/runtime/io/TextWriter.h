#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/io/Stream.h"
#include "runtime/tasks/Task.h"

inline namespace Runtime {

/// Writes UTF-8, without a byte-order mark, straight to a stream: there is nothing to flush.
class TextWriter {
public:
    explicit TextWriter(std::shared_ptr<Stream> stream);

    void Write(std::string_view text);
    /// The text and its line feed go out in one write.
    void WriteLine(std::string_view text);
    /// Writes on a worker; leave the stream alone until the task has ended.
    Task<> WriteLineAsync(std::string text);

    /// Closes the stream too.
    void Close() { _stream->Close(); }

private:
    std::shared_ptr<Stream> _stream;
};

}  // namespace Runtime
