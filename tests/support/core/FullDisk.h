#pragma once

#include <atomic>
#include <cerrno>
#include <string>

#include "runtime/io/File.h"

/// A disk that refuses every write into a folder, with the system's error `systemError` as the system does, until it is
/// freed: at once, or from the first write of `fillingFile` there, or of the replacement through which it is written
/// whole; with `isOnlyThatFile`, the writes of that file alone. It holds the file layer's interceptor while it lives.
class RefusingDisk {
public:
    RefusingDisk(Path folder, int systemError, std::string fillingFile = {}, bool isOnlyThatFile = false);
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

/// One whose space left takes the short appends of a few lines, but not `file` written whole.
class NearlyFullDisk : public RefusingDisk {
public:
    NearlyFullDisk(Path folder, std::string file) : RefusingDisk(std::move(folder), ENOSPC, std::move(file), true) {}
};
