#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

/// The runtime library is everybody's vocabulary: its namespace is inline, so its names need no prefix.
inline namespace Runtime {

/// The root of every error that we throw, and the error for a failure that fits no narrower kind.
class Exception : public std::exception {
public:
    explicit Exception(std::string message = "An error occurred.") : _message(std::move(message)) {}

    [[nodiscard]] const std::string& Message() const { return _message; }
    [[nodiscard]] const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message = "An argument is not valid.", std::string paramName = {})
        : Exception(std::move(message)), _paramName(std::move(paramName)) {}

    [[nodiscard]] const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Argument [ " + paramName + " ] is null.", paramName) {}
};

/// A key was added to a map that already holds it.
class DuplicateKeyException : public ArgumentException {
public:
    explicit DuplicateKeyException(std::string message = "The key is already present.")
        : ArgumentException(std::move(message)) {}
};

/// An index or an argument lies outside its range.
class OutOfRangeException : public Exception {
public:
    explicit OutOfRangeException(std::string message = "A value is out of range.") : Exception(std::move(message)) {}
};

class NullReferenceException : public Exception {
public:
    explicit NullReferenceException(std::string message = "A null reference was used.")
        : Exception(std::move(message)) {}
};

class KeyNotFoundException : public Exception {
public:
    explicit KeyNotFoundException(std::string message = "The key is not present.") : Exception(std::move(message)) {}
};

/// The call is not valid in the object's present state.
class InvalidOperationException : public Exception {
public:
    explicit InvalidOperationException(std::string message = "The operation is not valid now.")
        : Exception(std::move(message)) {}
};

class ObjectDisposedException : public InvalidOperationException {
public:
    explicit ObjectDisposedException(const std::string& objectName)
        : InvalidOperationException("Object [ " + objectName + " ] is disposed."), _objectName(objectName) {}

    [[nodiscard]] const std::string& ObjectName() const { return _objectName; }

private:
    std::string _objectName;
};

class InvalidCastException : public Exception {
public:
    explicit InvalidCastException(std::string message = "The value is of another type.")
        : Exception(std::move(message)) {}
};

class NotSupportedException : public Exception {
public:
    explicit NotSupportedException(std::string message = "The operation is not supported.")
        : Exception(std::move(message)) {}
};

/// A text does not have the form that its reader expects.
class FormatException : public Exception {
public:
    explicit FormatException(std::string message = "The text is malformed.") : Exception(std::move(message)) {}
};

/// A value that breaks an invariant of a record that holds it. `path` leads from that record to the value, as
/// ".costs[2].count"; a reader that is filling the record puts the record's own path in front.
class InvalidValueException : public FormatException {
public:
    InvalidValueException(std::string path, std::string reason)
        : FormatException("$" + path + ": " + reason), _path(std::move(path)), _reason(std::move(reason)) {}

    [[nodiscard]] const std::string& Path() const { return _path; }
    [[nodiscard]] const std::string& Reason() const { return _reason; }

private:
    std::string _path;
    std::string _reason;
};

/// A file or stream operation failed. Where the system said why, `SystemError` holds its number, an `errno` value, and
/// `FilePath` the path that the operation was given, so that a caller can tell a full disk from a folder that may not
/// be written without reading the message.
class IOException : public Exception {
public:
    explicit IOException(std::string message = "An error occurred.", int systemError = 0, std::string filePath = {})
        : Exception(std::move(message)), _systemError(systemError), _filePath(std::move(filePath)) {}

    /// 0 where the system said nothing.
    [[nodiscard]] int SystemError() const { return _systemError; }
    [[nodiscard]] const std::string& FilePath() const { return _filePath; }

private:
    int _systemError = 0;
    std::string _filePath;
};

/// What stands at a path is no file that its reader takes: a folder, a pipe, a device, or a file larger than any that
/// it reads. Unlike a failing disk, it stays so until somebody changes it.
class InvalidFileException : public IOException {
public:
    using IOException::IOException;
};

/// The system would not let a file be read, for want of a permission to read it: unlike a refused write, it is the file
/// that has to change, not its folder.
class ReadRefusedException : public IOException {
public:
    using IOException::IOException;
};

/// Ends work whose token was cancelled. It is no failure: scopes drop it without a word.
class OperationCancelledException : public Exception {
public:
    OperationCancelledException() : Exception("The operation was cancelled.") {}
};

[[nodiscard]] std::string MessageOf(const std::exception_ptr& error);

// Out of line, so that a check costs its caller one compare and one cold call.
[[noreturn]] void ThrowIndexOutOfRange(long long index, long long length);
[[noreturn]] void ThrowNullReference(std::string_view what = {});

/// Throws unless 0 <= index < length.
inline void CheckIndex(long long index, long long length) {
    if (index < 0 || index >= length) [[unlikely]]
        ThrowIndexOutOfRange(index, length);
}

/// Dereferences a pointer or an optional, and throws where `*` would be undefined.
template <class Pointer>
[[nodiscard]] decltype(auto) Require(Pointer&& pointer, std::string_view what = {}) {
    if (!pointer) [[unlikely]]
        ThrowNullReference(what);
    return *std::forward<Pointer>(pointer);
}

/// The element of a vector, span or array at a checked index.
template <class Container>
[[nodiscard]] decltype(auto) At(Container&& container, long long index) {
    CheckIndex(index, static_cast<long long>(std::size(container)));
    return container[static_cast<size_t>(index)];
}

}  // namespace Runtime
