#pragma once

#include <atomic>
#include <string>

#include "runtime/io/File.h"

/// A disk that refuses every write into a folder, with the system's error `systemError` as the system does, until it is
/// freed: at once, or from the first write of `fillingFile` there, or of the replacement through which it is written
/// whole. It holds the file layer's interceptor while it lives.
class RefusingDisk {
public:
    RefusingDisk(Path folder, int systemError, std::string fillingFile = {});
    RefusingDisk(const RefusingDisk&) = delete;
    ~RefusingDisk() { File::SetInterceptor({}); }

    void Free() { _isFreed = true; }

private:
    std::atomic<bool> _isRefusing;
    std::atomic<bool> _isFreed = false;
};

/// One that has no space left.
class FullDisk : public RefusingDisk {
public:
    explicit FullDisk(Path folder, std::string fillingFile = {});
};
