/*
 * Pulls the whole stream into memory at the first read and serves reads from that text. `Rest`
 * gives the unread part, fetching it if need be, and the reads move `_position` on. A failure
 * during the fetch is stored beside the text that came before it, and is thrown once a read needs
 * what lies beyond.
 */
#include "runtime/io/TextReader.h"

#include <array>

#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"

inline namespace Runtime {

TextReader::TextReader(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {
    if (!_stream) throw ArgumentNullException("stream");
}

int TextReader::Peek() {
    const std::string_view rest = Rest();
    if (rest.empty()) RethrowFailure();
    return rest.empty() ? -1 : static_cast<unsigned char>(rest.front());
}

std::optional<std::string> TextReader::ReadLine() {
    const std::string_view rest = Rest();
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    // No line end was found, so the line may be cut short: after a failed fetch this throws and
    // leaves `_position` where it was.
    if (line.size() == rest.size()) RethrowFailure();
    if (rest.empty()) return std::nullopt;

    // With "ab\r\ncd" the first call moves on by 2 + 2; the last line has no end, so its 2 + 1 is
    // held to the 2 bytes left.
    const size_t endLength = rest.substr(line.size()).starts_with("\r\n") ? 2 : 1;
    _position += std::min(line.size() + endLength, rest.size());
    return std::string(line);
}

std::string TextReader::ReadToEnd() {
    std::string rest(Rest());
    RethrowFailure();
    _position = _text.size();
    return rest;
}

Task<std::optional<std::string>> TextReader::ReadLineAsync() {
    co_await FetchAsync();
    co_return ReadLine();
}

Task<std::string> TextReader::ReadToEndAsync() {
    co_await FetchAsync();
    co_return ReadToEnd();
}

void TextReader::Close() {
    _isClosed = true;
    if (_stream) _stream->Close();
}

std::string_view TextReader::Rest() {
    if (_isClosed) throw ObjectDisposedException("TextReader");
    if (!_isFetched) Store(Fetch(*_stream));
    return std::string_view(_text).substr(_position);
}

Task<> TextReader::FetchAsync() {
    // The worker holds a share of the stream and touches no member of the reader; `Store` runs
    // once it has ended.
    if (!_isFetched) Store(co_await RunInBackground([stream = _stream] { return Fetch(*stream); }));
}

TextReader::Fetched TextReader::Fetch(Stream& stream) {
    Fetched fetched;
    std::array<uint8_t, 16 * 1024> buffer;
    try {
        while (const size_t count = stream.Read(buffer)) fetched.text += AsText({buffer.data(), count});
    } catch (...) {
        fetched.failure = std::current_exception();
    }
    return fetched;
}

void TextReader::Store(Fetched fetched) {
    _text = Text::WithoutByteOrderMark(fetched.text);
    _failure = std::move(fetched.failure);
    _isFetched = true;
}

void TextReader::RethrowFailure() const {
    if (_failure) std::rethrow_exception(_failure);
}

}  // namespace Runtime
