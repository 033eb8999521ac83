// The desktop's file chooser, against a fake portal on a private session bus.
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend/headless.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/filedialog.h"
#include "platform/ui/dialogs/filedialogresponder.h"
#include "platform/ui/dialogs/fileportal.h"
#include "platform/ui/dialogs/messagebox.h"

namespace {

namespace fs = std::filesystem;

// A session bus that listens in `dir`, lets anyone own any name, and starts no service.
std::string BusConfig(const fs::path& dir) {
    // The configuration listens on a socket created inside dir, authenticates with EXTERNAL, and
    // its policy allows sending, receiving and owning any name.
    return R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=)" +
           dir.string() + R"(</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";
}

// dbus-daemon on a temporary address, for the life of the object. Its configuration is its own, with no
// service folders: the session bus's would start the desktop's own portal (wherever one is installed) in
// place of the fake, and leave the processes it started running after the test.
class PrivateBus {
  public:
    PrivateBus() {
        // The process id in the name keeps test programs running at the same time from sharing one
        // folder.
        dir_ = fs::temp_directory_path() / ("portalbus-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        const fs::path config = dir_ / "bus.conf";
        std::ofstream(config) << BusConfig(dir_);
        int out[2];
        // If pipe fails, pid_ stays -1 and the address stays empty, which the tests reject with
        // ASSERT_FALSE.
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // A test program that dies takes its bus with it.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The daemon's stdout becomes the pipe, so --print-address=1 writes the bus address to
            // the parent.
            dup2(out[1], 1);
            close(out[0]);
            const std::string config_arg = "--config-file=" + config.string();
            execlp("dbus-daemon", "dbus-daemon", config_arg.c_str(), "--nofork", "--print-address=1",
                   static_cast<char*>(nullptr));
            // This is reached only if execlp fails. _exit leaves the forked copy's atexit handlers
            // and buffers alone, and closing the pipe lets the parent read EOF and an empty
            // address.
            _exit(127);
        }
        // The parent closes its write end, so read returns 0 once the child's end is gone instead
        // of blocking.
        close(out[1]);
        char buf[512];
        std::string line;
        ssize_t n;
        // Reading stops at the first newline, on EOF, or on an error.
        while (line.find('\n') == std::string::npos && (n = read(out[0], buf, sizeof buf)) > 0)
            line.append(buf, n);
        close(out[0]);
        // Without a newline, find returns npos and substr keeps everything read, possibly nothing.
        address_ = line.substr(0, line.find('\n'));
    }
    // The daemon is stopped and reaped before its socket folder is removed.
    ~PrivateBus() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(dir_);
    }
    const std::string& Address() const { return address_; }

  private:
    fs::path dir_;
    pid_t pid_ = -1;
    std::string address_;
};

// Each method takes the parent window id, the title and an options dictionary, and returns a
// request object path.
constexpr const char* kIntrospection = R"(<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile"><arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
    <method name="SaveFile"><arg type="s" direction="in"/><arg type="s" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="o" direction="out"/></method>
  </interface>
</node>)";

