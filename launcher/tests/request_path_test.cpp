/*
 * Checks how a raw request target is turned into a name to look up. parse_target splits off the
 * query and decodes the path, while lookup_path reduces a decoded path to a relative name or
 * refuses it. They are tested separately, so the lookup cases hold no percent escapes.
 */
#include "request_path.h"

#include <gtest/gtest.h>

namespace zt {
namespace {

// Only the path is decoded; the query keeps its %20, and "+" is not turned into a space. The last
// case decodes to "/../", showing that dot segments are not resolved at this stage.
TEST(RequestPathTest, SplitsQueryAndDecodesPath) {
    struct Case {
        const char* target;
        const char* path;
        const char* query;
    } cases[] = {
        {"/", "/", ""},
        {"/a%20b?v=3", "/a b", "v=3"},
        {"/x?a=%20&b", "/x", "a=%20&b"},
        {"rel/path", "/rel/path", ""},
        {"/a+b", "/a+b", ""},
        {"http://127.0.0.1:47613/fonts/x.woff2?v=1", "/fonts/x.woff2", "v=1"},
        {"HTTP://host", "/", ""},
        {"/%2e%2e%2f", "/../", ""},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_target(c.target);
        ASSERT_TRUE(parsed) << c.target;
        EXPECT_EQ(parsed->path, c.path) << c.target;
        EXPECT_EQ(parsed->query, c.query) << c.target;
    }
    // A percent sign needs two hex digits after it, or the whole target is refused.
    for (const char* bad : {"/%", "/%2", "/%zz", "/a%g0"}) EXPECT_FALSE(parse_target(bad)) << bad;
}

// In "/a/../../../x" the first ".." removes "a" and the other two find nothing left to remove,
// giving "x". "...", "comx" and "com0" guard against rules that match too much.
TEST(RequestPathTest, LookupPathNeverClimbsAboveTheRoot) {
    struct Case {
        std::string path;
        const char* lookup;
    } cases[] = {
        {"/", ""},
        {"//a///b/", "a/b"},
        {"/a/./b/../c", "a/c"},
        {"/../x", "x"},
        {"/a/../../../x", "x"},
        {"/..", ""},
        {"/...", "..."},
        {"/console/icon.png", "console/icon.png"},
        {"/comx", "comx"},
        {"/com0", "com0"},
    };
    for (const auto& c : cases) {
        const auto got = lookup_path(c.path);
        ASSERT_TRUE(got) << c.path;
        EXPECT_EQ(*got, c.lookup) << c.path;
    }
}

// On Windows a backslash separates folders, "C:" names a drive, and device names such as "con" are
// reserved whatever their case or extension. The explicit length of 4 keeps the zero byte inside
// the third string.
TEST(RequestPathTest, RefusesNamesWithMeaningOnSomeSystems) {
    const std::string refused[] = {
        "/a\\..\\x", "/\\x",     std::string("/a\0b", 4),
        "/C:/x",     "/c:",      "/d:x",
        "/con",      "/CON.txt", "/Aux.tar.gz",
        "/nul",      "/prn.x",   "/com1",
        "/LPT9.log", "/sub/con", "/con /x",
    };
    for (const auto& path : refused) EXPECT_FALSE(lookup_path(path)) << path;
}

// Trailing slashes are skipped, but the root yields "/" and not an empty string.
TEST(RequestPathTest, LastElement) {
    EXPECT_EQ(last_element("/assets"), "assets");
    EXPECT_EQ(last_element("/a/b.txt//"), "b.txt");
    EXPECT_EQ(last_element("/"), "/");
}

}  // namespace
}  // namespace zt
