// Runs the real launcher on its fixed port and talks to it over sockets.
// Arguments: <path of the launcher> <directory of the tree it carries>.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "http_client.h"
#include "launcher_process.h"
#include "port_lock.h"

namespace zt::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Both are set by main from the command line before any test runs.
std::string g_exe;
fs::path g_tree;
const std::string kAddress = "http://127.0.0.1:47613/";

// Returns the bytes unchanged, or an empty string if the file can't be opened.
std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The film the game seeks in when the real tree is there, else any file of two bytes or more.
fs::path file_for_ranges() {
    const fs::path film = g_tree / "assets/film/sarno-dance.mp4";
    if (fs::is_regular_file(film)) return film;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(g_tree))
        if (e.is_regular_file() && e.file_size() >= 2) files.push_back(e.path());
    // Directory iteration has no fixed order; sorting makes every run pick the same file.
    std::sort(files.begin(), files.end());
    // An empty path means that no file is big enough, which the caller has to check.
    return files.empty() ? fs::path{} : files.front();
}

// Only a size above zero replaces the first value, so the result is never an empty file. A tree
// without any content gives an empty path.
fs::path largest_file() {
    fs::path best;
    std::uintmax_t best_size = 0;
    for (const auto& e : fs::recursive_directory_iterator(g_tree))
        if (e.is_regular_file() && e.file_size() > best_size) {
            best = e.path();
            best_size = e.file_size();
        }
    return best;
}

// The path is put in without percent-encoding, so it suits names that can stand in a request line
// as they are.
std::string address_of(const fs::path& file) {
    return "/" + fs::relative(file, g_tree).generic_string();
}