// A portal that records each request and answers it with a response code and a chosen file.
class FakePortal {
  public:
    // Fields as read from one call. filters and currentFilter hold the GVariant text form of the
    // options.
    struct Request {
        std::string method, title, filters, currentFilter, currentName;
        bool modal = false;
        std::string parent;
    };
    // The new context is made thread-default while connecting and registering, so the connection's
    // callbacks are dispatched there. After that, the thread that runs the loop handles them.
    explicit FakePortal(const std::string& address) {
        context_ = g_main_context_new();
        g_main_context_push_thread_default(context_);
        connection_ = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                 G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
        // The vtable is static because registration keeps its address for as long as the object is
        // registered. Only method calls are handled.
        static const GDBusInterfaceVTable vtable = {&FakePortal::OnCall, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection_, "/org/freedesktop/portal/desktop", info->interfaces[0],
                                          &vtable, this, nullptr, nullptr);
        g_dbus_node_info_unref(info);
        GVariant* r = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "RequestName", g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u), nullptr,
            G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
        if (r) g_variant_unref(r);
        // The context is popped before the thread starts, and the thread pushes it again for
        // itself.
        g_main_context_pop_thread_default(context_);
        loop_ = g_main_loop_new(context_, FALSE);
        thread_ = std::thread([this] {
            g_main_context_push_thread_default(context_);
            g_main_loop_run(loop_);
            g_main_context_pop_thread_default(context_);
        });
    }
    // The loop is stopped and joined before the connection is closed, so no OnCall can run during
    // teardown.
    ~FakePortal() {
        g_main_loop_quit(loop_);
        thread_.join();
        g_dbus_connection_close_sync(connection_, nullptr, nullptr);
        g_object_unref(connection_);
        g_main_loop_unref(loop_);
        g_main_context_unref(context_);
    }
    // Sets the code and file that later calls will get. The mutex is needed because OnCall reads
    // them on the portal thread.
    void Answer(guint32 code, std::string file) {
        std::lock_guard lock(mutex_);
        code_ = code, file_ = std::move(file);
    }
    // Returns a copy taken under the lock, so the caller can read it while calls keep arriving.
    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

  private:
    // Records the call, replies with a request path, then emits Response on that path to the
    // caller. Code 0 carries the chosen file as a URI; any other code carries empty results.
    static void OnCall(GDBusConnection* connection, const gchar* sender, const gchar*, const gchar*,
                       const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                       gpointer data) {
        auto* self = static_cast<FakePortal*>(data);
        const gchar* parent = nullptr;
        const gchar* title = nullptr;
        GVariant* options = nullptr;
        // "&s" borrows the strings from parameters, and "@a{sv}" returns a new reference to
        // options, which is released further down.
        g_variant_get(parameters, "(&s&s@a{sv})", &parent, &title, &options);
        // The borrowed strings are copied into std::string here, while parameters is still alive.
        Request r{method, title, "", "", "", false, parent};
        if (GVariant* f = g_variant_lookup_value(options, "filters", nullptr)) {
            // Printing the value yields text such as "[('Text(*.txt)', [(0, '*.txt')])]", which
            // the test compares directly.
            gchar* text = g_variant_print(f, FALSE);
            r.filters = text;
            g_free(text);
            g_variant_unref(f);
        }
        if (GVariant* f = g_variant_lookup_value(options, "current_filter", nullptr)) {
            gchar* text = g_variant_print(f, FALSE);
            r.currentFilter = text;
            g_free(text);
            g_variant_unref(f);
        }
        const gchar* name = nullptr;
        if (g_variant_lookup(options, "current_name", "&s", &name)) r.currentName = name;
        gboolean modal = FALSE;
        g_variant_lookup(options, "modal", "b", &modal);
        r.modal = modal;
        // "t" is the token used when the caller sends no handle_token.
        const gchar* token = "t";
        g_variant_lookup(options, "handle_token", "&s", &token);
        // The unique name loses its leading ':' and its dots become '_'. For example ":1.42" gives
        // "/org/freedesktop/portal/desktop/request/1_42/t".
        std::string who = sender + 1;
        for (char& ch : who) ch = ch == '.' ? '_' : ch;
        const std::string path = std::string("/org/freedesktop/portal/desktop/request/") + who + "/" + token;
        g_variant_unref(options);
        guint32 code;
        std::string file;
        {
            std::lock_guard lock(self->mutex_);
            self->requests_.push_back(r);
            code = self->code_;
            file = self->file_;
        }
        // The reply goes out before the signal, so the caller holds the request path before
        // Response arrives.
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(o)", path.c_str()));
        GVariantBuilder results;
        g_variant_builder_init(&results, G_VARIANT_TYPE_VARDICT);
        if (code == 0) {
            gchar* uri = g_filename_to_uri(file.c_str(), nullptr, nullptr);
            const gchar* uris[] = {uri, nullptr};
            g_variant_builder_add(&results, "{sv}", "uris", g_variant_new_strv(uris, 1));
            g_free(uri);
        }
        // The signal is addressed to the sender only, and the builder's contents become the
        // results dictionary.
        g_dbus_connection_emit_signal(connection, sender, path.c_str(), "org.freedesktop.portal.Request",
                                      "Response", g_variant_new("(ua{sv})", code, &results), nullptr);
    }

    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GDBusConnection* connection_ = nullptr;
    std::thread thread_;
    mutable std::mutex mutex_;
    // Until Answer is called, each request is answered with 1, which the tests treat as Cancel.
    guint32 code_ = 1;
    std::string file_;
    std::vector<Request> requests_;
};

