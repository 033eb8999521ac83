// The real program at rest on a virtual X server: the main window with the link up to the device stand-in
// (the status poll only), the same with the settings dialog open over it (which waits for the link's word of
// the device's no-signal mute, polling nothing), the main window with no device, and the model chooser
// waiting for a device. The program runs on one core; over 30 s the benchmark takes its CPU time (all
// threads) as a share of that core, beside the target, and its wake-ups per second (voluntary context
// switches of all its threads).
//
// On a loaded machine a wake-up costs far more than on a quiet one, and the idle program is mostly wake-ups
// (some 20 to 40 a second). So just before the measurement a probe thread on the same core
// waits for 5 s (a bare poll every 5 ms) and reports what one bare wake-up costs there now (`bare_wake_us`),
// and `floor_percent` is what the program's wake-ups would cost if each were bare.
//
// Needs Xvfb, xdotool and xprop (the smoke tests' tools). DSP_XVFB_DISPLAY picks the display number (else
// Xvfb picks a free one), DSP_BENCH_CPU the core (else the first this process may use), DSP_BENCH_DPI the DPI
// (192), DSP_BENCH_PROGRAM another build of the program to compare.
// Run by hand: build/bench/bench_app_idle_cpu [--benchmark_filter=chooser|settings]
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "mainwnd/quenbartemplate.h"
#include "platform/res/dpi.h"

#ifndef DSP_CONSOLE_PROGRAM
#error "DSP_CONSOLE_PROGRAM: the path of dsp-console"
#endif
#ifndef DSP_STAND_IN_PROGRAM
#error "DSP_STAND_IN_PROGRAM: the path of device-stand-in"
#endif

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

enum class Situation { kConnected, kSettings, kNoDevice, kChooser };

double TargetPercent(Situation s) {
    return s == Situation::kNoDevice ? 0.2 : 0.3;
}

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

int BenchCpu() {
    if (const char* v = std::getenv("DSP_BENCH_CPU"); v && *v) return std::atoi(v);
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int c = 0; c < CPU_SETSIZE; ++c) {
            if (CPU_ISSET(c, &set)) return c;
        }
    }
    return 0;
}

void PinTo(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(cpu, &set);
    sched_setaffinity(0, sizeof set, &set);
}

// A child process: argv[0] found on PATH; stdout and stderr go to the files given (or /dev/null).
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::optional<int> cpu,
            const std::string& out = "/dev/null", const std::string& err = "/dev/null", int keep_fd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    for (const std::string& kv : env) putenv(const_cast<char*>(kv.c_str()));
    if (cpu) PinTo(*cpu);
    const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (o >= 0) dup2(o, 1);
    if (e >= 0) dup2(e, 2);
    const int devnull = open("/dev/null", O_RDONLY);
    if (devnull >= 0) dup2(devnull, 0);
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keep_fd) close(fd);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

bool Alive(pid_t pid) {
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) return;
        std::this_thread::sleep_for(100ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Runs a command to its end; its exit code and what it printed.
int Run(const std::vector<std::string>& argv, const std::vector<std::string>& env,
        std::string* out = nullptr) {
    char path[] = "/tmp/dsp-bench-run-XXXXXX";
    const int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    const pid_t pid = Spawn(argv, env, std::nullopt, path);
    int status = 0;
    waitpid(pid, &status, 0);
    if (out) {
        std::ifstream in(path);
        std::stringstream ss;
        ss << in.rdbuf();
        *out = ss.str();
    }
    unlink(path);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The CPU time of every thread of the process, in seconds.
double ProcessCpuSeconds(pid_t pid) {
    clockid_t clock;
    timespec ts{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &ts) != 0) return 0;
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Voluntary context switches of all threads: each is a wait that ended.
long Wakeups(pid_t pid) {
    long sum = 0;
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    for (const auto& t : fs::directory_iterator(tasks, ec)) {
        std::istringstream in(ReadFile(t.path() / "status"));
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) sum += std::atol(line.c_str() + 24);
        }
    }
    return sum;
}

