/*
 * Pins down the exact HTML built for a directory and checks that path escaping can be undone.
 * Pages are compared as whole strings, so even a change in spacing fails.
 */
#include "listing.h"

#include <gtest/gtest.h>

#include "escaping.h"

namespace zt {
namespace {

// Links are percent-escaped and then HTML-escaped: in the second name "<" becomes %3C, while "&"
// passes the first step and turns into &amp;. "x:y" gets a leading "./" because a browser would
// otherwise read "x:" as a URL scheme.
TEST(ListingTest, ListsEntriesEscapedForUrlAndHtml) {
    const std::string page = directory_listing({
        {"Zeta.txt", false},
        {"a b&<c>.txt", false},
        {"film", true},
        {"q?#'\".txt", false},
        {"x:y", false},
    });
    EXPECT_EQ(page,
              "<!doctype html>\n"
              "<meta name=\"viewport\" content=\"width=device-width\">\n"
              "<pre>\n"
              "<a href=\"Zeta.txt\">Zeta.txt</a>\n"
              "<a href=\"a%20b&amp;%3Cc%3E.txt\">a b&amp;&lt;c&gt;.txt</a>\n"
              "<a href=\"film/\">film/</a>\n"
              "<a href=\"q%3F%23%27%22.txt\">q?#&#39;&#34;.txt</a>\n"
              "<a href=\"./x:y\">x:y</a>\n"
              "</pre>\n");
}

TEST(ListingTest, EmptyDirectory) {
    EXPECT_EQ(directory_listing({}),
              "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n"
              "</pre>\n");
}

TEST(EscapingTest, PathEscapingRoundTrips) {
    // The explicit length keeps the leading zero byte, which would otherwise end the string.
    const std::string cases[] = {"plain", "a b", "100%", "ünï", "?#[]", std::string("\0\x7f", 2)};
    for (const auto& s : cases) {
        const auto decoded = percent_decode(escape_path(s));
        ASSERT_TRUE(decoded) << s;
        EXPECT_EQ(*decoded, s);
    }
}

}  // namespace
}  // namespace zt
