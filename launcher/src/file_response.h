// Answering a request for one file: preconditions, content type and byte ranges.
#pragma once

#include <span>
#include <string_view>

#include "content_types.h"
#include "http_message.h"

namespace zt {

// `name` is the file's last path element (it decides the content type); `data` its contents.
Response file_response(std::string_view name, std::span<const char> data, const Request& request,
                       const ContentTypes& types);

}  // namespace zt
