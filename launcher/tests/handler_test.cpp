/*
 * Calls handle_request directly with hand-built requests, without sockets, against the small tree
 * from testing::site_tree. Most tests are tables of Case rows that go through HandlerTest::check,
 * which compares status, headers and body and also applies rules that hold for every row, such as
 * the absence of dates and tags. The tables cover redirects, listings, content types, byte ranges,
 * conditional headers, methods and paths that try to climb out of the tree. Multipart answers have
 * a test of their own because their boundary can't be known beforehand.
 */
#include "handler.h"

#include <gtest/gtest.h>

#include <optional>

#include "test_tree.h"

namespace zt {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Case {
    Request request;
    int status;
    Headers headers;                       // must be present with these values
    std::optional<std::string> body;       // checked when set
    std::vector<std::string> absent = {};  // must not be present
};

Request get(std::string target) {
    Request r;
    r.target = std::move(target);
    return r;
}

// The member pointer selects which header field to fill. The request is taken and returned by
// value, so calls can be nested to set several fields, as the If-Range rows do.
Request with(Request r, std::string Request::*field, std::string value) {
    r.*field = std::move(value);
    return r;
}

Request method(std::string m, std::string target) {
    Request r = get(std::move(target));
    r.method = std::move(m);
    return r;
}

// 36 bytes long, which the first row of PagesRedirectsAndListings spells out as its
// Content-Length.
const std::string kIndex = "<!doctype html><title>zaltov</title>";
const std::string kNotFound = "404 page not found\n";
const Headers kErrorHeaders = {{"Content-Type", "text/plain; charset=utf-8"},
                               {"X-Content-Type-Options", "nosniff"}};
// The listing expected for /assets/. Names are in byte order, so "Zeta.txt" comes before the
// lower-case ones, and directories end in a slash. In the link, the name "a b&<c>.txt" is
// percent-encoded first and HTML-escaped after that, so the space becomes %20 but the ampersand
// becomes &amp;. The visible text is only HTML-escaped.
const std::string kListing =
    "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n"
    "<a href=\"Zeta.txt\">Zeta.txt</a>\n"
    "<a href=\"a%20b&amp;%3Cc%3E.txt\">a b&amp;&lt;c&gt;.txt</a>\n"
    "<a href=\"alpha.txt\">alpha.txt</a>\n"
    "<a href=\"film/\">film/</a>\n"
    "<a href=\"icon.png\">icon.png</a>\n"
    "</pre>\n";

class HandlerTest : public ::testing::Test {
  protected:
    Response handle(const Request& r) { return handle_request(tree_, types_, r); }

