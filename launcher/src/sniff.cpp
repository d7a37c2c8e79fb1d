/*
 * Picks a content type by running a fixed sequence of tests over the start of the data. Markup is
 * tried first, HTML tags and then an XML declaration, both after leading whitespace; next come the
 * signature table and the mp4 box check, which look at exact offsets from the first byte. If
 * nothing matches, the presence of control bytes decides between binary and plain text. The
 * helpers share no state and only pass views around, and the returned types are string literals,
 * so a result stays valid after the data is gone.
 */
#include "sniff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace zt {
namespace {

using Bytes = std::string_view;

constexpr std::string_view kHtml = "text/html; charset=utf-8";
constexpr std::string_view kText = "text/plain; charset=utf-8";
constexpr std::string_view kBinary = "application/octet-stream";

bool is_ws(unsigned char c) { return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' '; }

Bytes skip_ws(Bytes d) {
    while (!d.empty() && is_ws(static_cast<unsigned char>(d.front()))) d.remove_prefix(1);
    return d;
}

// `pattern` may hold '?' for "any byte".
bool matches_at(Bytes d, std::size_t at, Bytes pattern) {
    // Keeps the indexing below in bounds; data shorter than the pattern is simply no match.
    if (d.size() < at + pattern.size()) return false;
    for (std::size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != '?' && d[at + i] != pattern[i]) return false;
    return true;
}

// Only the data is folded to upper case, so `upper` must already be in capitals or it can never
// match.
bool starts_with_ci(Bytes d, Bytes upper) {
    if (d.size() < upper.size()) return false;
    // toupper is undefined for negative values, hence the cast to unsigned char for bytes from
    // 0x80 up.
    for (std::size_t i = 0; i < upper.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(d[i])) != static_cast<unsigned char>(upper[i]))
            return false;
    return true;
}

// An HTML marker counts only when the tag ends right after it.
bool html_marker(Bytes d) {
    static constexpr std::array<Bytes, 17> kTags = {
        "<!DOCTYPE HTML", "<HTML", "<HEAD",  "<SCRIPT", "<IFRAME", "<H1",   "<DIV", "<FONT",
        "<TABLE",         "<A",    "<STYLE", "<TITLE",  "<B",      "<BODY", "<BR",  "<P",
        "<!--",
    };
    d = skip_ws(d);
    for (Bytes tag : kTags) {
        // A tag that ends the data has no byte after it to check, so it does not count and
        // d[tag.size()] stays in range.
        if (!starts_with_ci(d, tag) || d.size() == tag.size()) continue;
        const char next = d[tag.size()];
        // A failed check moves on to the next tag instead of giving up: "<body>" matches "<B"
        // first, is turned down because of the 'o', and is then accepted by "<BODY".
        if (next == ' ' || next == '>') return true;
    }
    return false;
}

// ISO base media files start with an "ftyp" box whose brands name mp4.
bool is_mp4(Bytes d) {
    if (d.size() < 12) return false;
    const auto u = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(d[i]));
    };
    // The box size is big-endian: 00 00 00 18 means 24 bytes, which puts brands at 8, 16 and 20.
    const std::uint32_t box = u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
    // The box must lie wholly inside the sniffed bytes, so the loop below can read up to its end.
    if (box % 4 != 0 || d.size() < box || d.substr(4, 4) != "ftyp") return false;
    for (std::size_t at = 8; at + 3 <= box; at += 4) {
        if (at == 12) continue;  // minor version, not a brand
        // Three characters are compared, so "mp41" and "mp42" both count.
        if (d.substr(at, 3) == "mp4") return true;
    }
    return false;
}

bool has_binary_bytes(Bytes d) {
    return std::any_of(d.begin(), d.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        // Tab, line feed, form feed, carriage return and 0x1b are let through, as is everything
        // from 0x20 up, so UTF-8 text is not taken for binary.
        return c <= 0x08 || c == 0x0b || (c >= 0x0e && c <= 0x1a) || (c >= 0x1c && c <= 0x1f);
    });
}

struct Signature {
    // Patterns containing zero bytes need an explicit length: a plain literal stops at the first
    // NUL, and one that starts with NUL would become empty and match everything.
    Bytes pattern;
    std::string_view type;
};

// Checked in order after the markup rules; the first match wins.
constexpr std::array kSignatures = {
    Signature{"%PDF-", "application/pdf"},
    Signature{"%!PS-Adobe-", "application/postscript"},
    Signature{"\xFE\xFF", "text/plain; charset=utf-16be"},
    Signature{"\xFF\xFE", "text/plain; charset=utf-16le"},
    Signature{"\xEF\xBB\xBF", "text/plain; charset=utf-8"},
    Signature{Bytes("\x00\x00\x01\x00", 4), "image/x-icon"},
    Signature{Bytes("\x00\x00\x02\x00", 4), "image/x-icon"},
    Signature{"BM", "image/bmp"},
    Signature{"GIF87a", "image/gif"},
    Signature{"GIF89a", "image/gif"},
    Signature{"RIFF????WEBPVP", "image/webp"},
    Signature{"\x89PNG\r\n\x1A\n", "image/png"},
    Signature{"\xFF\xD8\xFF", "image/jpeg"},
    Signature{"FORM????AIFF", "audio/aiff"},
    Signature{"ID3", "audio/mpeg"},
    Signature{Bytes("OggS\x00", 5), "application/ogg"},
    Signature{Bytes("MThd\x00\x00\x00\x06", 8), "audio/midi"},
    Signature{"RIFF????AVI ", "video/avi"},
    Signature{"RIFF????WAVE", "audio/wave"},
    Signature{"\x1A\x45\xDF\xA3", "video/webm"},
    Signature{Bytes("\x00\x01\x00\x00", 4), "font/ttf"},
    Signature{"OTTO", "font/otf"},
    Signature{"ttcf", "font/collection"},
    Signature{"wOFF", "font/woff"},
    Signature{"wOF2", "font/woff2"},
    Signature{"\x1F\x8B\x08", "application/x-gzip"},
    Signature{"PK\x03\x04", "application/zip"},
    Signature{Bytes("Rar!\x1A\x07\x00", 7), "application/x-rar-compressed"},
    Signature{Bytes("Rar!\x1A\x07\x01\x00", 8), "application/x-rar-compressed"},
    Signature{Bytes("\x00\x61\x73\x6D", 4), "application/wasm"},
};

}  // namespace

std::string_view sniff_content_type(std::span<const char> data) {
    const Bytes d(data.data(), std::min(data.size(), kSniffLength));
    if (html_marker(d)) return kHtml;
    if (starts_with_ci(skip_ws(d), "<?XML")) return "text/xml; charset=utf-8";
    for (const auto& sig : kSignatures)
        if (matches_at(d, 0, sig.pattern)) return sig.type;
    if (is_mp4(d)) return "video/mp4";
    // Empty data has no binary bytes and so ends up as plain text.
    return has_binary_bytes(d) ? kBinary : kText;
}

}  // namespace zt
