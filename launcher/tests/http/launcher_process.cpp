/*
 * Runs a program as a child process and records which addresses it opens in a browser. A generated
 * shell script takes the browser's place: BrowserRecorder writes it, Process hands its path to the
 * child in BROWSER, and each run of the script adds a line to a record that visits() parses afresh
 * on each call. The recorder should outlive the child, since its destructor deletes both script
 * and record.
 */
#include "launcher_process.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zt::testing {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

BrowserRecorder::BrowserRecorder() {
    std::string pattern = (fs::temp_directory_path() / "zaltov-http-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real directory name
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    script_ = dir_ / "browser.sh";
    record_ = dir_ / "visits.txt";
    {
        // The inner scope closes the stream before the script can be run; executing a file still
        // open for writing can fail.
        std::ofstream s(script_);
        // Seconds and nine nanosecond digits are printed side by side to form one integer: 12 s
        // and 5 ns give 12000000005.
        s << "#!/bin/sh\nprintf '%s %s\\n' \"$(date +%s%N)\" \"$1\" >> '" << record_.string()
          << "'\n";
    }
    fs::permissions(script_, fs::perms::owner_all);
}

BrowserRecorder::~BrowserRecorder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

std::vector<BrowserRecorder::Visit> BrowserRecorder::visits() const {
    std::vector<Visit> out;
    std::ifstream in(record_);
    std::string line;
    // Before the first visit there is no record file, so the first read fails and the result is
    // empty.
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long ns = 0;
        Visit v;
        if (!(fields >> ns >> v.address)) continue;  // a line still being written
        v.when = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::nanoseconds(ns)));
        out.push_back(v);
    }
    return out;
}

std::vector<BrowserRecorder::Visit> BrowserRecorder::wait_for(
    std::size_t count, std::chrono::milliseconds limit) const {
    const auto end = std::chrono::steady_clock::now() + limit;
    auto got = visits();
    // On timeout the visits seen so far are returned, so callers must check the size.
    while (got.size() < count && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(20ms);
        got = visits();
    }
    return got;
}

Process::Process(const std::string& exe, const fs::path& browser,
                 const std::vector<std::string>& extra_env) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        // Searching backwards from position 0 can only match at the start, which makes this a
        // prefix test.
        if (entry.rfind("BROWSER=", 0) != 0 && entry.rfind("ZT_IDLE_TIMEOUT_MS=", 0) != 0)
            env.emplace_back(entry);
    }
    env.push_back("BROWSER=" + browser.string());
    env.insert(env.end(), extra_env.begin(), extra_env.end());
    std::vector<char*> envp;
    // These pointers refer to the strings in env, which must not change until the spawn is done.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = exe;
    char* argv[] = {program.data(), nullptr};
    if (posix_spawn(&pid_, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0)
        throw std::runtime_error("cannot start " + exe);
}

Process::~Process() {
    if (!reaped_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> Process::wait_exit(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!reaped_) {
        int status = 0;
        const pid_t r = ::waitpid(pid_, &status, WNOHANG);
        if (r == pid_) {
            // Once collected, the pid may be reused by the system, so the destructor must no
            // longer signal it.
            reaped_ = true;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(10ms);
    }
    // Reached only if the child was collected by an earlier call; its status is handed out once.
    return std::nullopt;
}

// An empty result from wait_exit means either still running or killed by a signal, and the second
// look at reaped_ tells them apart. This poll can itself collect the child and use up its exit
// status.
bool Process::running() { return !reaped_ && !wait_exit(0ms) && !reaped_; }

}  // namespace zt::testing
