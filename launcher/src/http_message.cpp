/*
 * Looks up response headers by name, ignoring case, with a linear scan in insertion order. header
 * returns a view into the stored value, valid until the headers change; since an empty result may
 * also be an empty value, has_header answers whether the name is present.
 */
#include "http_message.h"

#include <algorithm>
#include <cctype>

namespace zt {
namespace {

bool iequals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string_view Response::header(std::string_view name) const {
    for (const auto& [k, v] : headers)
        if (iequals(k, name)) return v;
    return {};
}

bool Response::has_header(std::string_view name) const {
    return std::any_of(headers.begin(), headers.end(),
                       [&](const auto& kv) { return iequals(kv.first, name); });
}

}  // namespace zt
