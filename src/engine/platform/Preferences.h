#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "runtime/core/Event.h"

/// Small values that are kept between runs, in "preferences.json" in the data folder; without one, only in memory.
/// Reading a key that is absent, or that holds another kind, gives the default. A file that cannot be understood is set
/// aside with a warning.
namespace Engine::Preferences {

[[nodiscard]] int GetInt(std::string_view key, int defaultValue = 0);
[[nodiscard]] float GetFloat(std::string_view key, float defaultValue = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

[[nodiscard]] bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Has a worker replace the file, atomically, with the values as they are now, if anything has changed, and write again
/// what it failed to write before; a failure is logged in a later frame. Writes are made one at a time, in order, and a
/// change made while one is under way is written after it. The host also saves now and then, and when the focus moves.
void Save();
/// Writes the values as they are now, and whatever a worker has not written yet, on this thread, after any write under
/// way, and returns once that is done: for the quit, which is no frame. A failure is logged.
void SaveAndWait();

/// How the latest write of the file ended that the main thread has heard of: its failure, or null once one went through
/// or before any. A worker's is heard of in a later frame.
[[nodiscard]] const std::exception_ptr& WriteFailure();
/// Raised on the main thread after every write that failed, and after one that went through where the one before it
/// failed.
[[nodiscard]] Event<>& WriteFailureChanged();

}  // namespace Engine::Preferences
