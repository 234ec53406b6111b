#pragma once

#include <optional>
#include <string>

/// Reads environment variables, and the files that they name. An empty value counts as set.
/// The plain forms throw where the `Nullable` ones give none.
namespace Corvantis::EnvironmentExt {

[[nodiscard]] std::string ReadEnvironment(const std::string& environment);
[[nodiscard]] std::optional<std::string> ReadEnvironmentNullable(const std::string& environment);

[[nodiscard]] std::string ReadEnvironmentFile(const std::string& environment);
/// A file that exists but cannot be read still throws.
[[nodiscard]] std::optional<std::string> ReadEnvironmentFileNullable(const std::string& environment);

}  // namespace Corvantis::EnvironmentExt
