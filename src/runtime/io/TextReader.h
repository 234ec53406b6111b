#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "runtime/io/Stream.h"
#include "runtime/tasks/Task.h"

inline namespace Runtime {

/// Reads UTF-8 lines from a text, or from a stream, whose byte-order mark it drops.
/// The rest of the stream is fetched at the first read; the asynchronous forms do that on a worker. The reader must
/// outlive their tasks. If the stream fails midway, the whole lines before that point can still be read.
class TextReader {
public:
    explicit TextReader(std::string text) : _text(std::move(text)), _isFetched(true) {}
    explicit TextReader(std::shared_ptr<Stream> stream);

    /// The next byte, which stays unread; -1 at the end.
    [[nodiscard]] int Peek();
    /// The text up to the next LF, CR or CRLF; none at the end.
    [[nodiscard]] std::optional<std::string> ReadLine();
    [[nodiscard]] std::string ReadToEnd();

    /// Once it has ended, no read blocks.
    Task<> FetchAsync();
    Task<std::optional<std::string>> ReadLineAsync();
    Task<std::string> ReadToEndAsync();

    /// Closes the stream too.
    void Close();

private:
    struct Fetched {
        std::string text;
        std::exception_ptr failure;
    };

    [[nodiscard]] static Fetched Fetch(Stream& stream);
    [[nodiscard]] std::string_view Rest();
    void Store(Fetched fetched);
    void RethrowFailure() const;

    std::shared_ptr<Stream> _stream;
    std::string _text;
    /// What cut the text short. It is thrown by the read that reaches the cut.
    std::exception_ptr _failure;
    size_t _position = 0;
    bool _isFetched = false;
    bool _isClosed = false;
};

}  // namespace Runtime
