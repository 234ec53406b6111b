#include "runtime/core/Exception.h"

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <cxxabi.h>
#include <fmt/format.h>

#include "runtime/core/ExceptionText.h"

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

std::string FullTextOf(const std::exception& error) {
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> kind(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return fmt::format("{}: {}", status == 0 && kind ? kind.get() : mangled, error.what());
}

void ThrowIndexOutOfRange(long long index, long long length) {
    throw OutOfRangeException(fmt::format("Index {} is out of range for length {}.", index, length));
}

void ThrowNullReference(std::string_view what) {
    if (what.empty()) throw NullReferenceException();
    throw NullReferenceException(fmt::format("[ {} ] is null.", what));
}

}  // namespace Runtime
