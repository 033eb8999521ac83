// The memory the real program holds after its start: dsp-console on its own X server (Xvfb) at 96 and at
// 192 DPI, against the device stand-in served from this process, read once the start-up's full read is over
// and the program has gone idle. Counters in MB: rss (beside target_MB, 60 at 192 DPI) and its parts, anon
// (the heap, the back buffer, skin and graph bitmaps), file (mapped code and fonts) and shmem (the desktop's
// copy of the window). Xvfb runs on display $DSP_XVFB_DISPLAY when set, else on one it picks itself.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "device-stand-in/standin.h"
#include "device-stand-in/tcpserver.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr double kTargetMbAt192 = 60.0;

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> envStrings(extraEnv);
    for (char** e = environ; *e; ++e) envStrings.emplace_back(*e);  // the earlier entry of a name wins
    std::vector<char*> envp;
    for (const std::string& e : envStrings) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

// Ends a child: TERM, then KILL when it is still there after 5 s.
void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    const auto end = Clock::now() + 5s;
    while (Clock::now() < end) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// An X server of our own; its display name in Display() once it accepts clients.
class Xvfb {
  public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{"Xvfb"};
        if (const char* d = std::getenv("DSP_XVFB_DISPLAY")) args.push_back(std::string(":") + d);
        for (const char* a :
             {"-displayfd", "3", "-screen", "0", "2600x1400x24", "-dpi", "96", "-nolisten", "tcp"})
            args.emplace_back(a);
        pid_ = Spawn(args, {}, &actions);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        // The server writes its display number once it is ready.
        char buf[16] = {};
        const ssize_t n = pid_ > 0 ? read(fds[0], buf, sizeof buf - 1) : 0;
        close(fds[0]);
        if (n > 0) display_ = ":" + std::to_string(std::atoi(buf));
    }
    ~Xvfb() { Stop(pid_); }
    const std::string& Display() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// Fields of /proc/PID/status in kB, by name.
std::map<std::string, long> Status(pid_t pid) {
    std::map<std::string, long> out;
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        long kb = 0;
        if (fields >> name >> kb) out[name.substr(0, name.size() - 1)] = kb;
    }
    return out;
}

// User and system CPU time of a process, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::atol(field.c_str());
        if (i == 15) stime = std::atol(field.c_str());
    }
    return utime + stime;
}

void BM_RssAfterStart(benchmark::State& state) {
    const int dpi = static_cast<int>(state.range(0));
    standin::DeviceStandIn device;
    standin::StandInTcpServer server(device);
    if (!server.Start("127.0.0.1", 0)) {
        state.SkipWithError("cannot listen on loopback");
        return;
    }
    std::map<std::string, long> status;
    for (auto _ : state) {
        Xvfb x;
        if (x.Display().empty()) {
            state.SkipWithError("Xvfb did not start");
            return;
        }
        char runtime[] = "/tmp/dsp-rss-XXXXXX";
        if (!mkdtemp(runtime)) {
            state.SkipWithError("no runtime directory");
            return;
        }
        const pid_t pid =
            Spawn({DSP_CONSOLE_PROGRAM, "--device", "127.0.0.1:" + std::to_string(server.Port())},
                  {"DISPLAY=" + x.Display(), "DSP_CONSOLE_DPI=" + std::to_string(dpi),
                   "DBUS_SESSION_BUS_ADDRESS=disabled:", std::string("XDG_RUNTIME_DIR=") + runtime});
        // After start: the program talks to the device, at least 5 s have gone by, and the last two seconds
        // each left it idle (under 5 % of a core: the status poll goes on), so the start-up's full read and
        // its progress dialog are over.
        const auto start = Clock::now();
        const auto giveUp = start + 30s;
        const long tickHz = sysconf(_SC_CLK_TCK);
        long ticks = -1;
        int idleSeconds = 0;
        while (Clock::now() < giveUp && waitpid(pid, nullptr, WNOHANG) == 0) {
            std::this_thread::sleep_for(1s);
            const long now = CpuTicks(pid);
            idleSeconds = ticks >= 0 && (now - ticks) * 20 < tickHz ? idleSeconds + 1 : 0;
            ticks = now;
            if (device.ReceivedTotal() > 0 && idleSeconds >= 2 && Clock::now() - start >= 5s) break;
        }
        status = Status(pid);
        Stop(pid);
        rmdir(runtime);
        if (status.empty() || Clock::now() >= giveUp) {
            state.SkipWithError("the program did not start and settle within 30 s");
            return;
        }
    }
    auto mb = [&](const char* name) { return static_cast<double>(status[name]) / 1024.0; };
    state.counters["rss_MB"] = mb("VmRSS");
    if (dpi == 192) state.counters["target_MB"] = kTargetMbAt192;
    state.counters["anon_MB"] = mb("RssAnon");
    state.counters["file_MB"] = mb("RssFile");
    state.counters["shmem_MB"] = mb("RssShmem");
}
BENCHMARK(BM_RssAfterStart)->Arg(192)->Arg(96)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
