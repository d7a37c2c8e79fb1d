/*
 * Takes a lock shared between processes by creating one fixed directory, which succeeds for only
 * one of them, and stores the holder's pid inside. The constructor polls until it succeeds or time
 * runs out, so callers must check held().
 */
#include "port_lock.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <thread>

namespace zt::testing {

namespace fs = std::filesystem;

namespace {

// Signal 0 delivers nothing and only tests for existence; EPERM means the process exists but may
// not be signalled. Zero and negative values would address process groups.
bool alive(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// A missing or empty pid file gives 0, meaning no known holder.
pid_t holder(const fs::path& dir) {
    std::ifstream in(dir / "pid");
    long pid = 0;
    in >> pid;
    return static_cast<pid_t>(pid);
}

}  // namespace

PortLock::PortLock(std::chrono::seconds limit)
    : dir_(fs::temp_directory_path() / "zaltov-e2e.lock") {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        std::error_code ec;
        if (fs::create_directory(dir_, ec)) {
            std::ofstream(dir_ / "pid") << ::getpid();
            held_ = true;
            return;
        }
        // The holder may not have written its pid yet: only a readable, dead pid is stale.
        const pid_t pid = holder(dir_);
        if (pid > 0 && !alive(pid)) {
            fs::remove_all(dir_, ec);
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
}

PortLock::~PortLock() {
    if (!held_) return;
    if (holder(dir_) == ::getpid()) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
}

}  // namespace zt::testing
