/*
 * Starts programs and collects their output, either in the background with the output in a file or
 * to the end with the output returned as text. Both ways go through Spawn, which checks that the
 * program exists and merges the environment. An object owns its child: the process is reaped
 * exactly once, by IsRunning or End, and the stored status answers from then on. The destructor
 * kills a child that still runs.
 */
#include "support/desktop/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <map>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "runtime/core/Exception.h"
#include "runtime/core/Text.h"

extern char** environ;

namespace {

/// Owns the strings that a spawn reads.
struct Strings {
    std::vector<std::string> texts;
    std::vector<char*> pointers;

    // The pointers are taken once the texts are in place, and they stay valid when the whole is
    // moved, as the vector's buffer moves along. A copy would still point into the original. The
    // closing null ends the list for the spawn.
    explicit Strings(std::vector<std::string> from) : texts(std::move(from)) {
        for (std::string& text : texts) pointers.push_back(text.data());
        pointers.push_back(nullptr);
    }
};

Strings EnvironmentWith(const std::vector<std::string>& overrides) {
    std::map<std::string, std::string> byName;
    // Keyed by the name before the equals sign, so a later entry replaces an earlier one: A=1 from
    // this process and A=2 from the overrides leave only A=2. An override can empty a variable but
    // not remove it.
    auto put = [&](const std::string& entry) { byName[entry.substr(0, entry.find('='))] = entry; };
    for (char** entry = environ; *entry; ++entry) put(*entry);
    for (const std::string& entry : overrides) put(entry);
    std::vector<std::string> entries;
    for (auto& [name, entry] : byName) entries.push_back(std::move(entry));
    return Strings(std::move(entries));
}

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&_actions); }
    FileActions(const FileActions&) = delete;
    ~FileActions() { posix_spawn_file_actions_destroy(&_actions); }
    posix_spawn_file_actions_t* operator&() { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            FileActions& files) {
    // Checked beforehand for a clear message, since some systems report a missing program only
    // through the child's exit status. An empty argument list throws at this point.
    if (!ChildProcess::Exists(arguments.at(0)))
        throw Exception(fmt::format("[ {} ] is not installed here, or not on the PATH.", arguments[0]));
    Strings argv(arguments);
    Strings envp = EnvironmentWith(environment);
    pid_t id = 0;
    // The spawn returns its error number directly and does not report it through errno.
    if (const int failure =
            posix_spawnp(&id, argv.pointers[0], &files, nullptr, argv.pointers.data(), envp.pointers.data())) {
        throw Exception(fmt::format("[ {} ] could not be started: error {}.", arguments[0], failure));
    }
    return id;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           const Path& output, const std::vector<int>& kept) {
    // Emptied here, not by the child: where a spawn returns before the child has run, as under an emulator whose vfork
    // is a fork, a reader would meet the last run's output for a while.
    const int written = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (written < 0)
        throw Exception(fmt::format("Could not open [ {} ] for the output: error {}.", output.string(), errno));
    FileActions files;
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&files, written, STDOUT_FILENO);
    // Both streams share one open file and thus one offset, so they append after each other
    // instead of overwriting.
    posix_spawn_file_actions_adddup2(&files, written, STDERR_FILENO);
    // A descriptor duplicated onto itself loses its close-on-exec flag in the child alone.
    for (const int descriptor : kept) posix_spawn_file_actions_adddup2(&files, descriptor, descriptor);
    try {
        _id = Spawn(arguments, environment, files);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand on this path.
        close(written);
        throw;
    }
    close(written);
}

ChildProcess::~ChildProcess() {
    if (!_hasEnded) Kill();
}

bool ChildProcess::IsRunning() {
    // Without blocking, waitpid returns 0 while the child runs. Once it returns the id, the child
    // is reaped and the system may reuse that id, so it must not be waited for or signalled again.
    if (!_hasEnded && waitpid(_id, &_status, WNOHANG) == _id) _hasEnded = true;
    return !_hasEnded;
}

int ChildProcess::Kill() {
    return End(SIGKILL);
}

int ChildProcess::Terminate() {
    return End(SIGTERM);
}

// Waits without a limit, so a child that ignores SIGTERM holds up Terminate. The result is the raw
// wait status, not the exit code: on Linux an exit with 1 gives 256, a death by SIGKILL 9.
int ChildProcess::End(int signal) {
    if (_hasEnded) return _status;
    kill(_id, signal);
    waitpid(_id, &_status, 0);
    _hasEnded = true;
    return _status;
}

std::string ChildProcess::Output(const std::vector<std::string>& arguments,
                                 const std::vector<std::string>& environment) {
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw Exception("No pipe could be made.");
    FileActions files;
    posix_spawn_file_actions_adddup2(&files, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t id = 0;
    try {
        id = Spawn(arguments, environment, files);
    } catch (...) {
        close(pipe[0]);
        close(pipe[1]);
        throw;
    }
    // The read below meets the end only when no write end is open, so this process has to give up
    // its own.
    close(pipe[1]);
    std::string output;
    std::array<char, 1 << 16> buffer{};
    // A count of 0 is the end of the output. An interrupted read is tried again; another error
    // ends the loop.
    for (ssize_t count; (count = read(pipe[0], buffer.data(), buffer.size())) != 0;) {
        if (count > 0)
            output.append(buffer.data(), count);
        else if (errno != EINTR)
            break;
    }
    close(pipe[0]);
    int status = 0;
    // Waiting comes after reading: a child that fills the pipe blocks until someone reads, and
    // would never exit.
    waitpid(id, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Exception(fmt::format("[ {} ] failed, with status {}.", fmt::join(arguments, " "), status));
    return output;
}

bool ChildProcess::Exists(const std::string& program) {
    // A name with a slash is taken as a path and skips the search. Other names are looked up in
    // this process's PATH, not in one passed as an override, and an unset PATH finds nothing.
    if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Text::Split(path ? path : "", ':')) {
        if (!folder.empty() && access((Path(folder) / program).c_str(), X_OK) == 0) return true;
    }
    return false;
}
