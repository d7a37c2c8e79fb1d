// Turning a request target into the path the tree is searched with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt {

struct RequestPath {
    std::string path;   // percent-decoded, always starting with '/'; otherwise as sent
    std::string query;  // raw, without the '?'
};

// Splits off the query and decodes the path; nullopt if a percent escape is malformed.
// Absolute-form targets ("http://host/x") are reduced to their path.
std::optional<RequestPath> parse_target(std::string_view target);

// Resolves ".", ".." and repeated slashes so the result ("" for the root, else "a/b") cannot
// name anything outside the tree. nullopt for names no file of ours can have and that some
// systems give meaning to: backslashes, NUL bytes, drive letters and Windows device names.
std::optional<std::string> lookup_path(std::string_view path);

// The last element of a path, ignoring trailing slashes ("/" for the root).
std::string_view last_element(std::string_view path);

}  // namespace zt