// Starts the launcher and waits until it listens.
std::unique_ptr<Process> start_launcher(const BrowserRecorder& browser,
                                        const std::vector<std::string>& env = {}) {
    auto launcher = std::make_unique<Process>(g_exe, browser.script(), env);
    const auto end = std::chrono::steady_clock::now() + 10s;
    // Each probe opens a connection and drops it at once. When the ten seconds run out the process
    // is returned all the same, and the check in SetUp reports that nobody listens.
    while (!port_open() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
    return launcher;
}

class LauncherTest : public ::testing::Test {
  protected:
    // One launcher serves all tests of this suite. The start time is taken before the process is
    // created, so the delay measured in the first test includes the launcher's own start.
    static void SetUpTestSuite() {
        ASSERT_FALSE(port_open()) << "port 47613 is already taken; stop the other launcher";
        recorder_ = std::make_unique<BrowserRecorder>();
        started_ = std::chrono::system_clock::now();
        launcher_ = start_launcher(*recorder_);
    }

    // Static members would otherwise live until the program ends, and TimeoutTest needs the port
    // to be free for its own launcher. The launcher goes first because it was started with the
    // recorder's script.
    static void TearDownTestSuite() {
        launcher_.reset();
        recorder_.reset();
    }

    void SetUp() override { ASSERT_TRUE(port_open()) << "the launcher is not listening"; }

    static inline std::unique_ptr<BrowserRecorder> recorder_;
    static inline std::unique_ptr<Process> launcher_;
    static inline std::chrono::system_clock::time_point started_;
};

TEST_F(LauncherTest, OpensTheBrowserOnItsAddressAfterAPause) {
    // Expects exactly one visit, so this has to run before SecondStartOnlyOpensTheBrowserAgain,
    // which adds another. GoogleTest keeps the order of declaration unless told to shuffle.
    const auto visits = recorder_->wait_for(1, 10s);
    ASSERT_EQ(visits.size(), 1u);
    EXPECT_EQ(visits[0].address, kAddress);
    const auto delay = visits[0].when - started_;
    EXPECT_GE(delay, 250ms);
    EXPECT_LT(delay, 5s);
}

TEST_F(LauncherTest, ServesThePageAtTheRoot) {
    const HttpResponse res = get("/");
    EXPECT_EQ(res.status, 200u);
    EXPECT_EQ(res.headers.at("content-type"), "text/html; charset=utf-8");
    EXPECT_EQ(res.body, read_file(g_tree / "index.html"));
    EXPECT_FALSE(res.has("last-modified"));
    EXPECT_FALSE(res.has("etag"));

    const HttpResponse redirect = get("/index.html");
    EXPECT_EQ(redirect.status, 301u);
    EXPECT_EQ(redirect.headers.at("location"), "./");
}

TEST_F(LauncherTest, KeepsAConnectionForSeveralRequests) {
    Connection c;
    c.send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(c.read().status, 200u);
    c.send("HEAD /nothing HTTP/1.1\r\nHost: x\r\n\r\n");
    // The flag tells the client that no body follows, although the header announces the 19 bytes a
    // GET would have received.
    const HttpResponse second = c.read(true);
    EXPECT_EQ(second.status, 404u);
    EXPECT_EQ(second.headers.at("content-length"), "19");
    // a request body is read and dropped, leaving the connection ready for the next request
    c.send("POST /nothing HTTP/1.1\r\nHost: x\r\nContent-Length: 5000\r\n\r\n" +
           std::string(5000, 'b'));
    EXPECT_EQ(c.read().status, 404u);
    c.send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(c.read().status, 200u);
    // and two requests sent at once are answered in order
    c.send("GET /nothing HTTP/1.1\r\nHost: x\r\n\r\nGET / HTTP/1.1\r\nHost: x\r\n\r\n");
    // The first read may already have taken in part of the second answer; the connection keeps it
    // for the next read.
    EXPECT_EQ(c.read().body, "404 page not found\n");
    EXPECT_EQ(c.read().status, 200u);
}

TEST_F(LauncherTest, Http10ClosesUnlessAskedToKeepAlive) {
    Connection once;
    once.send("GET / HTTP/1.0\r\n\r\n");
    const HttpResponse res = once.read();
    EXPECT_EQ(res.version, 10u);
    EXPECT_EQ(res.status, 200u);
    EXPECT_TRUE(once.closed_by_server());

    Connection kept;
    // HTTP/1.0 closes by default, so each request that wants the connection kept has to say so,
    // including the second one below.
    kept.send("GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_EQ(kept.read().status, 200u);
    kept.send("GET /nothing HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_EQ(kept.read().status, 404u);
}

TEST_F(LauncherTest, SendsTheFirstTwoBytesOfAFile) {
    const fs::path file = file_for_ranges();
    ASSERT_FALSE(file.empty());
    // The query must neither hide the file nor change the range.
    const std::string target = address_of(file) + "?v=1";
    const HttpResponse res = get(target, "Range: bytes=0-1\r\n");
    EXPECT_EQ(res.status, 206u);
    EXPECT_EQ(res.headers.at("content-range"), "bytes 0-1/" + std::to_string(fs::file_size(file)));
    EXPECT_EQ(res.body, read_file(file).substr(0, 2));
    EXPECT_EQ(res.headers.at("accept-ranges"), "bytes");
}

TEST_F(LauncherTest, AnswersMissingFilesWith404) {
    const HttpResponse res = get("/nothing");
    EXPECT_EQ(res.status, 404u);
    EXPECT_EQ(res.body, "404 page not found\n");
    EXPECT_EQ(res.headers.at("x-content-type-options"), "nosniff");
    EXPECT_EQ(get("/../../etc/passwd").status, 404u);
}

TEST_F(LauncherTest, RefusesAMalformedRequestLineAndGoesOn) {
    Connection bad;
    bad.send("THIS IS NOT HTTP\r\n\r\n");
    EXPECT_EQ(bad.read().status, 400u);
    // After a request line it can't parse, the server can't tell where the next request would
    // begin, so the connection has to end. The new connection below shows that the launcher itself
    // carries on.
    EXPECT_TRUE(bad.closed_by_server());
    EXPECT_EQ(get("/").status, 200u);
}

TEST_F(LauncherTest, RefusesAnOversizedHeader) {
    Connection big;
    // The filler alone is 100 KiB, which must be over the launcher's header limit. The answer is
    // 431 and then a close, not a silent drop.
    big.send("GET / HTTP/1.1\r\nHost: x\r\nX-Filler: " + std::string(100 * 1024, 'a') + "\r\n\r\n");
    EXPECT_EQ(big.read().status, 431u);
    EXPECT_TRUE(big.closed_by_server());
    EXPECT_EQ(get("/").status, 200u);
}

TEST_F(LauncherTest, IdleAndUnfinishedConnectionsDoNotBlockOthers) {
    // Held by pointer because a Connection contains an io_context, which can't be moved when the
    // vector grows. A server that handled one connection at a time would hang on the unfinished
    // request before reaching the later ones.
    std::vector<std::unique_ptr<Connection>> idle;
    Connection unfinished;
    unfinished.send("GET / HTTP/1.1\r\nHost: x\r\nX-Slow: ");
    for (int i = 0; i < 500; ++i) idle.push_back(std::make_unique<Connection>());
    for (int i = 0; i < 3; ++i) {
        const HttpResponse res = get("/");
        EXPECT_EQ(res.status, 200u);
        EXPECT_EQ(res.body, read_file(g_tree / "index.html"));
    }
    // the unfinished request is still served once it completes
    unfinished.send("1\r\n\r\n");
    EXPECT_EQ(unfinished.read().status, 200u);
}

TEST_F(LauncherTest, SecondStartOnlyOpensTheBrowserAgain) {
    // Counts the visits so far rather than assuming one, so the test checks only what the second
    // start adds.
    const std::size_t before = recorder_->wait_for(1, 10s).size();
    Process second(g_exe, recorder_->script());
    // The second process must end by itself with code 0 while the first keeps the port.
    EXPECT_EQ(second.wait_exit(10s), std::optional<int>(0));
    const auto visits = recorder_->wait_for(before + 1, 10s);
    ASSERT_EQ(visits.size(), before + 1);
    EXPECT_EQ(visits.back().address, kAddress);
    EXPECT_TRUE(launcher_->running());
    EXPECT_EQ(get("/").status, 200u);
}

// A launcher told to give up on silent or stalled clients quickly.
class TimeoutTest : public ::testing::Test {
  protected:
    static constexpr auto kTimeout = 500ms;
    // Only so that a failure cannot hang the run.
    static constexpr auto kCloseLimit = kTimeout + 10s;

    static void SetUpTestSuite() {
        ASSERT_FALSE(port_open()) << "port 47613 is already taken; stop the other launcher";
        recorder_ = std::make_unique<BrowserRecorder>();
        // Hands the limit over through the environment, as "ZT_IDLE_TIMEOUT_MS=500".
        launcher_ =
            start_launcher(*recorder_, {"ZT_IDLE_TIMEOUT_MS=" + std::to_string(kTimeout.count())});
    }

    static void TearDownTestSuite() {
        launcher_.reset();
        recorder_.reset();
    }

    void SetUp() override { ASSERT_TRUE(port_open()) << "the launcher is not listening"; }

    static inline std::unique_ptr<BrowserRecorder> recorder_;
    static inline std::unique_ptr<Process> launcher_;
};

TEST_F(TimeoutTest, ClosesASilentConnectionAndServesOthersMeanwhile) {
    // Taken before connecting, so the measured time can't be shorter than the server's own wait,
    // and a slow machine can't break the lower bound.
    const auto start = std::chrono::steady_clock::now();
    Connection silent;
    EXPECT_EQ(get("/").status, 200u);
    EXPECT_TRUE(silent.closed_by_server(kCloseLimit));
    EXPECT_GE(std::chrono::steady_clock::now() - start, kTimeout);
}

TEST_F(TimeoutTest, ClosesAnUnfinishedRequestWithoutAnswering) {
    // Stalls in three places: inside the request line, inside a header, and inside a body with 3
    // of its 10 announced bytes sent. closed_by_server returns false if any byte arrives, so the
    // loop below also proves that no error answer is sent.
    const std::vector<std::string> unfinished = {
        "GET /ind",
        "GET / HTTP/1.1\r\nHost: x\r\nRange: byt",
        "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc",
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::unique_ptr<Connection>> stalled;
    for (const auto& part : unfinished) {
        stalled.push_back(std::make_unique<Connection>());
        stalled.back()->send(part);
    }
    EXPECT_EQ(get("/").status, 200u);
    for (std::size_t i = 0; i < stalled.size(); ++i)
        EXPECT_TRUE(stalled[i]->closed_by_server(kCloseLimit)) << unfinished[i];
    EXPECT_GE(std::chrono::steady_clock::now() - start, kTimeout);
}

TEST_F(TimeoutTest, ClosesAKeptConnectionLeftIdle) {
    Connection kept;
    kept.send("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(kept.read().status, 200u);
    // This clock starts after the answer has been read, a little later than the server's may have,
    // so only half the timeout, 250 ms, is demanded.
    const auto answered = std::chrono::steady_clock::now();
    EXPECT_TRUE(kept.closed_by_server(kCloseLimit));
    // kept open for a while first, not closed straight after the answer
    EXPECT_GE(std::chrono::steady_clock::now() - answered, kTimeout / 2);
}

TEST_F(TimeoutTest, AReaderThatFallsBehindStillGetsWholeFiles) {
    const fs::path file = largest_file();
    ASSERT_FALSE(file.empty());
    // largest_file never picks an empty file, which keeps the division below away from zero.
    const std::string content = read_file(file);
    // Far more than the socket buffers hold, so the answers are still being written while the
    // reader waits.
    const std::size_t copies = std::min<std::size_t>(24 * 1024 * 1024 / content.size() + 1, 400);
    Connection reader;
    // A file of 1 MiB is asked for 25 times. Files of about 63,000 bytes or less reach the cap of
    // 400 requests, and the total then drops below 24 MiB.
    std::string requests;
    for (std::size_t i = 0; i < copies; ++i)
        requests += "GET " + address_of(file) + " HTTP/1.1\r\nHost: x\r\n\r\n";
    reader.send(requests);
    // Read nothing until the server has given up on a connection opened after this one.
    Connection clock;
    // The helper connection acts as a stopwatch: once the server has closed it, the reader has
    // been idle for at least as long, and its answers must still arrive whole.
    ASSERT_TRUE(clock.closed_by_server(kCloseLimit));
    for (std::size_t i = 0; i < copies; ++i) {
        const HttpResponse res = reader.read();
        ASSERT_EQ(res.status, 200u) << "answer " << i;
        // Compared with == inside ASSERT_TRUE so that a failure prints the sizes and not megabytes
        // of content.
        ASSERT_TRUE(res.body == content)
            << "answer " << i << " has " << res.body.size() << " of " << content.size() << " bytes";
    }
}

}  // namespace
}  // namespace zt::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed its own flags from argv, so exactly the program name and
    // two arguments must be left.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <launcher> <served tree directory>\n", argv[0]);
        return 2;
    }
    zt::testing::g_exe = argv[1];
    zt::testing::g_tree = argv[2];
    // Lives until main returns and so covers both suites. Every run uses the same fixed port, so a
    // second run waits here for up to ten minutes instead of failing on a port that is taken.
    const zt::testing::PortLock lock(std::chrono::minutes(10));
    if (!lock.held()) {
        std::fprintf(stderr, "another run kept port 47613 for too long\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
