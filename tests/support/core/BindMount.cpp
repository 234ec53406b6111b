/*
 * Mounts in the constructor and unmounts in the destructor, keeping a failed mount as text instead
 * of throwing.
 */
#include "support/core/BindMount.h"

#include <cerrno>
#include <system_error>

#include <fmt/format.h>
#include <sys/mount.h>

BindMount::BindMount(const Path& folder, const Path& at) : _at(at) {
    if (::mount(folder.c_str(), at.c_str(), nullptr, MS_BIND, nullptr) == 0) return;
    _failure = fmt::format("[ {} ] cannot be shown at [ {} ]: {}, as a bind mount needs the right to mount.",
                           folder.string(), at.string(), std::error_code(errno, std::generic_category()).message());
}

BindMount::~BindMount() {
    // A failed mount leaves nothing to undo. The lazy detach works even while files below are
    // still open.
    if (!_failure) ::umount2(_at.c_str(), MNT_DETACH);
}
