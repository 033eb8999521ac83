// The device stand-in program: plays the device over TCP on a loopback port, so the console can be run and
// tried without a device.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "device-stand-in/statefile.h"
#include "device-stand-in/tcpserver.h"

namespace {

volatile std::sig_atomic_t g_Stop = 0;
volatile std::sig_atomic_t g_PauseCue = 0;  // 1 pause, 2 resume; taken by the main loop

void OnSignal(int) {
    g_Stop = 1;
}

void OnPauseSignal(int signal) {
    g_PauseCue = signal == SIGUSR1 ? 1 : 2;
}

constexpr const char* kUsage =
    "usage: device-stand-in --port PORT [--host 127.0.0.1] [--model-code ABC]\n"
    "                       [--firmware-date YYMMDD] [--media TEXT] [--state FILE] [--log-bytes]\n"
    "                       [--silent-reads N]\n"
    "Serves the device's side of the link on 127.0.0.1:PORT (0: a free port, printed at start) until\n"
    "interrupted. Each command received is logged to stderr; with --log-bytes, with all its bytes.\n"
    "With --state, the device keeps its settings (images, scenes, names, source) in FILE, as a device\n"
    "keeps them when switched off: read at start (made with the factory settings where it is missing),\n"
    "written again after each change. A FILE that exists but holds no settings of the stand-in's, or\n"
    "cannot be read, is refused (exit code 2) and never written over; a damaged one of its own is said,\n"
    "and the factory settings are used. Settings it cannot write to FILE are said, and not kept.\n"
    "SIGUSR1 makes the device go silent (commands are logged, answers held); SIGUSR2 brings it\n"
    "back, and it answers what it held. --silent-reads N: the first N requests for its settings get\n"
    "no answer at all, as from a device that answers its status but not a read.\n";

// A refused command line: says which argument and why, and how to get the usage.
int Refuse(const std::string& why) {
    std::fprintf(stderr, "device-stand-in: %s\n(device-stand-in --help shows the usage)\n", why.c_str());
    return 2;
}

// The whole text as a number in lo..hi.
bool ParseNumber(const std::string& text, long lo, long hi, long& out) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    out = std::strtol(text.c_str(), nullptr, 10);
    return out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
    standin::Options options;
    std::string host = "127.0.0.1";
    long port = -1;
    bool logBytes = false;
    std::string statePath;
    long silentReads = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--log-bytes") {
            logBytes = true;
            continue;
        }
        if (arg != "--port" && arg != "--host" && arg != "--model-code" && arg != "--firmware-date" &&
            arg != "--media" && arg != "--state" && arg != "--silent-reads")
            return Refuse("unknown argument '" + arg + "'");
        if (i + 1 >= argc) return Refuse(arg + " needs a value");
        const std::string value = argv[++i];
        long number = 0;
        if (arg == "--port") {
            if (!ParseNumber(value, 0, 65535, number))
                return Refuse("--port takes 0..65535, not '" + value + "'");
            port = number;
        } else if (arg == "--host") {
            host = value;
        } else if (arg == "--silent-reads") {
            if (!ParseNumber(value, 0, 1000000, silentReads))
                return Refuse("--silent-reads takes 0..1000000, not '" + value + "'");
        } else if (arg == "--state") {
            if (value.empty()) return Refuse("--state needs a file name");
            statePath = value;
        } else if (arg == "--model-code") {
            // Characters 0..2 of the version text.
            if (value.size() != 3) return Refuse("--model-code takes three characters, not '" + value + "'");
            options.modelCode = value;
        } else if (arg == "--firmware-date") {
            if (value.size() != 6 || !ParseNumber(value, 0, 999999, number))
                return Refuse("--firmware-date takes six digits (YYMMDD), not '" + value + "'");
            options.firmwareDate = int(number);
        } else {
            options.mediaVersion = value;
        }
    }
    if (port < 0) return Refuse("--port is missing");
    standin::DeviceStandIn device(options);
    standin::Faults faults;
    faults.silentReads = int(silentReads);
    device.SetFaults(faults);
    std::optional<standin::StateFile> state;
    std::string stateError;  // the last failure said, so a lasting one is said once
    bool kept = false;       // the settings reach the file
    if (!statePath.empty()) {
        state.emplace(device, statePath);
        std::string why;
        const standin::StateLoad loaded = state->Load(why);
        // A file given by mistake (a scene file, say) would be lost at the first change.
        if (loaded == standin::StateLoad::kForeign)
            return Refuse(why +
                          "; it is not written over: give --state a file of the stand-in's own, or a "
                          "name that does not exist yet");
        if (loaded == standin::StateLoad::kDamaged)
            std::fprintf(stderr, "device-stand-in: %s; it starts with the factory settings\n", why.c_str());
        kept = state->Keep(stateError);
        if (!kept)
            std::fprintf(stderr, "device-stand-in: %s; its settings are not kept\n", stateError.c_str());
    }
    // Writes the settings after a change; a failure is said when it differs from the last one said.
    const auto keepState = [&] {
        std::string why;
        if (!state) return;
        if (state->SaveIfChanged(why)) {
            stateError.clear();
            return;
        }
        if (why != stateError)
            std::fprintf(stderr, "device-stand-in: %s; its settings are not kept\n", why.c_str());
        stateError = why;
    };
    standin::StandInTcpServer server(device);
    std::string error;
    if (!server.Start(host, std::uint16_t(port), &error)) {
        std::fprintf(stderr, "device-stand-in: %s\n", error.c_str());
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGUSR1, OnPauseSignal);
    std::signal(SIGUSR2, OnPauseSignal);
    std::printf("device-stand-in: %s on 127.0.0.1:%u\n", device.VersionText().c_str(), server.Port());
    if (kept) std::printf("device-stand-in: settings kept in %s\n", state->Path().c_str());
    std::fflush(stdout);
    std::uint64_t printed = 0;  // sequence number of the next command to print
    while (!g_Stop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (const int cue = g_PauseCue) {
            g_PauseCue = 0;
            if (cue == 1)
                device.Pause();
            else
                device.Resume();
            std::fprintf(stderr, cue == 1 ? "paused\n" : "resumed\n");
        }
        keepState();
        if (device.ReceivedTotal() == printed) continue;
        for (const standin::Received& r : device.Log()) {
            if (r.seq < printed) continue;
            // The log holds only the last commands: say how many went by unprinted.
            if (r.seq > printed)
                std::fprintf(stderr, "rx ... %llu more\n", (unsigned long long)(r.seq - printed));
            std::fprintf(stderr, "rx %02X len %zu", r.payload[0], r.payload.size());
            if (logBytes) {
                std::fprintf(stderr, ":");
                for (std::uint8_t b : r.payload) std::fprintf(stderr, " %02X", b);
            }
            std::fprintf(stderr, "\n");
            printed = r.seq + 1;
        }
    }
    server.Stop();
    keepState();
    return 0;
}
