#pragma once

#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include <sys/types.h>

#include "runtime/io/File.h"
#include "support/saves/Kills.h"

/// The disk of a data folder as a power cut would leave it: each file of its saves keeps what it held at its last sync,
/// or when the watch began, and loses what was written to it since. A file is known by its inode, which a rename keeps,
/// and held open so that no new file takes its inode. Which names the folder holds is taken to be on the disk as it is,
/// since every rename of the saves syncs the folder.
class Disk {
public:
    /// What a cut keeps of what was written since the last sync.
    enum class Kept { Nothing, HalfALine };

    explicit Disk(const Path& dataFolder);
    Disk(const Disk&) = delete;
    ~Disk();

    /// Call before every file operation, on any thread.
    void Before(FileOperation operation, const Path& path);

    /// The text of each file of the saves, by name, as a cut would leave it now.
    [[nodiscard]] std::map<std::string, std::string> Cut(Kept kept);

private:
    struct Synced {
        int descriptor;
        std::string text;
    };

    /// The files of the saves, by name.
    [[nodiscard]] std::map<std::string, ino_t> Inodes() const;
    void Note(const Path& path);

    const Path _dataFolder;
    std::map<ino_t, Synced> _synced;
    std::mutex _mutex;
};

/// Records what a power cut before each file operation would leave, each unlike the one before, and as each request
/// goes out, while it watches.
class PowerCuts {
public:
    PowerCuts(const TempDirectory& folder, TestBackend& backend, Disk::Kept kept);
    PowerCuts(const PowerCuts&) = delete;
    ~PowerCuts() { Stop(); }

    /// Again for the run after a restart, whose process is as new: the disk keeps what it had synced.
    void Watch();

    void Stop();
    [[nodiscard]] const std::list<Remains>& All() const { return _all; }

    /// From now on the disk refuses each such operation on a file whose name begins so; none refuses nothing.
    void Refuse(std::optional<std::pair<FileOperation, std::string>> refused);

private:
    /// Looks at the disk while no other thread is amid a file operation, as the cut would find it.
    void Before(FileOperation operation, const Path& path);

    /// Keeps what the power cut would leave, unless the last one left the same.
    void Record(TestBackend::Account account, const std::string& where);

    const TempDirectory& _folder;
    TestBackend& _backend;
    const Disk::Kept _kept;
    Disk _disk;
    std::mutex _mutex;
    std::list<Remains> _all;
    std::map<std::string, std::string> _lastTexts;
    int _lastVersion = -1;
    int _steps = 0;
    std::optional<std::pair<FileOperation, std::string>> _refused;
};
