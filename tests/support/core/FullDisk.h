#pragma once

#include <atomic>
#include <string>

#include "runtime/io/File.h"

/// A disk that fills up and refuses every write into a folder, as the system does, until it is freed: at once, or from
/// the first write of `fillingFile` there, or of the replacement through which it is written whole. It holds the file
/// layer's interceptor while it lives.
class FullDisk {
public:
    explicit FullDisk(Path folder, std::string fillingFile = {});
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { File::SetInterceptor({}); }

    void Free() { _isFreed = true; }

private:
    std::atomic<bool> _isFull;
    std::atomic<bool> _isFreed = false;
};
