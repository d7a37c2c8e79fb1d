// The file-serving handler: one request in, one response out, over the read-only tree.
#pragma once

#include "content_types.h"
#include "http_message.h"
#include "tree.h"

namespace zt {

// Every method is answered as a read; HEAD gets the same status and headers without the body.
// Never throws: an unexpected failure becomes a 500.
Response handle_request(const Tree& tree, const ContentTypes& types,
                        const Request& request) noexcept;

}  // namespace zt
