/*
 * Maps file extensions to content types. make_content_types pours three lists through
 * ContentTypes::add, which normalizes the key and completes the type, so lookup finds an entry by
 * normalizing its argument the same way. extension_of cuts the key out of a path. The order of the
 * three passes matters, because add overwrites an earlier entry for the same extension.
 */
#include "content_types.h"

#include <algorithm>
#include <cctype>

namespace zt {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast matters: tolower is undefined for negative char values, which bytes above 127 can
    // be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Gives add and lookup one key form: "PNG" and ".png" both become ".png".
std::string normalize_ext(std::string_view ext) {
    std::string e = lower(ext);
    if (e.empty() || e.front() != '.') e.insert(e.begin(), '.');
    return e;
}

const TypeList& builtin_types() {
    static const TypeList table = {
        {".avif", "image/avif"},
        {".css", "text/css; charset=utf-8"},
        {".gif", "image/gif"},
        {".htm", "text/html; charset=utf-8"},
        {".html", "text/html; charset=utf-8"},
        {".jpeg", "image/jpeg"},
        {".jpg", "image/jpeg"},
        {".js", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".pdf", "application/pdf"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".wasm", "application/wasm"},
        {".webp", "image/webp"},
        {".xml", "text/xml; charset=utf-8"},
    };
    return table;
}

// What the browser needs for the game's files, whatever the machine's registry says.
const TypeList& game_types() {
    static const TypeList table = {
        {".webp", "image/webp"},       {".mp4", "video/mp4"},         {".glb", "model/gltf-binary"},
        {".wasm", "application/wasm"}, {".js", "text/javascript"},    {".mjs", "text/javascript"},
        {".mp3", "audio/mpeg"},        {".ogg", "audio/ogg"},         {".m4a", "audio/mp4"},
        {".woff2", "font/woff2"},      {".json", "application/json"}, {".svg", "image/svg+xml"},
    };
    return table;
}

bool is_plain_text(std::string_view type) {
    const std::string t = lower(type);
    return t == "text/plain" || t == "text/plain; charset=utf-8";
}

}  // namespace

void ContentTypes::add(std::string_view ext, std::string_view type) {
    std::string t(type);
    const std::string lt = lower(t);
    // The search runs on the lowercase copy, so "Charset=" counts as present, while the stored
    // type keeps its own spelling.
    if (lt.starts_with("text/") && lt.find("charset=") == std::string::npos) t += "; charset=utf-8";
    types_.insert_or_assign(normalize_ext(ext), std::move(t));
}

// The view points into the map entry, so it lasts only until that extension is registered again or
// the registry is destroyed.
std::string_view ContentTypes::lookup(std::string_view ext) const {
    if (ext.empty()) return {};
    const auto it = types_.find(normalize_ext(ext));
    return it == types_.end() ? std::string_view{} : std::string_view{it->second};
}

ContentTypes make_content_types(const TypeList& system) {
    ContentTypes types;
    for (const auto& [ext, type] : builtin_types()) types.add(ext, type);
    for (const auto& [ext, type] : system) {
        // Some machines record scripts as plain text, which browsers refuse to run.
        if (normalize_ext(ext) == ".js" && is_plain_text(type)) continue;
        types.add(ext, type);
    }
    // Last, so that these entries override the system's; "text/javascript" gains its charset in
    // add.
    for (const auto& [ext, type] : game_types()) types.add(ext, type);
    return types;
}

// Scans backwards and stops at a slash, so "a.b/c" has no extension and "x.tar.gz" gives ".gz".
std::string_view extension_of(std::string_view path) {
    for (auto i = path.size(); i > 0; --i) {
        const char c = path[i - 1];
        if (c == '/') break;
        if (c == '.') return path.substr(i - 1);
    }
    return {};
}

}  // namespace zt
