/*
 * Runs a private X server for a test and works with whatever display $DISPLAY names. Start
 * launches Xvfb and reads the display number Xvfb prints. StartWindowManager needs that number, so
 * it must come after Start, and RerunOnOwnDisplay chains the two and reruns the current test in a
 * child whose DISPLAY points at the new server. XConnection and PressKeysOnDisplay connect to
 * $DISPLAY rather than to an XServer, so they serve the child: they read window properties, ask
 * for a window to close and fake key presses through XTEST. xcb replies are heap blocks, and the
 * owning pointers release them with free.
 */
#include "tests/support/XServer.h"

#include "tests/support/ChildTest.h"

#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace tst {

namespace {

const QString kXvfb = QStringLiteral("/usr/bin/Xvfb");
const QString kOpenbox = QStringLiteral("/usr/bin/openbox");
// How long a server or a window manager may take to come up on a busy machine.
constexpr int kStartMs = 20000;

using OwnedConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;
template <class Reply>
using OwnedReply = std::unique_ptr<Reply, decltype(&free)>;

// Fetches the whole keyboard mapping in one request and returns the first keycode that holds the
// symbol in any column. With keycodes 8 to 255, for example, count is 248, and a match in row 28
// gives keycode 8 + 28 = 36. No match, or no reply, gives nothing.
std::optional<xcb_keycode_t> KeyCodeOf(xcb_connection_t* connection, uint32_t keySymbol)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const auto count = static_cast<uint8_t>(setup->max_keycode - setup->min_keycode + 1);
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count),
                                       nullptr),
        &free);
    if (!mapping)
        return std::nullopt;
    // The symbols come row by row, keysyms_per_keycode entries per keycode, hence key * perKey +
    // column.
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (int key = 0; key < count; ++key)
        for (int column = 0; column < perKey; ++column)
            if (symbols[key * perKey + column] == keySymbol)
                return static_cast<xcb_keycode_t>(setup->min_keycode + key);
    return std::nullopt;
}

// The test extension's FakeInput request: one key going down (2) or up (3), now, on the core keyboard.
void FakeKey(xcb_connection_t* connection, uint8_t eventType, xcb_keycode_t code)
{
    // Static so that every call hands xcb the same extension object, which xcb uses to find the
    // extension's major opcode; the name must match the server's extension.
    static xcb_extension_t testExtension = {"XTEST", 0};
    struct FakeInput {
        uint8_t majorOpcode, minorOpcode;  // both filled in by xcb
        uint16_t length;                   // likewise
        uint8_t type, detail;
        uint16_t pad0;
        uint32_t time, root, pad1, pad2;
        int16_t rootX, rootY;
        uint32_t pad3;
        uint16_t pad4;
        uint8_t pad5, deviceId;
    } request{};
    // The struct goes out as raw bytes, so it must be exactly the protocol's 36-byte layout; the
    // fields not set stay zero from the value-initialisation above.
    static_assert(sizeof(FakeInput) == 36);
    request.type = eventType;
    request.detail = code;
    // xcb_send_request is given parts + 2: the two entries before it are room xcb fills itself,
    // and the two from there are the request and an empty entry.
    iovec parts[4] = {{}, {}, {&request, sizeof request}, {nullptr, 0}};
    const xcb_protocol_request_t protocol = {2, &testExtension, 2, 1};
    xcb_send_request(connection, 0, parts + 2, &protocol);
}

}  // namespace

// Connects to $DISPLAY and checks for XTEST, then sends a press and a release for each symbol
// before the next one, in the order given. The first symbol with no keycode ends the call with
// false, and the presses queued before it are not waited for.
bool PressKeysOnDisplay(std::initializer_list<uint32_t> keySymbols)
{
    OwnedConnection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return false;
    std::unique_ptr<xcb_query_extension_reply_t, decltype(&free)> testExtension(
        xcb_query_extension_reply(connection.get(), xcb_query_extension(connection.get(), 5, "XTEST"), nullptr),
        &free);
    if (!testExtension || !testExtension->present)
        return false;
    for (uint32_t symbol : keySymbols) {
        const std::optional<xcb_keycode_t> code = KeyCodeOf(connection.get(), symbol);
        if (!code)
            return false;
        FakeKey(connection.get(), XCB_KEY_PRESS, *code);
        FakeKey(connection.get(), XCB_KEY_RELEASE, *code);
    }
    // A round trip: the server has taken every key by the time it answers.
    free(xcb_get_input_focus_reply(connection.get(), xcb_get_input_focus(connection.get()), nullptr));
    return !xcb_connection_has_error(connection.get());
}

XServer::~XServer()
{
    EndProcess(windowManager_);
    EndProcess(process_);
}

bool XServer::IsInstalled()
{
    return QFile::exists(kXvfb);
}

bool XServer::WindowManagerIsInstalled()
{
    return QFile::exists(kOpenbox);
}

// Blocks until Xvfb prints a full line or exits, or until kStartMs passes, reading its output in
// waits of at most 100 ms. A line such as "5\n" becomes ":5"; with no newline, the result and
// display_ are empty.
QString XServer::Start()
{
    // -displayfd 1: the server picks a free display number and writes it to its output once it accepts clients.
    process_.start(kXvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(kStartMs);
    while (!number.contains('\n') && !deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        number += process_.readAllStandardOutput();
    }
    display_ = number.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed()) : QString();
    return display_;
}

