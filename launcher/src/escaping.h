// Escaping of names for the URLs and HTML the server writes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zt {

// Percent-escapes everything in a path except unreserved characters, '/' and the sub-delimiters
// that are harmless in a path.
std::string escape_path(std::string_view path);

// Escapes & < > " ' for HTML text and attribute values.
std::string escape_html(std::string_view text);

// Decodes %XX escapes; nullopt if an escape is malformed. '+' stays '+' (paths are not forms).
std::optional<std::string> percent_decode(std::string_view s);

}  // namespace zt