// Gives each test a headless application and a scratch folder named by the process id.
class FilePortalTest : public ::testing::Test {
  protected:
    FilePortalTest() : app(std::make_unique<ui::HeadlessBackend>()) {
        dir = fs::temp_directory_path() / ("portal-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~FilePortalTest() override { fs::remove_all(dir); }
    ui::Application app;
    fs::path dir;
};

// The four commands' requests: method, title, filters, current filter, proposed name, modal.
TEST_F(FilePortalTest, EachRequestCarriesWhatOurDialogWouldShow) {
    // The bus is declared before the portal, so it is destroyed after the portal has closed its
    // connection.
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty());
    FakePortal portal(bus.Address());
    // Points this application's file dialogs at the private bus instead of the session bus.
    ui::SetFilePortalBus(app, bus.Address());
    struct Case {
        bool open;
        const char* ext;
        const char* name;
        const char* filter;
        const char* title;
        FakePortal::Request expected;
    } cases[] = {
        {false,
         "txt",
         "CarModel_Data",
         "Text(*.txt)|*.txt|All(*.*)|*.*||",
         "Save",
         {"SaveFile", "Save", "[('Text(*.txt)', [(0, '*.txt')]), ('All(*.*)', [(0, '*')])]",
          "('Text(*.txt)', [(0, '*.txt')])", "CarModel_Data", true, ""}},
        {true,
         "txt",
         "",
         "(*.txt)|*.txt|(*.*)|*.*||",
         nullptr,
         {"OpenFile", "Open", "[('(*.txt)', [(0, '*.txt')]), ('(*.*)', [(0, '*')])]",
          "('(*.txt)', [(0, '*.txt')])", "", true, ""}},
        {false,
         "txt",
         "UserEq",
         "文本文件(*.c)|*.c|所有文件(*.*)|*.*||",
         "导出",
         {"SaveFile", "导出", "[('文本文件(*.c)', [(0, '*.c')]), ('所有文件(*.*)', [(0, '*')])]",
          "('文本文件(*.c)', [(0, '*.c')])", "UserEq", true, ""}},
        {true,
         "img",
         "",
         "(*.img)|*.img|(*.*)|*.*||",
         nullptr,
         {"OpenFile", "Open", "[('(*.img)', [(0, '*.img')]), ('(*.*)', [(0, '*')])]",
          "('(*.img)', [(0, '*.img')])", "", true, ""}},
    };
    // Code 1 makes every dialog cancel, so the loop checks only the requests.
    portal.Answer(1, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title ? c.title : c.ext);
        ui::FileDialog d(c.open, c.ext, c.name, ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT, c.filter,
                         nullptr, &app);
        if (c.title) d.SetTitle(c.title);
        // A null title is meant to fall back to "Open" in the request, as the expected values
        // show.
        EXPECT_EQ(d.DoModal(), ui::IDCANCEL) << "response 1 is Cancel";
        const auto requests = portal.Requests();
        ASSERT_FALSE(requests.empty());
        const FakePortal::Request& r = requests.back();
        EXPECT_EQ(r.method, c.expected.method);
        EXPECT_EQ(r.title, c.expected.title);
        EXPECT_EQ(r.filters, c.expected.filters);
        EXPECT_EQ(r.currentFilter, c.expected.currentFilter);
        EXPECT_EQ(r.currentName, c.expected.currentName);
        EXPECT_TRUE(r.modal);
        EXPECT_EQ(r.parent, "") << "the headless backend has no X windows";
    }
    ui::ClearFilePortalBus(app);
}

