#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "runtime/io/File.h"

/// A program of this machine, found on the PATH and run apart, with its output in a file. One that still runs when
/// this goes is killed.
class ChildProcess {
public:
    /// The environment is this process's own, with `NAME=value` entries put over it. The child also keeps the `kept`
    /// descriptors of this process, under the same numbers, though they close on exec here. The output is emptied
    /// before the start, even one that fails. Throws, naming the program, when the PATH does not hold it.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 const Path& output, const std::vector<int>& kept = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    [[nodiscard]] pid_t Id() const { return _id; }
    [[nodiscard]] bool IsRunning();
    /// `waitpid`'s status, once it has ended.
    [[nodiscard]] int Status() const { return _status; }
    /// With SIGKILL, and waits for the end. The status is `waitpid`'s.
    int Kill();
    /// With SIGTERM, as a person's quit, and waits for the end. The status is `waitpid`'s.
    int Terminate();

    /// Runs one to its end and returns what it wrote, or throws if it failed.
    static std::string Output(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    /// Whether the PATH holds it.
    static bool Exists(const std::string& program);

private:
    /// Sends the signal, and waits for the end.
    int End(int signal);

    pid_t _id = 0;
    bool _hasEnded = false;
    int _status = 0;
};
