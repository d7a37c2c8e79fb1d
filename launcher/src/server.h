// The HTTP server: a loopback listener and a small pool of threads serving every connection
// asynchronously, so an idle or slow client never holds up another.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "content_types.h"
#include "session.h"
#include "tree.h"

namespace zt {

class Server {
  public:
    explicit Server(Timeouts timeouts = Timeouts::from_environment());
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Takes 127.0.0.1:`port` for this process alone; false if it is in use or refused.
    bool listen(std::uint16_t port) noexcept;

    // The port actually held (useful with port 0).
    std::uint16_t port() const noexcept;

    // Runs `task` once, `delay` after serving starts, on one of the server's threads.
    void after(std::chrono::milliseconds delay, std::function<void()> task);

    // Serves until the listener fails for good. `threads` counts the caller's thread too. The
    // tree and the registry must outlive the server.
    void serve(const Tree& tree, const ContentTypes& types, int threads);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace zt
