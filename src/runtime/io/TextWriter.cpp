/*
 * Passes text on to a shared stream as bytes, on the calling thread or, for `WriteLineAsync`, on a
 * worker.
 */
#include "runtime/io/TextWriter.h"

#include "runtime/tasks/Scheduler.h"

inline namespace Runtime {

TextWriter::TextWriter(std::shared_ptr<Stream> stream) : _stream(std::move(stream)) {
    if (!_stream) throw ArgumentNullException("stream");
}

void TextWriter::Write(std::string_view text) {
    _stream->Write(AsBytes(text));
}

void TextWriter::WriteLine(std::string_view text) {
    Write(std::string(text) + '\n');
}

Task<> TextWriter::WriteLineAsync(std::string text) {
    // The work owns a copy of the writer, which shares the stream, so this writer may go first.
    return RunInBackground([writer = *this, text = std::move(text)]() mutable { writer.WriteLine(text); });
}

}  // namespace Runtime
