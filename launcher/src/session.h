// One client connection: reads requests one after another and answers each from the tree.
#pragma once

#include <boost/asio/ip/tcp.hpp>

#include "content_types.h"
#include "tree.h"

namespace zt {

struct Site {
    const Tree& tree;
    const ContentTypes& types;
};

// Starts serving a freshly accepted socket; the connection keeps itself alive until it closes.
void start_session(boost::asio::ip::tcp::socket socket, const Site& site);

}  // namespace zt
