// Small builders for the responses that are not file contents.
#pragma once

#include <string>
#include <string_view>

#include "http_message.h"

namespace zt {

// Plain-text error ("404 page not found" and the like) with its closing line break.
Response error_response(int status);

// 301 to a relative location, keeping the request's raw query.
Response redirect_response(std::string_view location, std::string_view query);

// Replaces the body with owned text and sets Content-Length.
void set_owned_body(Response& response, std::string body);

}  // namespace zt
