// The launcher's port is fixed, so every suite that starts it on this machine takes turns
// through one lock folder naming the holder's pid (the browser tests use the same folder).
#pragma once

#include <chrono>
#include <filesystem>

namespace zt::testing {

class PortLock {
  public:
    // Waits up to `limit` for the lock; a lock left by a dead process is taken over.
    explicit PortLock(std::chrono::seconds limit);
    ~PortLock();
    PortLock(const PortLock&) = delete;
    PortLock& operator=(const PortLock&) = delete;
    bool held() const { return held_; }

  private:
    std::filesystem::path dir_;
    bool held_ = false;
};

}  // namespace zt::testing
