/*
 * Tests how the device address is parsed and chosen. An address is a host with an optional port,
 * 6000 when none is given, and the host text has its own syntax and length checks. Names go
 * through an injectable HostResolver, which is called only for the address that wins: option over
 * environment over default. FakeResolver records every name asked, so each case can check which
 * look-ups happened. The last tests check the error cases and fragments of the usage text.
 */
#include "app/commandline.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// Each case gives the text, whether it parses, and the host and port expected when it does. A bare
// host takes port 6000, as "localhost" and "a-b.c1" show. Port 0 fails, as do ports above 65535,
// an empty port or host, a port with a non-digit, bracketed or bare IPv6 text, and a second colon.
TEST(CommandLine, DeviceAddressForms) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        uint16_t port;
    } cases[] = {
        {"127.0.0.1:7000", true, "127.0.0.1", 7000},
        {"localhost", true, "localhost", 6000},
        {"127.0.0.1:65535", true, "127.0.0.1", 65535},
        {"127.0.0.1:0", false, "", 0},
        {"127.0.0.1:65536", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {":6000", false, "", 0},
        {"127.0.0.1:60a", false, "", 0},
        {"", false, "", 0},
        {"dsp.example:7000", true, "dsp.example", 7000},
        {"dsp.example.:7000", true, "dsp.example.", 7000},
        {"a-b.c1", true, "a-b.c1", 6000},
        // Names that fail the syntax check are refused before any look-up.
        {"local host:6000", false, "", 0},
        {" localhost", false, "", 0},
        {"-dsp:6000", false, "", 0},
        {"dsp-:6000", false, "", 0},
        {"dsp..example", false, "", 0},
        {".", false, "", 0},
        {"dsp_1:6000", false, "", 0},
        {"d\xc3\xa9vice:6000", false, "", 0},
        {"[::1]:6000", false, "", 0},
        {"::1", false, "", 0},
        {"host:6000:7000", false, "", 0},
    };
    for (const auto& c : cases) {
        auto addr = ParseDeviceAddress(c.text);
        // ASSERT rather than EXPECT, so a case with the wrong outcome stops before addr is
        // dereferenced; streaming c.text makes a failure name its case.
        ASSERT_EQ(addr.has_value(), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(addr->host, c.host) << c.text;
            EXPECT_EQ(addr->port, c.port) << c.text;
        }
    }
}

// name253 is three 63-character labels and one 61-character label joined by three dots: 3*63 + 61
// + 3 = 253. A trailing dot is still accepted after those 253 characters. One more letter (254) is
// refused, and so is a single 64-character label in an otherwise short name.
TEST(CommandLine, HostTextLengths) {
    const std::string label63(63, 'a');
    const std::string name253 = label63 + "." + label63 + "." + label63 + "." + std::string(61, 'b');
    ASSERT_EQ(name253.size(), 253u);
    EXPECT_TRUE(IsValidHostText(name253));
    EXPECT_TRUE(IsValidHostText(name253 + "."));
    EXPECT_FALSE(IsValidHostText(name253 + "c"));
    EXPECT_FALSE(IsValidHostText(std::string(64, 'a')));
    EXPECT_FALSE(ParseDeviceAddress(name253 + "c:6000").has_value());
}

// Records every name it is asked for; answers from a table.
struct FakeResolver {
    // A host's answer need not be IPv4: the tests map "odd.test" to "::1" to see it refused.
    std::map<std::string, std::string> answers;
    std::vector<std::string> asked;
    // The closure captures this, so the FakeResolver must outlive every parse that uses it. An
    // unknown name sets the error text and yields no address.
    HostResolver Get() {
        return [this](const std::string& host, std::string& error) -> std::optional<std::string> {
            asked.push_back(host);
            const auto it = answers.find(host);
            if (it == answers.end()) {
                error = "Name or service not known";
                return std::nullopt;
            }
            return it->second;
        };
    }
};

