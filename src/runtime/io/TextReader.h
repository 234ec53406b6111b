#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/io/Stream.h"
#include "runtime/tasks/Task.h"

inline namespace Runtime {

/// Reads UTF-8 lines from a text, or from a stream, whose byte-order mark it drops.
/// The rest of the stream is fetched at the first read; the asynchronous forms do that on a worker. The reader must
/// outlive their tasks.
class TextReader {
public:
    explicit TextReader(std::string text) : _text(std::move(text)), _isFetched(true) {}
    explicit TextReader(std::shared_ptr<Stream> stream);

    /// The next byte, which stays unread; -1 at the end.
    [[nodiscard]] int Peek();
    /// The text up to the next LF, CR or CRLF; none at the end.
    [[nodiscard]] std::optional<std::string> ReadLine();
    [[nodiscard]] std::string ReadToEnd();

    Task<std::optional<std::string>> ReadLineAsync();
    Task<std::string> ReadToEndAsync();

    /// Closes the stream too.
    void Close();

private:
    [[nodiscard]] std::string_view Rest();
    Task<> FetchAsync();
    void Store(const Bytes& bytes);

    std::shared_ptr<Stream> _stream;
    std::string _text;
    size_t _position = 0;
    bool _isFetched = false;
    bool _isClosed = false;
};

}  // namespace Runtime
