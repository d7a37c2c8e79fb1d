// Runs the real launcher on its fixed port and talks to it over sockets.
// Arguments: <path of the launcher> <directory of the tree it carries>.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>

#include "http_client.h"
#include "launcher_process.h"
#include "port_lock.h"

namespace zt::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string g_exe;
fs::path g_tree;
const std::string kAddress = "http://127.0.0.1:47613/";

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
    std::sort(files.begin(), files.end());
    return files.empty() ? fs::path{} : files.front();
}

class LauncherTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_FALSE(port_open()) << "port 47613 is already taken; stop the other launcher";
        recorder_ = std::make_unique<BrowserRecorder>();
        started_ = std::chrono::system_clock::now();
        launcher_ = std::make_unique<Process>(g_exe, recorder_->script());
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (!port_open() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(10ms);
    }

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
    kept.send("GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_EQ(kept.read().status, 200u);
    kept.send("GET /nothing HTTP/1.0\r\nConnection: keep-alive\r\n\r\n");
    EXPECT_EQ(kept.read().status, 404u);
}

TEST_F(LauncherTest, SendsTheFirstTwoBytesOfAFile) {
    const fs::path file = file_for_ranges();
    ASSERT_FALSE(file.empty());
    const std::string target = "/" + fs::relative(file, g_tree).generic_string() + "?v=1";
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
    EXPECT_TRUE(bad.closed_by_server());
    EXPECT_EQ(get("/").status, 200u);
}

TEST_F(LauncherTest, RefusesAnOversizedHeader) {
    Connection big;
    big.send("GET / HTTP/1.1\r\nHost: x\r\nX-Filler: " + std::string(100 * 1024, 'a') + "\r\n\r\n");
    EXPECT_EQ(big.read().status, 431u);
    EXPECT_TRUE(big.closed_by_server());
    EXPECT_EQ(get("/").status, 200u);
}

TEST_F(LauncherTest, IdleAndUnfinishedConnectionsDoNotBlockOthers) {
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
    const std::size_t before = recorder_->wait_for(1, 10s).size();
    Process second(g_exe, recorder_->script());
    EXPECT_EQ(second.wait_exit(10s), std::optional<int>(0));
    const auto visits = recorder_->wait_for(before + 1, 10s);
    ASSERT_EQ(visits.size(), before + 1);
    EXPECT_EQ(visits.back().address, kAddress);
    EXPECT_TRUE(launcher_->running());
    EXPECT_EQ(get("/").status, 200u);
}

}  // namespace
}  // namespace zt::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <launcher> <served tree directory>\n", argv[0]);
        return 2;
    }
    zt::testing::g_exe = argv[1];
    zt::testing::g_tree = argv[2];
    const zt::testing::PortLock lock(std::chrono::minutes(10));
    if (!lock.held()) {
        std::fprintf(stderr, "another run kept port 47613 for too long\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