    void check(const Case& c) {
        const Response res = handle(c.request);
        const std::string where = c.request.method + " " + c.request.target;
        EXPECT_EQ(res.status, c.status) << where;
        // Only the headers named in the row are compared; extra ones pass unless they are listed
        // in absent or ruled out below.
        for (const auto& [name, value] : c.headers)
            EXPECT_EQ(res.header(name), value) << where << " header " << name;
        const auto body = res.body();
        const std::string got(body.data(), body.size());
        // An unset body skips this check, while an empty string demands an empty body. The 416
        // rows leave it unset.
        if (c.body) EXPECT_EQ(got, *c.body) << where;
        // Content-Length always describes the body a GET would carry.
        if (res.has_header("Content-Length") && c.request.method != "HEAD")
            EXPECT_EQ(res.header("Content-Length"), std::to_string(got.size())) << where;
        for (const auto& name : c.absent)
            EXPECT_FALSE(res.has_header(name)) << where << " " << name;
        // Nothing here has a date or a version tag to offer.
        EXPECT_FALSE(res.has_header("Last-Modified")) << where;
        EXPECT_FALSE(res.has_header("ETag")) << where;
        EXPECT_NE(got, "outside") << where;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with its own tree and
    // type table. No system types are passed in, which keeps the expected types the same on every
    // machine.
    Tree tree_ = testing::site_tree();
    ContentTypes types_ = make_content_types({});
};

TEST_F(HandlerTest, PagesRedirectsAndListings) {
    // Redirects are relative and resolve against the requested address: /assets/film answers
    // "film/", which a browser turns into /assets/film/, and /assets/alpha.txt/ answers
    // "../alpha.txt". The query is carried over unchanged. A path ending in /index.html is
    // redirected even when its directory doesn't exist, so /nothing/index.html gives 301 and not
    // 404. A broken percent escape gives 400.
    const Case cases[] = {
        {get("/"),
         200,
         {{"Content-Type", "text/html; charset=utf-8"},
          {"Content-Length", "36"},
          {"Accept-Ranges", "bytes"}},
         kIndex},
        {get("/?v=4"), 200, {{"Content-Type", "text/html; charset=utf-8"}}, kIndex},
        {get("/index.html"), 301, {{"Location", "./"}}, ""},
        {get("/index.html?v=2"), 301, {{"Location", "./?v=2"}}, ""},
        {get("/sub/index.html"), 301, {{"Location", "./"}}, ""},
        {get("/nothing/index.html"), 301, {{"Location", "./"}}, ""},
        {get("/sub/"), 200, {{"Content-Type", "text/html; charset=utf-8"}}, "sub page"},
        {get("/sub"), 301, {{"Location", "sub/"}}, ""},
        {get("/assets"), 301, {{"Location", "assets/"}}, ""},
        {get("/assets?v=1&x=%20"), 301, {{"Location", "assets/?v=1&x=%20"}}, ""},
        {get("/assets/film"), 301, {{"Location", "film/"}}, ""},
        {get("/assets/"),
         200,
         {{"Content-Type", "text/html; charset=utf-8"}},
         kListing,
         {"Accept-Ranges"}},
        {get("/assets/film/"),
         200,
         {},
         "<!doctype html>\n<meta name=\"viewport\" content=\"width=device-width\">\n<pre>\n"
         "</pre>\n"},
        {get("/assets/alpha.txt/"), 301, {{"Location", "../alpha.txt"}}, ""},
        {get("/assets/alpha.txt/?v=9"), 301, {{"Location", "../alpha.txt?v=9"}}, ""},
        {get("/assets/a%20b&%3Cc%3E.txt/"), 301, {{"Location", "../a%20b&%3Cc%3E.txt"}}, ""},
        {get("/nothing"), 404, kErrorHeaders, kNotFound},
        {get("/assets/nothing.png"), 404, kErrorHeaders, kNotFound},
        {get("/%zz"), 400, kErrorHeaders, "400 Bad Request\n"},
        {get("/fonts/%"), 400, kErrorHeaders, "400 Bad Request\n"},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(HandlerTest, ContentTypesByExtensionThenBySniffing) {
    // Without system types .webm has no entry in the table, so video/webm can come only from the
    // bytes of the file. The query plays no part in finding the extension, as the font row shows.
    const Case cases[] = {
        {get("/fonts/rubik-latin-13.woff2?v=13"),
         200,
         {{"Content-Type", "font/woff2"}},
         "wOF2font"},
        {get("/assets/icon.png"), 200, {{"Content-Type", "image/png"}}, testing::kPng},
        {get("/a.webm"), 200, {{"Content-Type", "video/webm"}}, testing::kWebm},
        {get("/digits.dat"),
         200,
         {{"Content-Type", "text/plain; charset=utf-8"}},
         testing::kDigits},
        {get("/assets/a%20b&%3Cc%3E.txt"),
         200,
         {{"Content-Type", "text/plain; charset=utf-8"}},
         "odd name"},
        {get("/empty.txt"), 200, {{"Content-Length", "0"}, {"Accept-Ranges", "bytes"}}, ""},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(HandlerTest, ByteRanges) {
    using R = Request;
    const auto range = [](const char* target, const char* value) {
        return with(get(target), &R::range, value);
    };
    const Case cases[] = {
        {range("/digits.dat", "bytes=0-1"),
         206,
         {{"Content-Range", "bytes 0-1/10"},
          {"Content-Length", "2"},
          {"Accept-Ranges", "bytes"},
          {"Content-Type", "text/plain; charset=utf-8"}},
         "01"},
        {range("/digits.dat", "bytes=-3"), 206, {{"Content-Range", "bytes 7-9/10"}}, "789"},
        {range("/digits.dat", "bytes=7-"), 206, {{"Content-Range", "bytes 7-9/10"}}, "789"},
        {range("/digits.dat", "bytes=4-400"), 206, {{"Content-Range", "bytes 4-9/10"}}, "456789"},
        {range("/a.webm", "bytes=0-3"),
         206,
         {{"Content-Type", "video/webm"}},
         testing::kWebm.substr(0, 4)},
        {range("/digits.dat", "bytes=10-"), 416, {{"Content-Range", "bytes */10"}}},
        {range("/digits.dat", "bytes=12-20,30-"), 416, {{"Content-Range", "bytes */10"}}},
        {range("/digits.dat", "bytes=oops"), 416, kErrorHeaders, {}, {"Content-Range"}},
        {range("/digits.dat", "bytes=0-5,3-9"),
         200,
         {{"Content-Length", "10"}},
         testing::kDigits,
         {"Content-Range"}},
        {range("/empty.txt", "bytes=0-"), 200, {{"Content-Length", "0"}}, ""},
        {range("/", "bytes=0-4"), 206, {{"Content-Type", "text/html; charset=utf-8"}}, "<!doc"},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(HandlerTest, SeveralRangesMakeAMultipartBody) {
    // Two ranges of 2 and 3 bytes, which don't overlap and stay below the 10 bytes of the file, so
    // they are sent as parts instead of the whole file.
    const Response res = handle(with(get("/digits.dat"), &Request::range, "bytes=0-1, -3"));
    EXPECT_EQ(res.status, 206);
    const std::string type(res.header("Content-Type"));
    const std::string prefix = "multipart/byteranges; boundary=";
    ASSERT_TRUE(type.starts_with(prefix)) << type;
    // The boundary differs from one response to the next, so it is read from the header and then
    // used to build the expected body.
    const std::string b = type.substr(prefix.size());
    EXPECT_GE(b.size(), 16u);
    const auto body = res.body();
    const std::string got(body.data(), body.size());
    // Each part carries its own range and the type of the file, since the outer Content-Type now
    // describes the multipart wrapper. The line break before each following boundary belongs to
    // the boundary and not to the data, and the last boundary ends in two dashes.
    EXPECT_EQ(got, "--" + b +
                       "\r\nContent-Range: bytes 0-1/10\r\n"
                       "Content-Type: text/plain; charset=utf-8\r\n\r\n01\r\n--" +
                       b +
                       "\r\nContent-Range: bytes 7-9/10\r\n"
                       "Content-Type: text/plain; charset=utf-8\r\n\r\n789\r\n--" +
                       b + "--\r\n");
    // The length counts boundaries and part headers too, not just the five bytes of the file.
    EXPECT_EQ(res.header("Content-Length"), std::to_string(got.size()));
    // Each response gets its own boundary.
    const Response again = handle(with(get("/digits.dat"), &Request::range, "bytes=0-1, -3"));
    EXPECT_NE(again.header("Content-Type"), res.header("Content-Type"));
}

TEST_F(HandlerTest, ConditionalHeaders) {
    using R = Request;
    // The tree offers neither tags nor dates, so a named tag can't match: If-None-Match "abc"
    // sends the file and If-Match "abc" fails with 412. A star matches any file that exists, which
    // gives 304 for If-None-Match, even at the end of a list, and lets If-Match through. The two
    // date conditions have nothing to be compared with and change nothing.
    const Case cases[] = {
        // If-Range cannot be confirmed without tags or dates: the whole file comes back.
        {with(with(get("/digits.dat"), &R::range, "bytes=0-1"), &R::if_range, "\"v1\""),
         200,
         {},
         testing::kDigits,
         {"Content-Range"}},
        {with(with(get("/digits.dat"), &R::range, "bytes=0-1"), &R::if_range,
              "Sat, 01 Jan 2000 00:00:00 GMT"),
         200,
         {},
         testing::kDigits},
        {with(get("/digits.dat"), &R::if_none_match, "*"),
         304,
         {},
         "",
         {"Content-Type", "Content-Length", "Accept-Ranges"}},
        {with(get("/"), &R::if_none_match, "\"a\", *"), 304, {}, ""},
        {with(get("/digits.dat"), &R::if_none_match, "\"abc\""), 200, {}, testing::kDigits},
        {with(get("/digits.dat"), &R::if_modified_since, "Fri, 01 Jan 2100 00:00:00 GMT"),
         200,
         {},
         testing::kDigits},
        {with(get("/digits.dat"), &R::if_unmodified_since, "Mon, 01 Jan 1990 00:00:00 GMT"),
         200,
         {},
         testing::kDigits},
        {with(get("/digits.dat"), &R::if_match, "*"), 200, {}, testing::kDigits},
        {with(get("/digits.dat"), &R::if_match, "\"abc\""), 412, {}, ""},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(HandlerTest, MethodsAreNotToldApart) {
    // HEAD gets the status and headers of the matching GET with an empty body. check skips its
    // length comparison for HEAD, so these rows state the expected Content-Length themselves.
    // POST, PUT and DELETE are answered just as GET is, and nothing in the tree is changed.
    const Case cases[] = {
        {method("HEAD", "/"),
         200,
         {{"Content-Length", std::to_string(kIndex.size())},
          {"Content-Type", "text/html; charset=utf-8"}},
         ""},
        {method("HEAD", "/nothing"),
         404,
         {{"Content-Length", std::to_string(kNotFound.size())}},
         ""},
        {method("HEAD", "/assets/"),
         200,
         {{"Content-Length", std::to_string(kListing.size())}},
         ""},
        {with(method("HEAD", "/digits.dat"), &Request::range, "bytes=0-1"),
         206,
         {{"Content-Length", "2"}, {"Content-Range", "bytes 0-1/10"}},
         ""},
        {method("POST", "/assets/alpha.txt"), 200, {}, "alpha"},
        {method("DELETE", "/assets/alpha.txt"), 200, {}, "alpha"},
        {method("PUT", "/assets"), 301, {{"Location", "assets/"}}, ""},
    };
    for (const auto& c : cases) check(c);
}

TEST_F(HandlerTest, RequestsCannotLeaveTheTree) {
    // secret.txt sits beside game/, and "con" and "aux.txt" exist but are device names elsewhere.
    const char* targets[] = {
        "/../secret.txt",
        "/fonts/../../secret.txt",
        "/%2e%2e/secret.txt",
        "/%2E%2E%2Fsecret.txt",
        "/..%2fsecret.txt",
        "/fonts%2f..%2f..%2fsecret.txt",
        "/..\\secret.txt",
        "/%5c..%5csecret.txt",
        "/fonts\\..\\..\\secret.txt",
        "/%00",
        "/index.html%00",
        "/assets%00/alpha.txt",
        "/C:/secret.txt",
        "/c:%5csecret.txt",
        "/con",
        "/CON",
        "/aux.txt",
        "/Aux.TXT",
        "/assets/../con",
        "/nul.webm",
        "/../../../../etc/passwd",
        "../secret.txt",
        "secret.txt",
    };
    // All of these look exactly like a file that is merely missing, with the same status, headers
    // and text, so the answer doesn't reveal that something exists outside the tree or under a
    // reserved name.
    for (const char* target : targets) check({get(target), 404, kErrorHeaders, kNotFound});
    // Climbing above the root lands back at the root.
    check({get("/../assets/alpha.txt"), 200, {}, "alpha"});
    // Encoded dots are decoded before the path is resolved, so they behave like the plain ones in
    // the row above.
    check({get("/%2e%2e/%2e%2e/assets/alpha.txt"), 200, {}, "alpha"});
    check({get("//assets//alpha.txt"), 200, {}, "alpha"});
}

}  // namespace
}  // namespace zt
