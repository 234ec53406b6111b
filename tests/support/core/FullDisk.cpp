#include "support/core/FullDisk.h"

#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"

FullDisk::FullDisk(Path folder, std::string fillingFile) : _isFull(fillingFile.empty()) {
    File::SetInterceptor([this, folder = std::move(folder), fillingFile = std::move(fillingFile)](
                             FileOperation operation, const Path& path) {
        if (operation != FileOperation::Write || _isFreed || path.parent_path() != folder) return;
        const std::string name = path.filename().string();
        if (name == fillingFile || name == fillingFile + File::REPLACEMENT_SUFFIX) _isFull = true;
        if (_isFull) throw IOException(Text::Format("Could not write [ {0} ]: No space left on device", path.string()));
    });
}
