#pragma once

#include <list>
#include <mutex>
#include <string>

#include "runtime/io/File.h"
#include "support/backend/TestBackend.h"
#include "support/core/TempDirectory.h"

/// What a run that ended just there, killed or cut from its power, would leave: the data folder as the restart finds
/// it, and the backend's account.
struct Remains {
    TempDirectory folder;
    TestBackend::Account account;
    std::string where;
};

/// Records what a kill before each file operation of every thread would leave, and as each request goes out, while it
/// lives. A step that another thread is amid is finished first, as a kill between two steps finds it.
class Kills {
public:
    Kills(const TempDirectory& folder, TestBackend& backend);
    Kills(const Kills&) = delete;
    ~Kills() { Stop(); }

    /// Again for the run after a restart, whose process is as new.
    void Watch();

    void Stop();
    [[nodiscard]] const std::list<Remains>& All() const { return _all; }

private:
    void Record(TestBackend::Account account, const std::string& where);

    const TempDirectory& _folder;
    TestBackend& _backend;
    std::mutex _mutex;
    std::list<Remains> _all;
};
