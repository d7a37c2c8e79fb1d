// Plain request and response records that the file-serving handler works on, independent of the
// HTTP library, so the serving rules can be tested without sockets.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt {

struct Request {
    std::string method = "GET";
    std::string target = "/";  // as sent on the request line
    std::string range;
    std::string if_range;
    std::string if_none_match;
    std::string if_modified_since;
    std::string if_unmodified_since;
    std::string if_match;
};

struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    // The body is either a view into the tree (file contents) or text built for this response.
    std::span<const char> view;
    std::string owned;
    bool body_is_owned = false;

    std::span<const char> body() const {
        return body_is_owned ? std::span<const char>(owned.data(), owned.size()) : view;
    }
    // Value of the first header with this name (case-insensitive), or empty.
    std::string_view header(std::string_view name) const;
    bool has_header(std::string_view name) const;
};

}  // namespace zt
