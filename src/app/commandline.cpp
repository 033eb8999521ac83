/*
 * Turns the argument list and the device environment value into a CommandLine, checks each
 * HOST:PORT address, and builds the usage text. ParseCommandLine reads the environment value first
 * and the arguments after it. A --device option replaces that address and clears its error.
 * Parsing stops at the first bad option. When no error and no --help is left, a host that is not a
 * dotted IPv4 address is looked up once with the given resolver, and the address it returns
 * replaces the name.
 */
#include "app/commandline.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "app/programconfig.h"
#include "platform/backend/desktopdpi.h"
#include "platform/res/dpi.h"
#include "platform/sys/decimal.h"

namespace app {

namespace {

// inet_pton returns 1 only for a complete dotted-quad string, so names and partial forms give
// false.
bool IsDottedIpv4(const std::string& host) {
    in_addr addr{};
    return inet_pton(AF_INET, host.c_str(), &addr) == 1;
}

constexpr const char* kAddressForm = " (HOST:PORT, HOST an IPv4 address or a host name, PORT 1..65535)";

// Only ASCII letters, digits and the hyphen are allowed in a name's labels; an underscore makes
// the host invalid.
bool IsLabelChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// "96, 120, 144, 168 or 192"
std::string BandDpis() {
    std::string text;
    // Entries are joined with ", " and the last one with " or ". With a single entry there is no
    // separator at all.
    for (int i = 0; i < res::kDpiBands; ++i) {
        if (i > 0) text += i + 1 < res::kDpiBands ? ", " : " or ";
        text += std::to_string(res::kBandDpi[i]);
    }
    return text;
}

// "109, 110-131, 132-157, 158-187, from 188": where the bands end, the first starting at 0.
std::string BandRanges() {
    std::string text = std::to_string(res::kBandLastDpi[0]);
    // Each band after the first runs from one past the previous band's last DPI up to its own. The
    // open-ended range after the table's last entry is appended separately.
    for (std::size_t i = 1; i < res::kBandLastDpi.size(); ++i) {
        text +=
            ", " + std::to_string(res::kBandLastDpi[i - 1] + 1) + "-" + std::to_string(res::kBandLastDpi[i]);
    }
    return text + ", from " + std::to_string(res::kBandLastDpi.back() + 1);
}

}  // namespace

// Only the first entry of the lookup is used. With the AF_INET hint every entry is IPv4, which is
// why ai_addr can be read as a sockaddr_in. On failure `error` gets the reason; the list is freed
// on every path that got one.
std::optional<std::string> ResolveIpv4(const std::string& host, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &list);
    if (rc != 0 || list == nullptr) {
        error = rc != 0 ? gai_strerror(rc) : "no IPv4 address";
        return std::nullopt;
    }
    char text[INET_ADDRSTRLEN] = {};
    const auto* sin = reinterpret_cast<const sockaddr_in*>(list->ai_addr);
    const bool ok = inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text) != nullptr;
    freeaddrinfo(list);
    if (!ok) {
        error = "no IPv4 address";
        return std::nullopt;
    }
    return std::string(text);
}

// A dotted IPv4 address passes at once. Otherwise name rules apply. One trailing dot is dropped,
// so "box." is checked as "box", while "." becomes empty and fails. The whole name may have at
// most 253 characters.
bool IsValidHostText(const std::string& host) {
    if (IsDottedIpv4(host)) return true;
    std::string name = host;
    if (!name.empty() && name.back() == '.') name.pop_back();
    if (name.empty() || name.size() > 253) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = name.find('.', start);
        const std::size_t end = dot == std::string::npos ? name.size() : dot;
        const std::size_t len = end - start;
        // A zero length catches a leading dot or two dots in a row ("a..b"). Labels are limited to
        // 63 characters and may not start or end with a hyphen.
        if (len == 0 || len > 63 || name[start] == '-' || name[end - 1] == '-') return false;
        for (std::size_t i = start; i < end; ++i) {
            if (!IsLabelChar(name[i])) return false;
        }
        if (dot == std::string::npos) return true;
        start = dot + 1;
    }
}

