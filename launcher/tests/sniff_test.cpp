/*
 * Checks the content type guessed from a file's leading bytes. Tables pair sample bytes with the
 * expected type, first for known signatures and then for the fallback to plain text or binary when
 * none matches. The last test checks where the examined range ends.
 */
#include "sniff.h"

#include <gtest/gtest.h>

#include <string>

namespace zt {
namespace {

struct SniffCase {
    std::string bytes;
    const char* type;
};

// Passing pointer and length keeps embedded zero bytes in the sample. Returning a string_view
// makes EXPECT_EQ compare characters, not pointers.
std::string_view sniff(const std::string& s) { return sniff_content_type({s.data(), s.size()}); }

// Taking ints lets values above 0x7F and character literals be mixed in one list without narrowing
// errors, and zero bytes are appended like the rest.
std::string bin(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

TEST(SniffTest, RecognisesSignatures) {
    // HTML tags match in either case and after leading white space. The four bytes after RIFF are
    // a size that does not affect the result; the name after them decides between image, audio and
    // video. In the mp4 row the box size 0x18 is 24: 4 bytes of size, 4 of "ftyp", 4 of "isom", 4
    // of version and 8 of further brands.
    const SniffCase cases[] = {
        {"<!DOCTYPE html><title>x</title>", "text/html; charset=utf-8"},
        {" \n\t<html>", "text/html; charset=utf-8"},
        {"<P class=x>", "text/html; charset=utf-8"},
        {"<!-- note -->", "text/html; charset=utf-8"},
        {"<?xml version=\"1.0\"?><a/>", "text/xml; charset=utf-8"},
        {"%PDF-1.7\n", "application/pdf"},
        {"%!PS-Adobe-3.0", "application/postscript"},
        {bin({0xFE, 0xFF, 0, 'a'}), "text/plain; charset=utf-16be"},
        {bin({0xFF, 0xFE, 'a', 0}), "text/plain; charset=utf-16le"},
        {bin({0xEF, 0xBB, 0xBF}) + "hi", "text/plain; charset=utf-8"},
        {"GIF89a" + bin({1, 0, 1, 0}), "image/gif"},
        {"GIF87a", "image/gif"},
        {bin({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0}), "image/png"},
        {bin({0xFF, 0xD8, 0xFF, 0xE0, 0}), "image/jpeg"},
        {"BM" + bin({0x36, 0x10, 0, 0}), "image/bmp"},
        {"RIFF" + bin({1, 2, 3, 4}) + "WEBPVP8 ", "image/webp"},
        {bin({0, 0, 1, 0, 1, 0}), "image/x-icon"},
        {"RIFF" + bin({1, 2, 3, 4}) + "WAVEfmt ", "audio/wave"},
        {"RIFF" + bin({1, 2, 3, 4}) + "AVI LIST", "video/avi"},
        {"OggS" + bin({0, 2}), "application/ogg"},
        {"ID3" + bin({4, 0, 0}), "audio/mpeg"},
        {bin({0, 0, 0, 0x18}) + "ftypisom" + bin({0, 0, 2, 0}) + "isommp42", "video/mp4"},
        {bin({0x1A, 0x45, 0xDF, 0xA3, 0x9F}), "video/webm"},
        {"wOFF" + bin({0, 1, 0, 0}), "font/woff"},
        {"wOF2" + bin({0, 1, 0, 0}), "font/woff2"},
        {bin({0, 1, 0, 0, 0, 0x10}), "font/ttf"},
        {"OTTO" + bin({0, 0x0A}), "font/otf"},
        {bin({0, 'a', 's', 'm', 1, 0, 0, 0}), "application/wasm"},
        {"PK" + bin({3, 4, 20, 0}), "application/zip"},
        {bin({0x1F, 0x8B, 0x08, 0}), "application/x-gzip"},
    };
    for (const auto& c : cases) EXPECT_EQ(sniff(c.bytes), c.type) << c.bytes;
}

TEST(SniffTest, FallsBackOnTextOrBinary) {
    // Empty input counts as text. A tag name must be followed by a space or ">", so "<htmlish" and
    // the cut-off "<a" stay plain text. Bytes above 0x7F, as in the accented word, do not make a
    // sample binary, but a single zero byte does.
    const SniffCase cases[] = {
        {"", "text/plain; charset=utf-8"},
        {"plain words\r\n\ttabbed", "text/plain; charset=utf-8"},
        {"<htmlish but no tag end", "text/plain; charset=utf-8"},
        {"<a", "text/plain; charset=utf-8"},
        {"caf\xC3\xA9 \x1B[0m", "text/plain; charset=utf-8"},  // ESC is allowed in text
        {bin({'a', 0, 'b'}), "application/octet-stream"},
        {bin({0x7F, 'E', 'L', 'F', 2, 1}), "application/octet-stream"},
        // an ftyp box that names no mp4 brand
        {bin({0, 0, 0, 0x10}) + "ftypqt  " + bin({0, 0, 0, 0}), "application/octet-stream"},
    };
    for (const auto& c : cases) EXPECT_EQ(sniff(c.bytes), c.type) << c.bytes;
}

TEST(SniffTest, LooksOnlyAtTheFirst512Bytes) {
    // The zero byte sits at offset kSniffLength, the first one past the examined range, so it must
    // have no effect.
    const std::string text_then_binary = std::string(kSniffLength, 'a') + bin({0, 1, 2});
    EXPECT_EQ(sniff(text_then_binary), "text/plain; charset=utf-8");
    // Here the zero byte is at offset kSniffLength - 1, the last one examined, and turns the
    // result to binary.
    const std::string binary_early = std::string(kSniffLength - 1, 'a') + bin({0});
    EXPECT_EQ(sniff(binary_early), "application/octet-stream");
}

}  // namespace
}  // namespace zt