// The session: its own X server, runtime and config folders, and the stand-in when the situation has one.
class Session {
  public:
    Session() {
        char dir[] = "/tmp/dsp-bench-idle-XXXXXX";
        if (mkdtemp(dir)) dir_ = dir;
    }
    ~Session() {
        Stop(program_);
        Stop(standin_);
        Stop(xvfb_);
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    std::string error;

    bool StartX() {
        int fds[2];
        if (pipe(fds) != 0) return Fail("no pipe");
        const std::string chosen = EnvOr("DSP_XVFB_DISPLAY", "");
        std::vector<std::string> argv = {"Xvfb"};
        if (!chosen.empty()) argv.push_back(":" + chosen);
        argv.insert(argv.end(), {"-screen", "0", "3000x1800x24", "-dpi", "96", "-nolisten", "tcp"});
        if (chosen.empty()) argv.insert(argv.end(), {"-displayfd", std::to_string(fds[1])});
        xvfb_ = Spawn(argv, {}, std::nullopt, "/dev/null", "/dev/null", fds[1]);
        close(fds[1]);
        if (chosen.empty()) {
            pollfd p{fds[0], POLLIN, 0};
            char buf[32] = {};
            if (poll(&p, 1, 10000) == 1 && read(fds[0], buf, sizeof buf - 1) > 0)
                display_ = ":" + std::string(buf).substr(0, std::string(buf).find('\n'));
        } else {
            display_ = ":" + chosen;
        }
        close(fds[0]);
        if (display_.empty()) return Fail("Xvfb did not start");
        for (int i = 0; i < 100; ++i) {
            if (Run({"xdotool", "getmouselocation"}, Env()) == 0) return true;
            if (!Alive(xvfb_)) break;
            std::this_thread::sleep_for(100ms);
        }
        return Fail("no X server on " + display_ + " (needs Xvfb and xdotool)");
    }

    // The stand-in on a free loopback port.
    bool StartStandIn() {
        const std::string out = dir_ + "/standin.out";
        standin_ = Spawn({DSP_STAND_IN_PROGRAM, "--port", "0"}, {}, std::nullopt, out);
        for (int i = 0; i < 100; ++i) {
            const std::string text = ReadFile(out);
            if (const auto at = text.find("on 127.0.0.1:"); at != std::string::npos) {
                port_ = std::atoi(text.c_str() + at + 13);
                return true;
            }
            if (!Alive(standin_)) break;
            std::this_thread::sleep_for(100ms);
        }
        return Fail("the device stand-in did not start");
    }

    // A loopback port where nothing listens (bound, then closed): the program finds no device.
    void NoStandIn() {
        const int fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        close(fd);
        port_ = ntohs(addr.sin_port);
    }

    bool StartProgram(int cpu, int dpi) {
        std::vector<std::string> env = Env();
        env.push_back("DSP_CONSOLE_DPI=" + std::to_string(dpi));
        program_ = Spawn({EnvOr("DSP_BENCH_PROGRAM", DSP_CONSOLE_PROGRAM), "--device",
                          "127.0.0.1:" + std::to_string(port_)},
                         env, cpu);
        return program_ > 0 ? true : Fail("cannot start the program");
    }

    // Of the windows named after the program (so is a dialog without a title of its own, the chooser), the
    // one with the program's icon; empty while none shows.
    std::string MainWindow() {
        std::string out;
        Run({"xdotool", "search", "--onlyvisible", "--name", "^DSP Console$"}, Env(), &out);
        std::istringstream ids(out);
        for (std::string id; ids >> id;) {
            std::string icon;
            Run({"xprop", "-len", "4", "-id", id, "_NET_WM_ICON"}, Env(), &icon);
            if (icon.find(" = ") != std::string::npos) return id;
        }
        return {};
    }
    bool MainWindowShown() { return !MainWindow().empty(); }

    // Clicks the settings button of the main window's top bar (the program draws at the band of `dpi`), and
    // waits until the settings dialog ("Setup" in English) shows.
    bool OpenSettings(int dpi, std::chrono::seconds limit) {
        const std::string main = MainWindow();
        if (main.empty()) return Fail("no main window to open the settings from");
        const int band = res::DpiBand(dpi);
        const int nominal = res::kBandDpi[band];
        const int x = mainwnd::kBandGeometry[band].settingsX + 12 * nominal / 96;
        const int y = 10 * nominal / 96;
        if (Run({"xdotool", "mousemove", "--window", main, std::to_string(x), std::to_string(y), "click",
                 "1"},
                Env()) != 0)
            return Fail("xdotool click failed");
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            std::string out;
            Run({"xdotool", "search", "--onlyvisible", "--name", "^Setup$"}, Env(), &out);
            if (!out.empty()) return true;
            if (!Alive(program_)) return Fail("the program ended");
            std::this_thread::sleep_for(200ms);
        }
        return Fail("the settings dialog did not show");
    }

