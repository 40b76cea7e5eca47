// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#ifndef _WIN32

#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

namespace quellmir::test {

// While it lives, a test run by root acts as the user nobody, so that file permissions bind it
// (CI runs as root, and root reads and writes anything). Only the effective user and group
// change; the destructor takes root's back. For any other user nothing changes: permissions
// bind already.
class Unprivileged {
public:
    Unprivileged()
    {
        if (::geteuid() != 0)
            return;
        const passwd* nobody = ::getpwnam("nobody");
        const uid_t user = nobody ? nobody->pw_uid : 65534;
        const gid_t group = nobody ? nobody->pw_gid : 65534;
        // The group first: a process that is no longer root may not change it.
        if (::setegid(group) != 0)
            return;
        if (::seteuid(user) != 0) {
            [[maybe_unused]] const int restored = ::setegid(0);
            return;
        }
        m_dropped = true;
    }
    ~Unprivileged()
    {
        if (m_dropped) {
            [[maybe_unused]] const int user = ::seteuid(0);
            [[maybe_unused]] const int group = ::setegid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

    // Whether file permissions bind the process now: false for root when it could not become
    // nobody (a user namespace without that user, for one).
    static bool permissionsBind() { return ::geteuid() != 0; }

private:
    bool m_dropped = false;
};

} // namespace quellmir::test

#endif
