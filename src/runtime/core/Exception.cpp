#include "runtime/core/Exception.h"

#include <fmt/format.h>

inline namespace Runtime {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "An error of unknown kind.";
    }
}

void ThrowIndexOutOfRange(long long index, long long length) {
    throw OutOfRangeException(fmt::format("Index {} is out of range for length {}.", index, length));
}

void ThrowNullReference(std::string_view what) {
    if (what.empty()) throw NullReferenceException();
    throw NullReferenceException(fmt::format("[ {} ] is null.", what));
}

}  // namespace Runtime
