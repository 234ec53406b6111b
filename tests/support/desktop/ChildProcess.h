#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "runtime/io/File.h"

/// A program of this machine, found on the PATH and run apart, with its output in a file. One that still runs when
/// this goes is killed.
class ChildProcess {
public:
    /// The environment is this process's own, with `NAME=value` entries put over it. Throws, naming the program, when
    /// the PATH does not hold it.
    ChildProcess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                 const Path& output);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    [[nodiscard]] bool IsRunning();
    /// With SIGKILL, and waits for the end. The status is `waitpid`'s.
    int Kill();

    /// Runs one to its end and returns what it wrote, or throws if it failed.
    static std::string Output(const std::vector<std::string>& arguments, const std::vector<std::string>& environment);
    /// Whether the PATH holds it.
    static bool Exists(const std::string& program);

private:
    pid_t _id = 0;
    bool _hasEnded = false;
};
