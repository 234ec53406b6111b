/*
 * The throwing and the file forms rest on one nullable lookup; the file forms then take the value
 * as a path and read that file whole.
 */
#include "corvantis/io/EnvironmentExt.h"

#include "runtime/core/Exception.h"
#include "runtime/io/File.h"

namespace Corvantis::EnvironmentExt {

std::string ReadEnvironment(const std::string& environment) {
    if (const auto value = ReadEnvironmentNullable(environment)) return *value;
    throw Exception(environment + " doesn't exist!");
}

std::optional<std::string> ReadEnvironmentNullable(const std::string& environment) {
    return GetEnvironmentVariable(environment);
}

std::string ReadEnvironmentFile(const std::string& environment) {
    const std::string path = ReadEnvironment(environment);
    // An unset variable has already thrown in `ReadEnvironment`, so this failure means a value
    // that names no file.
    if (!File::Exists(path)) throw Exception(environment + " contains incorrect path: " + path);
    return File::ReadAllText(path);
}

std::optional<std::string> ReadEnvironmentFileNullable(const std::string& environment) {
    const auto path = ReadEnvironmentNullable(environment);
    // The value is tested first, since `*path` is undefined on an empty optional.
    if (!path || !File::Exists(*path)) return std::nullopt;
    return File::ReadAllText(*path);
}

}  // namespace Corvantis::EnvironmentExt
