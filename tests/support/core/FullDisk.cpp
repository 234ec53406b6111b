/*
 * Simulates write errors by throwing from the file layer's interceptor, which runs before each
 * file step. A flag that switches on once and a second one that frees the disk decide whether a
 * write is refused.
 */
#include "support/core/FullDisk.h"

#include <system_error>

#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"

RefusingDisk::RefusingDisk(Path folder, int systemError, std::string fillingFile, bool isOnlyThatFile)
    : _isRefusing(fillingFile.empty()) {
    File::SetInterceptor([this, folder = std::move(folder), systemError, fillingFile = std::move(fillingFile),
                          isOnlyThatFile](FileOperation operation, const Path& path) {
        // The parent must equal the folder as written, so files in its subfolders are not refused.
        if (operation != FileOperation::Write || _isFreed || path.parent_path() != folder) return;
        const std::string name = path.filename().string();
        const bool isThatFile = name == fillingFile || name == fillingFile + File::REPLACEMENT_SUFFIX;
        // Set before the test below, so the named file's own first write is already refused, and
        // other files' later ones too.
        if (isThatFile) _isRefusing = true;
        if (!_isRefusing || (isOnlyThatFile && !isThatFile)) return;
        throw IOException(
            Text::Format("Could not write [ {0} ]: {1}", path.string(), std::generic_category().message(systemError)),
            systemError, path.string());
    });
}

FullDisk::FullDisk(Path folder, std::string fillingFile)
    : RefusingDisk(std::move(folder), ENOSPC, std::move(fillingFile)) {}