// Each case gives the arguments, the environment value (nullptr when unset), the expected device,
// whether an error is expected, and the exact names the resolver was asked. The --help case shows
// that help skips the look-up while device keeps the unresolved name with the default port.
TEST(CommandLine, NamesAreResolvedOnceToIpv4) {
    struct Case {
        const char* rule;
        std::vector<std::string> args;
        const char* env;
        DeviceAddress device;  // when error is false
        bool error;
        std::vector<std::string> asked;
    } cases[] = {
        {"a name resolves to its address",
         {"--device", "dsp.test:7000"},
         nullptr,
         {"10.1.2.3", 7000},
         false,
         {"dsp.test"}},
        {"the environment's name too", {}, "dsp.test", {"10.1.2.3", 6000}, false, {"dsp.test"}},
        {"only the winning address is looked up",
         {"--device=127.0.0.1:7001"},
         "gone.test:7000",
         {"127.0.0.1", 7001},
         false,
         {}},
        {"an address needs no look-up",
         {"--device", "127.0.0.1:7002"},
         nullptr,
         {"127.0.0.1", 7002},
         false,
         {}},
        {"the default needs no look-up", {}, nullptr, {kDefaultDeviceHost, kDefaultDevicePort}, false, {}},
        {"a name that does not resolve", {"--device", "gone.test:7000"}, nullptr, {}, true, {"gone.test"}},
        {"one in the environment", {}, "gone.test", {}, true, {"gone.test"}},
        {"a resolver answer that is no IPv4 address",
         {"--device", "odd.test"},
         nullptr,
         {},
         true,
         {"odd.test"}},
        {"a bad name is never looked up", {"--device", "bad name:7000"}, nullptr, {}, true, {}},
        {"nor with --help", {"--help", "--device", "gone.test"}, nullptr, {"gone.test", 6000}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A fresh fake per case, so asked holds only this case's look-ups.
        FakeResolver fake{{{"dsp.test", "10.1.2.3"}, {"odd.test", "::1"}}, {}};
        const CommandLine cl = ParseCommandLine(c.args, c.env, fake.Get());
        // Compares emptiness, so a mismatch prints the error text itself.
        EXPECT_EQ(!cl.error.empty(), c.error) << cl.error;
        if (!c.error) {
            EXPECT_EQ(cl.device, c.device);
        }
        EXPECT_EQ(fake.asked, c.asked);
    }
    // A name from the environment that fails to resolve must give an error naming the host, the
    // environment variable and the resolver's own message.
    FakeResolver fake;
    const CommandLine cl = ParseCommandLine({}, "gone.test:7000", fake.Get());
    EXPECT_NE(cl.error.find("gone.test"), std::string::npos) << cl.error;
    EXPECT_NE(cl.error.find(kDeviceEnvVar), std::string::npos) << cl.error;
    EXPECT_NE(cl.error.find("Name or service not known"), std::string::npos) << cl.error;
}

TEST(CommandLine, LocalhostResolvesToLoopback) {
    // Loopback only: answered from the hosts file, never by a name server.
    const CommandLine cl = ParseCommandLine({"--device", "localhost:7004"}, nullptr);
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.device, (DeviceAddress{"127.0.0.1", 7004}));
    std::string error;
    EXPECT_EQ(ResolveIpv4("127.0.0.1", error), std::optional<std::string>("127.0.0.1"));
}

TEST(CommandLine, OptionBeatsEnvironmentBeatsDefault) {
    // No option and no environment give the default; the environment alone wins over the default;
    // an option beats the environment; and the "--device=" form equals the two-word form.
    EXPECT_EQ(ParseCommandLine({}, nullptr).device, (DeviceAddress{kDefaultDeviceHost, kDefaultDevicePort}));
    EXPECT_EQ(ParseCommandLine({}, "127.0.0.1:7001").device, (DeviceAddress{"127.0.0.1", 7001}));
    auto cl = ParseCommandLine({"--device", "127.0.0.1:7002"}, "127.0.0.1:7001");
    EXPECT_TRUE(cl.error.empty());
    EXPECT_EQ(cl.device, (DeviceAddress{"127.0.0.1", 7002}));
    EXPECT_EQ(ParseCommandLine({"--device=127.0.0.1:7003"}, nullptr).device,
              (DeviceAddress{"127.0.0.1", 7003}));
}

TEST(CommandLine, Errors) {
    // A missing value, an out-of-range port, an unknown option and a bad environment value each
    // yield an error, while --help only sets help.
    EXPECT_FALSE(ParseCommandLine({"--device"}, nullptr).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--device", "x:99999"}, nullptr).error.empty());
    EXPECT_FALSE(ParseCommandLine({"--bogus"}, nullptr).error.empty());
    EXPECT_FALSE(ParseCommandLine({}, "bad:port").error.empty());
    EXPECT_TRUE(ParseCommandLine({"--help"}, nullptr).help);
    // The usage checks are exact substrings, so rewording the usage text breaks them. The
    // file-dialog check includes the newline inside the sentence.
    const std::string usage = UsageText();
    EXPECT_NE(usage.find("host name"), std::string::npos);
    EXPECT_NE(usage.find("exit code 2"), std::string::npos);
    // How the DPI is chosen.
    EXPECT_NE(usage.find("Xft.dpi"), std::string::npos);
    EXPECT_NE(usage.find("DSP_CONSOLE_DPI=N (an integer from 72 to 480)"), std::string::npos);
    // How the console's own file dialog is chosen.
    EXPECT_NE(usage.find("DSP_CONSOLE_FILE_DIALOG=builtin\nalways takes the console's own"),
              std::string::npos);
}

}  // namespace
}  // namespace app
