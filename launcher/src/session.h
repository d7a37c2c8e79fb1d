// One client connection: reads requests one after another and answers each from the tree.
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <chrono>

#include "content_types.h"
#include "tree.h"

namespace zt {

// How long a connection may keep us waiting before we drop it, so silent or stalled clients
// cannot pile up sockets.
struct Timeouts {
    // From the moment we are ready for a request (a new connection, or after the last answer)
    // until the whole request, body included, has arrived.
    std::chrono::milliseconds request{30'000};
    // Without any progress while we send an answer; reset by every piece the client takes, so a
    // slow reader of a big film is never cut off while it keeps reading.
    std::chrono::milliseconds write_stall{60'000};

    // The defaults, with `request` taken from ZT_IDLE_TIMEOUT_MS when it holds a whole number of
    // milliseconds from 1 to a day (the HTTP tests use it so they need not wait long).
    static Timeouts from_environment();
};

struct Site {
    const Tree& tree;
    const ContentTypes& types;
    Timeouts timeouts;
};

// Starts serving a freshly accepted socket; the connection keeps itself alive until it closes.
void start_session(boost::asio::ip::tcp::socket socket, const Site& site);

}  // namespace zt
