#include "tests/support/XServer.h"

#include "tests/support/ChildTest.h"

#include <QDeadlineTimer>
#include <QFile>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <sys/uio.h>

#include <memory>
#include <optional>

namespace tst {

namespace {

const QString kXvfb = QStringLiteral("/usr/bin/Xvfb");

using XConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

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
    static_assert(sizeof(FakeInput) == 36);
    request.type = eventType;
    request.detail = code;
    iovec parts[4] = {{}, {}, {&request, sizeof request}, {nullptr, 0}};
    const xcb_protocol_request_t protocol = {2, &testExtension, 2, 1};
    xcb_send_request(connection, 0, parts + 2, &protocol);
}

}  // namespace

bool PressKeysOnDisplay(std::initializer_list<uint32_t> keySymbols)
{
    XConnection connection(xcb_connect(nullptr, nullptr), &xcb_disconnect);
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
    EndProcess(process_);
}

bool XServer::IsInstalled()
{
    return QFile::exists(kXvfb);
}

QString XServer::Start()
{
    // -displayfd 1: the server picks a free display number and writes it to its output once it accepts clients.
    process_.start(kXvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                           QStringLiteral("tcp")});
    QByteArray number;
    const QDeadlineTimer deadline(20000);
    while (!number.contains('\n') && !deadline.hasExpired() && process_.state() != QProcess::NotRunning) {
        process_.waitForReadyRead(100);
        number += process_.readAllStandardOutput();
    }
    return number.contains('\n') ? QStringLiteral(":") + QString::fromLatin1(number.trimmed()) : QString();
}

void RerunOnOwnDisplay(const char* childVariable)
{
    if (!XServer::IsInstalled())
        GTEST_SKIP() << "no Xvfb on this machine";
    XServer server;
    const QString display = server.Start();
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";

    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    RerunThisTest(childVariable, environment, "on the display");
}

}  // namespace tst