// Needs Start to have set display_, since openbox's DISPLAY and the check connection both use it.
// Success means openbox set _NET_SUPPORTING_WM_CHECK on the root window before kStartMs passed and
// while it still ran.
bool XServer::StartWindowManager()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display_);
    windowManager_.setProcessEnvironment(environment);
    // No session manager to talk to; the window manager's own output is of no use to the test.
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.setStandardErrorFile(QProcess::nullDevice());
    windowManager_.start(kOpenbox, {QStringLiteral("--sm-disable")});
    if (!windowManager_.waitForStarted())
        return false;
    // A window manager that manages the screen names itself on the root window.
    OwnedConnection connection(xcb_connect(display_.toLatin1().constData(), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data->root;
    // 24 is the length of the name; only_if_exists 0 makes the server create the atom if no client
    // has yet, so the reply always has an atom to read.
    const OwnedReply<xcb_intern_atom_reply_t> check(
        xcb_intern_atom_reply(connection.get(), xcb_intern_atom(connection.get(), 0, 24, "_NET_SUPPORTING_WM_CHECK"),
                              nullptr),
        &free);
    if (!check)
        return false;
    const QDeadlineTimer deadline(kStartMs);
    while (!deadline.hasExpired() && windowManager_.state() == QProcess::Running) {
        const OwnedReply<xcb_get_property_reply_t> named(
            xcb_get_property_reply(connection.get(),
                                   xcb_get_property(connection.get(), 0, root, check->atom, XCB_ATOM_WINDOW, 0, 1),
                                   nullptr),
            &free);
        if (named && xcb_get_property_value_length(named.get()) > 0)
            return true;
        // A pause of up to 50 ms that ends at once if openbox exits, which the loop's state check
        // then sees.
        windowManager_.waitForFinished(50);
    }
    return false;
}

// The gtest skip and assert macros here return from this function only. The server object lives
// until RerunThisTest returns, so the child runs against a display that stays up, and the
// destructor then calls EndProcess on both processes.
void RerunOnOwnDisplay(const char* childVariable, WindowManager windowManager)
{
    if (!XServer::IsInstalled())
        GTEST_SKIP() << "no Xvfb on this machine";
    if (windowManager == WindowManager::Openbox && !XServer::WindowManagerIsInstalled())
        GTEST_SKIP() << "no openbox on this machine";
    XServer server;
    const QString display = server.Start();
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";
    if (windowManager == WindowManager::Openbox) {
        ASSERT_TRUE(server.StartWindowManager()) << "openbox did not start";
    }

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    RerunThisTest(childVariable, environment, "on the display");
}

XConnection::XConnection() : connection_(xcb_connect(nullptr, nullptr)) {}

XConnection::~XConnection()
{
    xcb_disconnect(connection_);
}

bool XConnection::IsOpen() const
{
    return !xcb_connection_has_error(connection_);
}

uint32_t XConnection::Atom(const char* name)
{
    const OwnedReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(strlen(name)), name),
                              nullptr),
        &free);
    return atom ? atom->atom : static_cast<uint32_t>(XCB_ATOM_NONE);
}

// Reads up to 64 values (the length counts 32-bit units) without deleting the property. A missing
// property comes back with format 0, and a property of 8- or 16-bit items is refused as well, so
// both give an empty list. value_len counts items, so a two-atom property yields two values.
std::vector<uint32_t> XConnection::Property(uint32_t window, const char* name)
{
    constexpr uint32_t kMostValues = 64;
    const xcb_get_property_cookie_t asked =
        xcb_get_property(connection_, 0, window, Atom(name), XCB_GET_PROPERTY_TYPE_ANY, 0, kMostValues);
    const OwnedReply<xcb_get_property_reply_t> property(xcb_get_property_reply(connection_, asked, nullptr), &free);
    if (!property || property->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(property.get()));
    return {values, values + property->value_len};
}

QStringList XConnection::AtomNames(uint32_t window, const char* name)
{
    QStringList names;
    for (const uint32_t atom : Property(window, name)) {
        const OwnedReply<xcb_get_atom_name_reply_t> atomName(
            xcb_get_atom_name_reply(connection_, xcb_get_atom_name(connection_, atom), nullptr), &free);
        if (atomName)
            names << QString::fromLatin1(xcb_get_atom_name_name(atomName.get()),
                                         xcb_get_atom_name_name_length(atomName.get()));
    }
    return names;
}

// Builds the _NET_CLOSE_WINDOW client message by hand and sends it to the root window with the
// substructure masks, where a window manager takes such requests. Nothing answers, so the flush is
// what puts it on the wire.
void XConnection::RequestClose(uint32_t window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = window;
    request.type = Atom("_NET_CLOSE_WINDOW");
    request.data.data32[0] = XCB_CURRENT_TIME;
    request.data.data32[1] = 2;  // from a tool acting for the user, as a pager or a task bar
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    xcb_send_event(connection_, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection_);
}

}  // namespace tst