// The last colon splits host from port. Without a colon the host is the whole text, and the port
// keeps DeviceAddress's default.
std::optional<DeviceAddress> ParseDeviceAddress(const std::string& text) {
    DeviceAddress addr;
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) {
        addr.host = text;
    } else {
        addr.host = text.substr(0, colon);
        const std::string port = text.substr(colon + 1);
        // Port text longer than five characters is rejected before DecimalNumber, which is given
        // 65535 as its limit. A port of 0 is refused next, so "box:0" fails.
        const std::optional<int> value = port.size() > 5 ? std::nullopt : sys::DecimalNumber(port, 65535);
        if (!value || *value == 0) return std::nullopt;
        addr.port = static_cast<uint16_t>(*value);
    }
    if (!IsValidHostText(addr.host)) return std::nullopt;
    return addr;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, const char* env_device,
                             const HostResolver& resolve) {
    CommandLine cl;
    std::string source;  // where the address came from, for the message
    // A bad environment value only records the error; parsing goes on, so a later --device can
    // still clear it.
    if (env_device && *env_device) {
        if (auto addr = ParseDeviceAddress(env_device)) {
            cl.device = *addr;
            source = kDeviceEnvVar;
        } else {
            cl.error = std::string("bad device address in ") + kDeviceEnvVar + ": \"" + env_device + "\"" +
                       kAddressForm;
        }
    }
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --help does not end the loop, so a later unknown option still reports an error.
        if (a == "--help" || a == "-h") {
            cl.help = true;
        } else if (a == "--device" || a.rfind("--device=", 0) == 0) {
            std::string value;
            if (a == "--device") {
                if (i + 1 >= args.size()) {
                    cl.error = "--device needs HOST:PORT";
                    return cl;
                }
                value = args[++i];
            } else {
                // Skips the nine characters of "--device=".
                value = a.substr(9);
            }
            auto addr = ParseDeviceAddress(value);
            if (!addr) {
                cl.error = "bad device address: \"" + value + "\"" + kAddressForm;
                return cl;
            }
            cl.device = *addr;
            source = "--device";
            cl.error.clear();  // the option overrides a bad environment value
        } else {
            cl.error = "unknown option: " + a;
            return cl;
        }
    }
    // With an error, with --help, or with a host that is already an address, no lookup runs.
    if (!cl.error.empty() || cl.help || IsDottedIpv4(cl.device.host)) return cl;
    // A name is looked up once, now: the link connects to addresses only.
    std::string why;
    const std::optional<std::string> ip = resolve(cl.device.host, why);
    // The resolver is passed in, so its answer is checked again. Text that is not dotted IPv4 is
    // reported as "not an IPv4 address" rather than with the resolver's reason.
    if (!ip || !IsDottedIpv4(*ip)) {
        cl.error = "cannot resolve the device host \"" + cl.device.host + "\" (" + source +
                   ") to an IPv4 address: " + (ip ? "not an IPv4 address" : why);
        return cl;
    }
    cl.device.host = *ip;
    return cl;
}

// The defaults, variable names, DPI limits and band lists come from the same constants the program
// uses, so the text follows any change to them.
std::string UsageText() {
    return std::string(
               "Usage: dsp-console [--device HOST:PORT] [--help]\n"
               "Tunes the 12-output car-audio DSP over USB or its network access point.\n\n"
               "  --device HOST:PORT  the device's TCP address (default ") +
           kDefaultDeviceHost + ":" + std::to_string(kDefaultDevicePort) + "; also " + kDeviceEnvVar +
           ").\n"
           "                      HOST is an IPv4 address or a host name; a name is resolved once at start\n"
           "                      to its IPv4 address, and one that does not resolve ends the program with\n"
           "                      exit code 2. Without :PORT the port is " +
           std::to_string(kDefaultDevicePort) +
           ".\n"
           "  --help              this text\n"
           "\n"
           "The DPI is the desktop's: Xft.dpi of the X resources (96 when it is not set or below 1),\n"
           "or 96 on Wayland, where the compositor scales the windows by the output's scale.\n" +
           kDpiVariable + "=N (an integer from " + std::to_string(ui::kMinDpiOverride) + " to " +
           std::to_string(ui::kMaxDpiOverride) +
           ") overrides it.\n"
           "The console works at " +
           BandDpis() + " DPI: the one whose band holds that DPI (up to\n" + BandRanges() +
           "), or the largest that lets its window fit the screen\n"
           "without the desktop's panels.\n"
           "\n"
           "Files are chosen in the desktop's file dialog (its file-chooser portal), or in the\n"
           "console's own where the desktop has none; " +
           kFileDialogVariable + "=builtin\nalways takes the console's own.\n";
}

}  // namespace app