    // Waits until the main window shows (or, with `shown` false, while the chooser holds it back).
    bool AwaitMainWindow(bool shown, std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (!Alive(program_)) return Fail("the program ended");
            if (MainWindowShown() == shown) return true;
            std::this_thread::sleep_for(200ms);
        }
        return Fail(shown ? "the main window did not show" : "the main window showed without a device");
    }

    // Confirms the chooser with Enter (without a window manager it has the keyboard focus), again until the
    // main window shows.
    bool ConfirmChooser(std::chrono::seconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (!Alive(program_)) return Fail("the program ended");
            if (Run({"xdotool", "key", "Return"}, Env()) != 0) return Fail("xdotool key failed");
            std::this_thread::sleep_for(1s);
            if (MainWindowShown()) return true;
        }
        return Fail("the main window did not show after Enter in the chooser");
    }

    pid_t Program() const { return program_; }

  private:
    bool Fail(const std::string& why) {
        error = why;
        return false;
    }
    std::vector<std::string> Env() const {
        return {"DISPLAY=" + display_, "XDG_RUNTIME_DIR=" + dir_, "XDG_CONFIG_HOME=" + dir_,
                "DBUS_SESSION_BUS_ADDRESS=disabled:"};
    }

    std::string dir_;
    std::string display_;
    int port_ = 0;
    pid_t xvfb_ = -1, standin_ = -1, program_ = -1;
};

// A bare wait on this core: what one wake-up costs the machine now.
class WakeProbe {
  public:
    explicit WakeProbe(int cpu)
        : thread_([this, cpu] {
              PinTo(cpu);
              timespec a{}, b{};
              clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
              long wakes = 0;
              while (!stop_.load()) {
                  poll(nullptr, 0, 5);
                  ++wakes;
              }
              clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
              const double cpu_s = double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) / 1e9;
              us_per_wake_ = wakes > 0 ? cpu_s * 1e6 / double(wakes) : 0;
          }) {}
    // Stops the probe; the microseconds of CPU per bare wake-up.
    double Finish() {
        stop_.store(true);
        thread_.join();
        return us_per_wake_;
    }

  private:
    std::atomic<bool> stop_{false};
    double us_per_wake_ = 0;
    std::thread thread_;
};

void BM_IdleCpu(benchmark::State& state, Situation situation) {
    const int seconds = static_cast<int>(state.range(0));
    const int cpu = BenchCpu();
    const int dpi = std::atoi(EnvOr("DSP_BENCH_DPI", "192").c_str());
    for (auto _ : state) {
        Session s;
        bool ok = s.StartX();
        const bool connected = situation == Situation::kConnected || situation == Situation::kSettings;
        if (ok && connected)
            ok = s.StartStandIn();
        else if (ok)
            s.NoStandIn();
        ok = ok && s.StartProgram(cpu, dpi);
        switch (situation) {
            case Situation::kConnected:
            case Situation::kSettings:
                // The full read of the device runs under a progress dialog first.
                ok = ok && s.AwaitMainWindow(true, 30s);
                std::this_thread::sleep_for(6s);
                if (situation == Situation::kSettings) ok = ok && s.OpenSettings(dpi, 10s);
                break;
            case Situation::kNoDevice:
                std::this_thread::sleep_for(3s);
                ok = ok && s.ConfirmChooser(20s);
                std::this_thread::sleep_for(3s);
                break;
            case Situation::kChooser:
                std::this_thread::sleep_for(4s);
                ok = ok && s.AwaitMainWindow(false, 10s);
                break;
        }
        if (!ok) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        // The probe runs just before the measurement, not during it: on the same core it would slow the
        // program's own wake-ups.
        WakeProbe probe(cpu);
        std::this_thread::sleep_for(5s);
        const double bare_us = probe.Finish();
        const double cpu0 = ProcessCpuSeconds(s.Program());
        const long wakes0 = Wakeups(s.Program());
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        const double cpu1 = ProcessCpuSeconds(s.Program());
        const long wakes1 = Wakeups(s.Program());
        if (!Alive(s.Program())) {
            state.SkipWithError("the program ended during the measurement");
            return;
        }
        const double percent = 100.0 * (cpu1 - cpu0) / seconds;
        const double wakes_per_s = double(wakes1 - wakes0) / seconds;
        state.counters["cpu_percent"] = percent;
        state.counters["target_percent"] = TargetPercent(situation);
        state.counters["wakeups_per_s"] = wakes_per_s;
        state.counters["bare_wake_us"] = bare_us;
        state.counters["floor_percent"] = wakes_per_s * bare_us / 1e4;
        state.SetLabel(percent <= TargetPercent(situation) ? "meets target" : "above target");
        state.SetIterationTime(seconds);
    }
}

BENCHMARK_CAPTURE(BM_IdleCpu, connected, Situation::kConnected)
    ->Arg(30)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleCpu, settings, Situation::kSettings)
    ->Arg(30)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleCpu, no_device, Situation::kNoDevice)
    ->Arg(30)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_IdleCpu, chooser, Situation::kChooser)
    ->Arg(30)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
