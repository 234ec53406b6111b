#include "engine/desktop/MachineIdentifier.h"

#include "runtime/core/Exception.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Text.h"

namespace Engine::MachineIdentifier {

std::vector<Path> LinuxFiles() {
    return {"/etc/machine-id", "/var/lib/dbus/machine-id"};
}

std::optional<std::string> Read(const std::vector<Path>& files) {
    // One is 32 characters; a file that holds many more holds none.
    constexpr size_t MAX_LENGTH = 4096;
    for (const Path& file : files) {
        try {
            const std::optional<Guid> identifier = Guid::TryParse(Text::Trim(File::ReadAllText(file, MAX_LENGTH)));
            if (identifier && !identifier->IsEmpty()) return identifier->ToString();
        } catch (const IOException&) {
            // Absent or unreadable: the next one may hold it.
        }
    }
    return std::nullopt;
}

}  // namespace Engine::MachineIdentifier