// A backend whose windows are X windows, as the SDL backend's are on X11.
class X11Backend : public ui::HeadlessBackend {
  public:
    // A fixed id gives a known parent string: "x11:" followed by lowercase hex without "0x".
    unsigned long X11WindowId(const ui::NativeWindow&) const override { return 0x1e0000aUL; }
};

// The parent is the owner's top-level window (a child owner's too, and the main window for no owner) as
// "x11:" and its id in lowercase hex; no window, no parent.
TEST(FilePortalParentTest, IsTheOwnersTopLevelXWindow) {
    ui::Application app(std::make_unique<X11Backend>());
    PrivateBus bus;
    ASSERT_FALSE(bus.Address().empty());
    FakePortal portal(bus.Address());
    ui::SetFilePortalBus(app, bus.Address());
    ui::Window top(&app), child(&app);
    ASSERT_TRUE(top.CreateTopLevel(gfx::RectFromSize(0, 0, 300, 200), "owner", ui::WS_VISIBLE));
    ASSERT_TRUE(child.Create(&top, 5, gfx::RectFromSize(10, 10, 50, 20)));
    struct Case {
        const char* name;
        ui::Window* owner;
        bool mainWindow;
        const char* parent;
    } cases[] = {
        {"no window", nullptr, false, ""},
        {"top-level owner", &top, false, "x11:1e0000a"},
        {"child owner", &child, false, "x11:1e0000a"},
        {"the main window", nullptr, true, "x11:1e0000a"},
    };
    // Each case is cancelled, so only the recorded parent matters.
    portal.Answer(1, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The main window is set only for its own case, and cleared after the loop while top and
        // child still exist.
        app.SetMainWindow(c.mainWindow ? &top : nullptr);
        ui::FileDialog d(true, "txt", "", ui::OFN_HIDEREADONLY, "(*.txt)|*.txt||", c.owner, &app);
        EXPECT_EQ(d.DoModal(), ui::IDCANCEL);
        ASSERT_FALSE(portal.Requests().empty());
        EXPECT_EQ(portal.Requests().back().parent, c.parent);
    }
    app.SetMainWindow(nullptr);
    ui::ClearFilePortalBus(app);
}

