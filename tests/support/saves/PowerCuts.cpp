/*
 * Works out what the cache files would hold after a power cut, and records a copy of the data
 * folder for each new outcome. Disk remembers each file's text as of its last sync, and Cut
 * derives from it what survives. PowerCuts hooks the file operations and the backend's arrivals,
 * brings Disk up to date, and records folder and account while other file steps are held still.
 * Its own mutex is taken before that of Disk.
 */
#include "support/saves/PowerCuts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/core/FileSteps.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const Path& path) {
    const std::ifstream stream(path, std::ios::binary);
    return (std::ostringstream() << stream.rdbuf()).str();
}

}  // namespace

Disk::Disk(const Path& dataFolder) : _dataFolder(dataFolder) {
    // What is there at the start counts as synced.
    for (const auto& [name, inode] : Inodes()) Note(_dataFolder / "cache" / name);
}

Disk::~Disk() {
    for (const auto& [inode, synced] : _synced) close(synced.descriptor);
}

void Disk::Before(FileOperation operation, const Path& path) {
    const std::scoped_lock lock(_mutex);
    // A file that is gone frees its inode: another may take it from now on.
    const std::map<std::string, ino_t> inodes = Inodes();
    // Entries go by inode, not by name, so a synced file that is renamed keeps its text. The open
    // descriptor keeps the inode's number from passing to another file while the entry lives; it
    // is closed when no name leads there any more.
    std::erase_if(_synced, [&](const auto& entry) {
        const bool isGone =
            std::ranges::none_of(inodes, [&](const auto& named) { return named.second == entry.first; });
        if (isGone) close(entry.second.descriptor);
        return isGone;
    });
    // Before the sync, what is there is what it makes sure of.
    if (operation == FileOperation::Sync) Note(path);
}

std::map<std::string, std::string> Disk::Cut(Kept kept) {
    const std::scoped_lock lock(_mutex);
    std::map<std::string, std::string> texts;
    for (const auto& [name, inode] : Inodes()) {
        const std::string now = ReadText(_dataFolder / "cache" / name);
        const auto synced = _synced.find(inode);
        // A file that was never synced keeps its name but comes out empty.
        std::string text = synced == _synced.end() ? "" : synced->second.text;
        // Only an appended file can keep part of a line; a rewritten one falls back to its synced
        // text. With "a\n" synced and "a\nbcdef\n" now, the new line has 5 characters, 5 / 2 = 2
        // of them stay, and the result is "a\nbc".
        if (kept == Kept::HalfALine && now.starts_with(text) && now.size() > text.size()) {
            const std::string_view since = std::string_view(now).substr(text.size());
            text += since.substr(0, std::min(since.find('\n'), since.size()) / 2);
        }
        texts[name] = std::move(text);
    }
    return texts;
}

std::map<std::string, ino_t> Disk::Inodes() const {
    std::map<std::string, ino_t> inodes;
    std::error_code ignored;
    // With the error code a missing cache folder gives an empty map instead of an exception.
    for (const auto& entry : fs::directory_iterator(_dataFolder / "cache", ignored)) {
        struct stat status{};
        // `lstat` does not follow links, so a link is left out, as are folders.
        if (lstat(entry.path().c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            inodes[entry.path().filename().string()] = status.st_ino;
        }
    }
    return inodes;
}

void Disk::Note(const Path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status{};
    // A file that is not there leaves nothing to note.
    if (descriptor < 0) return;
    if (fstat(descriptor, &status) != 0) {
        close(descriptor);
        return;
    }
    std::string text = ReadText(path);
    // A known inode already has its open descriptor, so the new one is closed and only the text is
    // replaced.
    if (const auto known = _synced.find(status.st_ino); known != _synced.end()) {
        close(descriptor);
        known->second.text = std::move(text);
    } else {
        _synced.emplace(status.st_ino, Synced{descriptor, std::move(text)});
    }
}

PowerCuts::PowerCuts(const TempDirectory& folder, TestBackend& backend, Disk::Kept kept)
    : _folder(folder), _backend(backend), _kept(kept), _disk(folder.GetPath()) {
    // By now Disk has noted the files that were there, so the first operation is compared with a
    // full state.
    Watch();
    // Also between the last file operation before a request and its sending: the backend has nothing of it.
    _backend.SetArrival([this](const TestBackend::Account& account) {
        const std::scoped_lock lock(_mutex);
        FileSteps::WhileStill([&] { Record(account, "as a request goes out"); });
    });
}

void PowerCuts::Watch() {
    FileSteps::Intercept([this](FileOperation operation, const Path& path) { Before(operation, path); });
}

void PowerCuts::Stop() {
    File::SetInterceptor({});
    _backend.SetArrival({});
}

void PowerCuts::Refuse(std::optional<std::pair<FileOperation, std::string>> refused) {
    const std::scoped_lock lock(_mutex);
    _refused = std::move(refused);
}

void PowerCuts::Before(FileOperation operation, const Path& path) {
    const std::scoped_lock lock(_mutex);
    FileSteps::WhileStill([&] {
        _disk.Before(operation, path);
        Record(_backend.GetAccount(), "on " + path.filename().string());
    });
    // Checked after the record, so a refused operation has its step too. The name is matched by
    // its start: "OnlineCache" also refuses "OnlineCache.etag".
    if (_refused && operation == _refused->first && path.filename().string().starts_with(_refused->second))
        throw IOException("The disk refused.");
}

void PowerCuts::Record(TestBackend::Account account, const std::string& where) {
    std::map<std::string, std::string> texts = _disk.Cut(_kept);
    // Counted even when nothing is recorded, so the step numbers in `where` may have gaps: if step
    // 2 leaves what step 1 did, the next record can be step 3.
    ++_steps;
    // Compared with the last record alone, so an outcome that comes back after a different one is
    // recorded again.
    if (texts == _lastTexts && account.version == _lastVersion) return;

    Remains& remains = _all.emplace_back();
    // From its path with a separator at the end, which the link that the run leaves where the folder was leads to.
    fs::copy(_folder.GetPath() / "", remains.folder.GetPath(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    // Not through `File`, whose steps this watches.
    for (const auto& [name, text] : texts) std::ofstream(remains.folder / "cache" / name, std::ios::binary) << text;
    remains.account = std::move(account);
    remains.where = "step " + std::to_string(_steps) + ", " + where;
    _lastTexts = std::move(texts);
    // Read from the record, as `account` has been moved from.
    _lastVersion = remains.account.version;
}
