#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "runtime/core/TypeName.h"

namespace Corvantis {

/// A set of log levels.
enum class QLogType : int32_t {
    None = 0,
    Assert = 1,
    Debug = 2,
    Warning = 4,
    Error = 8,
    Exception = 16,
    All = 31,
    AssertAndHigher = 31,
    DebugAndHigher = 30,
    WarningAndHigher = 28,
    ErrorAndHigher = 24,
};

/// A named source of log lines, with the levels that it lets through. Every lookup of a name finds the same one.
class QLogContext {
public:
    explicit QLogContext(std::string name, QLogType logType = QLogType::All)
        : _name(std::move(name)), _logType(logType) {}

    /// Finds or makes the context, and overwrites its levels either way.
    static std::shared_ptr<QLogContext> Create(std::string_view name, QLogType logType = QLogType::All);
    template <class T>
    static std::shared_ptr<QLogContext> Create(QLogType logType = QLogType::All);

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] QLogType LogType() const { return _logType; }
    void SetLogType(QLogType logType) { _logType = logType; }

    /// True when every level asked for is let through.
    [[nodiscard]] bool IsLogTypeAllowed(QLogType logType) const {
        return (static_cast<int32_t>(logType) & ~static_cast<int32_t>(_logType)) == 0;
    }

private:
    std::string _name;
    QLogType _logType;
};

/// The registry of log contexts. One is made, with every level allowed, when it is first asked for. Main thread only.
namespace QLogContextHolder {

/// Forgets all contexts. Those still held keep working, on their own.
void CleanUp();

std::shared_ptr<QLogContext> GetOrCreate(std::string_view name);
std::shared_ptr<QLogContext> GetOrCreate(const std::type_info& type, std::string_view shortName);

/// Types of the same short name share a context.
template <class T>
std::shared_ptr<QLogContext> GetOrCreate() {
    return GetOrCreate(typeid(T), TypeName<T>());
}

/// `self` if it is a context, or else the context of its static type.
template <class T>
[[nodiscard]] QLogContext& GetLogContext(T* self) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, QLogContext>) {
        if (self) return const_cast<QLogContext&>(*self);
    }
    return *GetOrCreate<std::remove_const_t<T>>();
}

/// The live list, in order of creation.
[[nodiscard]] const std::vector<std::shared_ptr<QLogContext>>& GetAllContexts();

}  // namespace QLogContextHolder

template <class T>
std::shared_ptr<QLogContext> QLogContext::Create(QLogType logType) {
    auto context = QLogContextHolder::GetOrCreate<T>();
    context->SetLogType(logType);
    return context;
}

}  // namespace Corvantis