// The portal returns "scene", so the dialog adds ".txt" and checks for overwrite itself. The
// question comes only once scene.txt exists, and the recorder answers No by default. When the
// portal returns "scene.txt" with its extension, the dialog does not ask again.
TEST_F(FilePortalTest, ANameWithoutExtensionGetsItAndAsksWhenThatFileExists) {
    PrivateBus bus;
    FakePortal portal(bus.Address());
    ui::SetFilePortalBus(app, bus.Address());
    ui::MessageBoxRecorder boxes(app, ui::IDNO);
    portal.Answer(0, (dir / "scene").string());
    {
        ui::FileDialog d(false, "txt", "", ui::OFN_OVERWRITEPROMPT, "(*.txt)|*.txt||", nullptr, &app);
        ASSERT_EQ(d.DoModal(), ui::IDOK);
        EXPECT_EQ(d.GetPathName(), (dir / "scene.txt").string());
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    std::ofstream(dir / "scene.txt") << "x";
    {
        ui::FileDialog d(false, "txt", "", ui::OFN_OVERWRITEPROMPT, "(*.txt)|*.txt||", nullptr, &app);
        EXPECT_EQ(d.DoModal(), ui::IDCANCEL) << "No to the question";
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
    // A name the portal gave with its extension was asked about there.
    portal.Answer(0, (dir / "scene.txt").string());
    {
        ui::FileDialog d(false, "txt", "", ui::OFN_OVERWRITEPROMPT, "(*.txt)|*.txt||", nullptr, &app);
        EXPECT_EQ(d.DoModal(), ui::IDOK);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }
    ui::ClearFilePortalBus(app);
}

TEST_F(FilePortalTest, ResponseTwoAndABusWithoutThePortalFallBackToOurDialog) {
    PrivateBus bus;
    ui::FileDialogRecorder ours(app);
    // The recorder's answers are absolute paths, so they name files in dir regardless of any
    // initial folder.
    ours.QueueAnswer((dir / "a.txt").string());
    ours.QueueAnswer((dir / "b.txt").string());
    {
        // No portal on the bus.
        ui::SetFilePortalBus(app, bus.Address());
        ui::FileDialog d(false, "txt", "CarModel_Data", ui::OFN_OVERWRITEPROMPT, "(*.txt)|*.txt||", nullptr,
                         &app);
        d.SetTitle("Save");
        EXPECT_EQ(d.DoModal(), ui::IDOK);
        EXPECT_EQ(d.GetPathName(), (dir / "a.txt").string());
    }
    FakePortal portal(bus.Address());
    // Response 2 also falls back, so the portal sees one request while the recorder sees both
    // showings.
    portal.Answer(2, "");
    {
        ui::FileDialog d(false, "txt", "CarModel_Data", ui::OFN_OVERWRITEPROMPT, "(*.txt)|*.txt||", nullptr,
                         &app);
        d.SetTitle("Save");
        EXPECT_EQ(d.DoModal(), ui::IDOK);
        EXPECT_EQ(d.GetPathName(), (dir / "b.txt").string());
    }
    ASSERT_EQ(ours.Dialogs().size(), 2u);
    for (const ui::FileDialogRecord& r : ours.Dialogs()) {
        EXPECT_EQ(r.title, "Save");
        EXPECT_EQ(r.filter, "(*.txt)|*.txt||");
        EXPECT_EQ(r.file_name, "CarModel_Data");
        EXPECT_EQ(r.default_ext, "txt");
    }
    EXPECT_EQ(portal.Requests().size(), 1u);
    ui::ClearFilePortalBus(app);
}

// On a display the portal is asked unless the variable the program's config names says "builtin"; the layer
// reads no variable of its own.
TEST(FilePortalBusTest, TheConfiguredVariableSetToBuiltinKeepsOurDialog) {
    // The name "sdl" makes the application treat the backend as a display.
    struct DisplayLike : ui::HeadlessBackend {
        const char* Name() const override { return "sdl"; }
    };
    struct Case {
        const char* configured;  // the config's variable; empty: none
        const char* value;       // what TEST_PORTAL_CHOICE holds; null: unset
        bool asked;
    };
    // No configured variable means the value is never read, so even "builtin" leaves the portal
    // asked.
    const Case cases[] = {
        {"TEST_PORTAL_CHOICE", nullptr, true},
        {"TEST_PORTAL_CHOICE", "builtin", false},
        {"TEST_PORTAL_CHOICE", "portal", true},
        {"", "builtin", true},
    };
    for (const Case& c : cases) {
        if (c.value)
            ::setenv("TEST_PORTAL_CHOICE", c.value, 1);
        else
            ::unsetenv("TEST_PORTAL_CHOICE");
        ui::AppConfig config;
        config.file_dialog_variable = c.configured;
        ui::Application app(std::make_unique<DisplayLike>(), config);
        std::string address = "unchanged";
        // It returns whether the portal is used. An empty address stands for the session bus.
        EXPECT_EQ(ui::FilePortalBus(app, address), c.asked)
            << c.configured << "=" << (c.value ? c.value : "");
        if (c.asked) {
            EXPECT_EQ(address, "") << "the session bus";
        }
    }
    ::unsetenv("TEST_PORTAL_CHOICE");
}

}  // namespace
