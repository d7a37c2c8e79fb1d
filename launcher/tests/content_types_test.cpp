/*
 * Checks how file extensions map to content types once the system's entries are merged with those
 * the launcher brings itself, and how an extension is cut from a path. make_content_types takes
 * the system's pairs and returns the finished table, which lookup then reads.
 */
#include "content_types.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// ExtensionIsTakenFromTheLastElement reuses this with a path in ext and the expected extension in
// type.
struct TypeCase {
    const char* ext;
    const char* type;
};

TEST(ContentTypesTest, WithoutSystemTypesTheGameGetsTheTypesItNeeds) {
    const ContentTypes types = make_content_types({});
    const TypeCase cases[] = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".png", "image/png"},
        {".webp", "image/webp"},
        {".mp4", "video/mp4"},
        {".glb", "model/gltf-binary"},
        {".wasm", "application/wasm"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".mp3", "audio/mpeg"},
        {".ogg", "audio/ogg"},
        {".m4a", "audio/mp4"},
        {".woff2", "font/woff2"},
        {".json", "application/json"},
        {".svg", "image/svg+xml"},
        {".css", "text/css; charset=utf-8"},
        {".avif", "image/avif"},
        {".xml", "text/xml; charset=utf-8"},
        {".webm", ""},
        {".nothing", ""},
        {"", ""},
    };
    // An unknown extension gives an empty string rather than a default type. That includes .webm,
    // which is known only when the system supplies it.
    for (const auto& c : cases) EXPECT_EQ(types.lookup(c.ext), c.type) << c.ext;
}

TEST(ContentTypesTest, LookupIgnoresCase) {
    const ContentTypes types = make_content_types({{".GLTF", "model/gltf+json"}});
    EXPECT_EQ(types.lookup(".PNG"), "image/png");
    EXPECT_EQ(types.lookup(".WoFf2"), "font/woff2");
    EXPECT_EQ(types.lookup(".gltf"), "model/gltf+json");
}

TEST(ContentTypesTest, SystemTypesOverrideBuiltInsButNotTheGamesOwn) {
    // One row for each rule: .png gives way to the system, .mp4 and .svg keep their own types, and
    // .webm exists only because the system names it.
    const ContentTypes types = make_content_types({
        {".png", "image/x-png"},
        {".mp4", "video/x-mp4"},
        {".webm", "video/webm"},
        {".svg", "text/xml"},
    });
    EXPECT_EQ(types.lookup(".png"), "image/x-png");
    EXPECT_EQ(types.lookup(".mp4"), "video/mp4");
    EXPECT_EQ(types.lookup(".webm"), "video/webm");
    EXPECT_EQ(types.lookup(".svg"), "image/svg+xml");
}

TEST(ContentTypesTest, PlainTextForScriptsFromTheSystemIsIgnored) {
    // The comparison has to ignore both case and parameters. If one of these got through, scripts
    // would be served as plain text, and browsers refuse to run module scripts of that type.
    for (const char* plain : {"text/plain", "TEXT/PLAIN", "text/plain; charset=utf-8"}) {
        ContentTypes types = make_content_types({{".js", plain}});
        EXPECT_EQ(types.lookup(".js"), "text/javascript; charset=utf-8") << plain;
    }
}

TEST(ContentTypesTest, TextTypesGainACharset) {
    ContentTypes types;
    // The leading dot is optional when adding: "txt" is found again as ".txt".
    types.add("txt", "text/plain");
    types.add(".csv", "text/csv; charset=iso-8859-1");
    types.add(".bin", "application/x-thing");
    EXPECT_EQ(types.lookup(".txt"), "text/plain; charset=utf-8");
    EXPECT_EQ(types.lookup(".csv"), "text/csv; charset=iso-8859-1");
    EXPECT_EQ(types.lookup(".bin"), "application/x-thing");
}

// Dots in directory names don't count, so "a/b.c/d" has no extension, while a name that starts
// with its only dot is all extension.
TEST(ContentTypesTest, ExtensionIsTakenFromTheLastElement) {
    const TypeCase cases[] = {
        {"index.html", ".html"}, {"a/b.c/d", ""},    {"x.tar.gz", ".gz"},
        {".hidden", ".hidden"},  {"dir.d/file", ""}, {"noext", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(extension_of(c.ext), c.type) << c.ext;
}

}  // namespace
}  // namespace zt
