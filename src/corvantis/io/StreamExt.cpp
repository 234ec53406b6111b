#include "corvantis/io/StreamExt.h"

namespace Corvantis::StreamExt {
namespace {

/// Closes the stream once the read has ended. No destructor does this: a task that is dropped early may have left a
/// worker inside the stream.
template <class Result>
Task<Result> ReadAndClose(std::shared_ptr<Stream> stream, Task<Result> (*read)(TextReader&)) {
    TextReader reader(std::move(stream));
    try {
        Result result = co_await read(reader);
        reader.Close();
        co_return result;
    } catch (...) {
        reader.Close();
        throw;
    }
}

}  // namespace

bool HasLine(TextReader& reader) {
    return reader.Peek() > 0;
}

Task<std::string> ReadToEndAsync(std::shared_ptr<Stream> stream) {
    return ReadAndClose<std::string>(std::move(stream), [](TextReader& reader) { return reader.ReadToEndAsync(); });
}

Task<Lines> ReadLinesAsync(std::shared_ptr<Stream> stream) {
    return ReadAndClose<Lines>(std::move(stream), ReadLinesAsync);
}

Task<Lines> ReadLinesAsync(TextReader& reader) {
    co_await reader.FetchAsync();
    if (!HasLine(reader)) co_return nullptr;

    const auto lines = std::make_shared<SimpleList<std::string>>(true);
    try {
        while (HasLine(reader)) lines->Add(*reader.ReadLine());
    } catch (const std::exception&) {
        co_return nullptr;
    }
    co_return lines;
}

}  // namespace Corvantis::StreamExt
