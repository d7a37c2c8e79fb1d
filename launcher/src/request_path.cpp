/*
 * Turns a request target into a decoded address and then into a name for the tree. parse_target
 * splits off the query and decodes the path once; lookup_path resolves dots and refuses elements
 * that Windows would read as something other than a plain name. Because it sees decoded text, an
 * escaped backslash or dot is treated like a literal one.
 */
#include "request_path.h"

#include <array>
#include <cctype>
#include <vector>

#include "escaping.h"

namespace zt {
namespace {

// Only s is folded, so the second argument must already be uppercase.
bool iequals_upper(std::string_view s, std::string_view upper) {
    if (s.size() != upper.size()) return false;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(s[i])) != upper[i]) return false;
    return true;
}

// CON, NUL, COM1 ... are devices on Windows whatever their extension or case.
bool is_device_name(std::string_view element) {
    std::string_view base = element.substr(0, element.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    static constexpr std::array<std::string_view, 4> kPlain = {"CON", "PRN", "AUX", "NUL"};
    for (auto name : kPlain)
        if (iequals_upper(base, name)) return true;
    // Exactly one digit from 1 to 9 counts: "com1.txt" is a device, "COM10" is not.
    if (base.size() == 4 && base[3] >= '1' && base[3] <= '9')
        return iequals_upper(base.substr(0, 3), "COM") || iequals_upper(base.substr(0, 3), "LPT");
    return false;
}

bool is_refused(std::string_view element) {
    if (element.find('\\') != std::string_view::npos) return true;
    if (element.find('\0') != std::string_view::npos) return true;
    // Catches drive prefixes such as "C:" and "c:file".
    if (element.size() >= 2 && element[1] == ':' &&
        std::isalpha(static_cast<unsigned char>(element[0])))
        return true;
    return is_device_name(element);
}

}  // namespace

std::optional<RequestPath> parse_target(std::string_view target) {
    for (std::string_view scheme : {"HTTP://", "HTTPS://"}) {
        if (target.size() >= scheme.size() &&
            iequals_upper(target.substr(0, scheme.size()), scheme)) {
            const auto slash = target.find('/', scheme.size());
            target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
            break;
        }
    }
    RequestPath out;
    // Splitting before decoding keeps an escaped "%3F" in the path. The query stays undecoded,
    // ready to be repeated in a redirect.
    const auto q = target.find('?');
    if (q != std::string_view::npos) out.query = std::string(target.substr(q + 1));
    auto decoded = percent_decode(target.substr(0, q));
    if (!decoded) return std::nullopt;
    out.path = std::move(*decoded);
    if (out.path.empty() || out.path.front() != '/') out.path.insert(out.path.begin(), '/');
    return out;
}

// "/a/../b//c/" gives "b/c". The root gives an empty string, which is distinct from nullopt for a
// refused name.
std::optional<std::string> lookup_path(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The condition includes the end position so that an empty final element is visited; start
    // then moves past the size and the loop ends.
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view element = path.substr(start, end - start);
        start = end + 1;
        if (element.empty() || element == ".") continue;
        if (element == "..") {
            if (!parts.empty()) parts.pop_back();  // ".." at the root stays at the root
            continue;
        }
        // Checked as each element is met, so "/nul/../a" is refused even though ".." would remove
        // the name.
        if (is_refused(element)) return std::nullopt;
        parts.push_back(element);
    }
    std::string out;
    for (auto part : parts) {
        if (!out.empty()) out += '/';
        out += part;
    }
    return out;
}

// "/a/b/" gives "b", while "/" and an empty path give "/". Otherwise the result is a view into the
// argument.
std::string_view last_element(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    if (path.empty()) return "/";
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace zt
