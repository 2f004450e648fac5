/*
 * Reports and switches the video mode of the game's screen through the X server's RandR extension,
 * version 1.2 or later. The game's screen is the first connected output with a lit CRTC, with the
 * primary output tried first. Each query looks that output up again from the server's current
 * resources, so changes made outside the game are seen. A switch goes through Connection::Apply,
 * which grows the X screen before setting the CRTC and fits it afterwards, all under a server grab
 * with X errors counted rather than fatal. The CRTC's setting from before the first switch is kept
 * and put back when the display is destroyed.
 */
#include "platform/XrandrDisplay.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

// Xlib's macros (None, Bool, Status, Success, ...) clash with Qt's headers: Xlib comes last.
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

namespace vb {

namespace {

// These deleters let unique_ptr free each RandR reply with its matching Xlib call, so every early
// return releases what was fetched.
struct ResourcesDeleter {
    void operator()(XRRScreenResources* resources) const { XRRFreeScreenResources(resources); }
};
struct OutputInfoDeleter {
    void operator()(XRROutputInfo* info) const { XRRFreeOutputInfo(info); }
};
struct CrtcInfoDeleter {
    void operator()(XRRCrtcInfo* info) const { XRRFreeCrtcInfo(info); }
};
using Resources = std::unique_ptr<XRRScreenResources, ResourcesDeleter>;
using OutputInfo = std::unique_ptr<XRROutputInfo, OutputInfoDeleter>;
using CrtcInfo = std::unique_ptr<XRRCrtcInfo, CrtcInfoDeleter>;

// X errors arrive through one process-wide handler; while a switch runs they are counted, not fatal.
int g_xErrors = 0;
// Returning 0 lets Xlib carry on instead of passing the error to its default handler, which would
// end the process.
int CountXError(Display*, XErrorEvent*)
{
    ++g_xErrors;
    return 0;
}

// Swaps in the counting handler for its lifetime and puts the previous handler back when
// destroyed. The count lives in one global that is reset when a trap is made.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) : display_(display), previous_(XSetErrorHandler(CountXError))
    {
        g_xErrors = 0;
    }
    ~XErrorTrap()
    {
        // The sync comes first so that errors from requests still queued reach the counting
        // handler rather than the handler restored next.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    bool Failed()
    {
        // XSync waits for the server to answer every request sent so far, so all their errors are
        // counted before the check.
        XSync(display_, False);
        return g_xErrors != 0;
    }

private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
};

bool IsQuarterTurned(Rotation rotation)
{
    // A 90 or 270 degree rotation swaps a mode's width and height on screen.
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

const XRRModeInfo* FindModeInfo(const XRRScreenResources& resources, RRMode id)
{
    for (int i = 0; i < resources.nmode; ++i)
        if (resources.modes[i].id == id)
            return &resources.modes[i];
    return nullptr;
}

int32_t RefreshRate(const XRRModeInfo& mode)
{
    // The rate in hertz is the pixel clock divided by the total pixels per frame, blanking
    // included. For example, 148500000 / (2200 * 1125) gives 60. A mode with zero totals gives 0.
    const double dots = double(mode.hTotal) * double(mode.vTotal);
    return dots > 0 ? static_cast<int32_t>(std::lround(double(mode.dotClock) / dots)) : 0;
}

// The logical dots per inch the desktop asks for (Xft.dpi); desktops without it draw at 96.
double LogicalDpi(Display* display)
{
    const char* resources = XResourceManagerString(display);
    if (resources) {
        // Scans the resource database line by line. A value that does not parse is skipped, and a
        // later line may still supply one.
        for (const QByteArray& line : QByteArray(resources).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (trimmed.startsWith("Xft.dpi:")) {
                bool ok = false;
                // mid(8) drops the eight characters of "Xft.dpi:".
                const double dpi = trimmed.mid(8).trimmed().toDouble(&ok);
                if (ok)
                    return dpi;
            }
        }
    }
    return 96.0;
}

// The output that is the game's screen, with its CRTC, as the server has them now.
struct ScreenOutput {
    // This member owns the arrays that the info pointers returned by Modes point into, so those
    // pointers stay valid only while this object lives.
    Resources resources;
    RROutput output = 0;
    OutputInfo info;
    RRCrtc crtc = 0;
    CrtcInfo crtcInfo;

    // This is the CRTC's lit area in screen pixels.
    int32_t Width() const { return static_cast<int32_t>(crtcInfo->width); }
    int32_t Height() const { return static_cast<int32_t>(crtcInfo->height); }

    // The output's modes in its own order (preferred first), each with its size as the screen shows it.
    struct Mode {
        const XRRModeInfo* info;
        int32_t width;
        int32_t height;
    };
    std::vector<Mode> Modes() const
    {
        std::vector<Mode> modes;
        const bool turned = IsQuarterTurned(crtcInfo->rotation);
        for (int i = 0; i < info->nmode; ++i) {
            const XRRModeInfo* mode = FindModeInfo(*resources, info->modes[i]);
            // A mode id that the resources do not list is skipped.
            if (!mode)
                continue;
            // The current CRTC rotation decides the swap. For example, a 1920 x 1080 mode on a
            // CRTC turned 90 degrees shows as 1080 x 1920.
            const auto width = static_cast<int32_t>(turned ? mode->height : mode->width);
            const auto height = static_cast<int32_t>(turned ? mode->width : mode->height);
            modes.push_back({mode, width, height});
        }
        return modes;
    }
};

std::optional<ScreenOutput> FindScreenOutput(Display* display, Window root)
{
    ScreenOutput screen;
    // The Current variant reads the server's present state without making it probe the outputs
    // again.
    screen.resources.reset(XRRGetScreenResourcesCurrent(display, root));
    if (!screen.resources)
        return std::nullopt;

    std::vector<RROutput> candidates;
    // The primary output, where one is set, is tried first. It appears again in the full list,
    // which only costs a second check.
    if (const RROutput primary = XRRGetOutputPrimary(display, root))
        candidates.push_back(primary);
    for (int i = 0; i < screen.resources->noutput; ++i)
        candidates.push_back(screen.resources->outputs[i]);

    for (const RROutput output : candidates) {
        OutputInfo info(XRRGetOutputInfo(display, screen.resources.get(), output));
        // Skips outputs that are disconnected or have no CRTC, and CRTCs with no mode, which are
        // switched off.
        if (!info || info->connection != RR_Connected || info->crtc == 0)
            continue;
        CrtcInfo crtcInfo(XRRGetCrtcInfo(display, screen.resources.get(), info->crtc));
        if (!crtcInfo || crtcInfo->mode == 0)
            continue;
        screen.output = output;
        screen.crtc = info->crtc;
        screen.info = std::move(info);
        screen.crtcInfo = std::move(crtcInfo);
        // The first candidate that qualifies wins.
        return screen;
    }
    return std::nullopt;
}

// A CRTC setting to put back: where it stood and what it showed.
struct CrtcSetting {
    RRCrtc crtc;
    RRMode mode;
    int x;
    int y;
    Rotation rotation;
    // These are the outputs the CRTC drives; they are handed back unchanged whenever a mode is
    // set.
    std::vector<RROutput> outputs;
};

}  // namespace

struct XrandrDisplay::Connection {
    Display* display = nullptr;
    Window root = 0;
    int screenNumber = 0;
    // Open replaces this value with the one derived from the desktop's dots per inch.
    int32_t twipsPerPixel = 15;
    // Millimetres per pixel at connection time, used to keep the physical size in proportion when
    // the screen is resized. The value is 0 when the screen reported no width.
    double millimetresPerPixelX = 0;
    double millimetresPerPixelY = 0;
    // Set only by the first switch that actually changes the mode; later switches leave it alone.
    std::optional<CrtcSetting> original;  // the game's screen as it was before the first switch

    ~Connection()
    {
        // Open returns null on several paths after the display is opened; the connection is closed
        // here in those cases too.
        if (display)
            XCloseDisplay(display);
    }

    // The root window's size is the X screen's size now (DisplayWidth keeps the size at connection).
    void ScreenSize(int32_t& width, int32_t& height) const
    {
        Window rootReturn = 0;
        int x = 0;
        int y = 0;
        unsigned int w = 0;
        unsigned int h = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        XGetGeometry(display, root, &rootReturn, &x, &y, &w, &h, &border, &depth);
        width = static_cast<int32_t>(w);
        height = static_cast<int32_t>(h);
    }

    // Keeps the screen's physical density, so the desktop's notion of its dots per inch stays.
    void ResizeScreen(int32_t width, int32_t height) const
    {
        // For example, 0.265 mm per pixel at 1280 pixels gives 339 mm. The result is never below
        // 1, so a density of 0 gives 1 mm.
        const int widthMm = std::max(1, static_cast<int>(std::lround(width * millimetresPerPixelX)));
        const int heightMm = std::max(1, static_cast<int>(std::lround(height * millimetresPerPixelY)));
        XRRSetScreenSize(display, root, width, height, widthMm, heightMm);
    }

    // Puts `mode` (width x height as the screen shows it) on the CRTC, growing the X screen first where the
    // new mode needs more room and shrinking it after to the lit area. False when the server refuses.
    bool Apply(const ScreenOutput& screen, const CrtcSetting& setting, int32_t width, int32_t height)
    {
        // The screen must hold this CRTC at its current position with the new size, and every
        // other lit CRTC where it stands now.
        int32_t neededWidth = setting.x + width;
        int32_t neededHeight = setting.y + height;
        for (int i = 0; i < screen.resources->ncrtc; ++i) {
            const RRCrtc other = screen.resources->crtcs[i];
            if (other == setting.crtc)
                continue;
            CrtcInfo info(XRRGetCrtcInfo(display, screen.resources.get(), other));
            if (info && info->mode != 0) {
                neededWidth = std::max(neededWidth, info->x + static_cast<int32_t>(info->width));
                neededHeight = std::max(neededHeight, info->y + static_cast<int32_t>(info->height));
            }
        }
        int minWidth = 0;
        int minHeight = 0;
        int maxWidth = 0;
        int maxHeight = 0;
        // Fails without touching the server when that area exceeds the server's screen size range.
        // An area below the minimum is raised to the minimum.
        if (!XRRGetScreenSizeRange(display, root, &minWidth, &minHeight, &maxWidth, &maxHeight) ||
            neededWidth > maxWidth || neededHeight > maxHeight)
            return false;
        neededWidth = std::max(neededWidth, minWidth);
        neededHeight = std::max(neededHeight, minHeight);

        // The grab keeps other clients out between the resize and the mode set. The trap, declared
        // first, outlives the ungrab and syncs once more when the function returns.
        XErrorTrap trap(display);
        XGrabServer(display);
        int32_t screenWidth = 0;
        int32_t screenHeight = 0;
        // Read under the grab, so no other client can change it in between.
        ScreenSize(screenWidth, screenHeight);
        // Only grows here, to the larger of the needed and current size on each axis, so the new
        // mode fits when it is set.
        if (neededWidth > screenWidth || neededHeight > screenHeight)
            ResizeScreen(std::max(neededWidth, screenWidth), std::max(neededHeight, screenHeight));
        // A copy is made because XRRSetCrtcConfig takes a non-const pointer.
        std::vector<RROutput> outputs = setting.outputs;
        const Status status = XRRSetCrtcConfig(display, screen.resources.get(), setting.crtc, CurrentTime, setting.x,
                                               setting.y, setting.mode, setting.rotation, outputs.data(),
                                               static_cast<int>(outputs.size()));
        // Success needs both a good reply status and no X error counted since the trap began,
        // including errors from the resize.
        const bool switched = status == RRSetConfigSuccess && !trap.Failed();
        // After a switch the screen is fitted to the needed area, which shrinks it when the new
        // mode is smaller. After a failure the previous size is restored in case it was grown.
        if (switched && (neededWidth != screenWidth || neededHeight != screenHeight))
            ResizeScreen(neededWidth, neededHeight);  // the mode is on screen whether or not the server obliges
        else if (!switched)
            ResizeScreen(screenWidth, screenHeight);
        XUngrabServer(display);
        XFlush(display);
        return switched;
    }
};

XrandrDisplay::XrandrDisplay(std::unique_ptr<Connection> connection) : x_(std::move(connection)) {}

std::unique_ptr<XrandrDisplay> XrandrDisplay::Open(const QString& displayName)
{
    const QByteArray name = displayName.toLocal8Bit();
    auto connection = std::make_unique<Connection>();
    // An empty name opens the display named by the DISPLAY environment variable.
    connection->display = XOpenDisplay(displayName.isEmpty() ? nullptr : name.constData());
    if (!connection->display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // RandR 1.2 is the first version with the output and CRTC calls used here. Returning null
    // destroys the connection, which closes the display.
    if (!XRRQueryExtension(connection->display, &eventBase, &errorBase) ||
        !XRRQueryVersion(connection->display, &major, &minor) || major < 1 || (major == 1 && minor < 2))
        return nullptr;

    connection->screenNumber = DefaultScreen(connection->display);
    connection->root = RootWindow(connection->display, connection->screenNumber);
    connection->twipsPerPixel = TwipsPerPixelForDpi(LogicalDpi(connection->display));
    // These give the size at connection time. Their ratio to the millimetre sizes fixes the
    // density that ResizeScreen keeps.
    const int width = DisplayWidth(connection->display, connection->screenNumber);
    const int height = DisplayHeight(connection->display, connection->screenNumber);
    connection->millimetresPerPixelX =
        width > 0 ? DisplayWidthMM(connection->display, connection->screenNumber) / double(width) : 0.0;
    connection->millimetresPerPixelY =
        height > 0 ? DisplayHeightMM(connection->display, connection->screenNumber) / double(height) : 0.0;
    // Refuses a server that has no connected output with a lit CRTC.
    if (!FindScreenOutput(connection->display, connection->root))
        return nullptr;
    return std::unique_ptr<XrandrDisplay>(new XrandrDisplay(std::move(connection)));
}

XrandrDisplay::~XrandrDisplay()
{
    if (!x_->original)
        return;
    std::optional<ScreenOutput> screen = FindScreenOutput(x_->display, x_->root);
    // Restores only when the same CRTC is still the game's screen and shows a different mode. The
    // original mode must also still be listed.
    if (!screen || screen->crtc != x_->original->crtc || screen->crtcInfo->mode == x_->original->mode)
        return;
    const XRRModeInfo* mode = FindModeInfo(*screen->resources, x_->original->mode);
    if (!mode)
        return;
    // The original rotation decides the on-screen size passed to Apply.
    const bool turned = IsQuarterTurned(x_->original->rotation);
    x_->Apply(*screen, *x_->original, static_cast<int32_t>(turned ? mode->height : mode->width),
              static_cast<int32_t>(turned ? mode->width : mode->height));
}

bool XrandrDisplay::OffersMode(int32_t width, int32_t height)
{
    const std::optional<ScreenOutput> screen = FindScreenOutput(x_->display, x_->root);
    if (!screen)
        return false;
    const auto modes = screen->Modes();
    // Matches the on-screen size only, at any refresh rate.
    return std::any_of(modes.begin(), modes.end(),
                       [&](const ScreenOutput::Mode& mode) { return mode.width == width && mode.height == height; });
}

int32_t XrandrDisplay::ScreenPixelWidth()
{
    // Falls back to the X screen's size at connection when no lit output is found.
    if (const std::optional<ScreenOutput> screen = FindScreenOutput(x_->display, x_->root))
        return screen->Width();
    return DisplayWidth(x_->display, x_->screenNumber);
}

int32_t XrandrDisplay::ScreenPixelHeight()
{
    if (const std::optional<ScreenOutput> screen = FindScreenOutput(x_->display, x_->root))
        return screen->Height();
    return DisplayHeight(x_->display, x_->screenNumber);
}

int32_t XrandrDisplay::TwipsPerPixelX()
{
    // Both axes share one value, taken from the single Xft.dpi setting.
    return x_->twipsPerPixel;
}

int32_t XrandrDisplay::TwipsPerPixelY()
{
    return x_->twipsPerPixel;
}

bool XrandrDisplay::EnumDisplaySettings(int32_t index, DisplayModeRecord& record)
{
    const std::optional<ScreenOutput> screen = FindScreenOutput(x_->display, x_->root);
    // The index runs over the output's modes in the output's own order. A negative index, or one
    // past the end, returns false, which ends an enumeration.
    if (!screen || index < 0)
        return false;
    const auto modes = screen->Modes();
    if (static_cast<size_t>(index) >= modes.size())
        return false;
    const ScreenOutput::Mode& mode = modes[static_cast<size_t>(index)];
    record.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    // Every mode reports the X screen's depth.
    record.dmBitsPerPel = DefaultDepth(x_->display, x_->screenNumber);
    record.dmPelsWidth = mode.width;
    record.dmPelsHeight = mode.height;
    record.dmDisplayFrequency = RefreshRate(*mode.info);
    return true;
}

bool XrandrDisplay::ChangeDisplaySettings(const DisplayModeRecord& record)
{
    const std::optional<ScreenOutput> screen = FindScreenOutput(x_->display, x_->root);
    if (!screen)
        return false;
    // The depth of an X screen is fixed for its life.
    if ((record.dmFields & DM_BITSPERPEL) && record.dmBitsPerPel != DefaultDepth(x_->display, x_->screenNumber))
        return false;
    // A field not flagged in dmFields keeps the current size or allows any rate.
    const int32_t width = (record.dmFields & DM_PELSWIDTH) ? record.dmPelsWidth : screen->Width();
    const int32_t height = (record.dmFields & DM_PELSHEIGHT) ? record.dmPelsHeight : screen->Height();
    const bool anyRate = !(record.dmFields & DM_DISPLAYFREQUENCY);

    // The mode on screen when it already fits, else the output's first (its preferred) that does.
    const ScreenOutput::Mode* chosen = nullptr;
    const auto modes = screen->Modes();
    for (const ScreenOutput::Mode& mode : modes) {
        if (mode.width != width || mode.height != height ||
            (!anyRate && RefreshRate(*mode.info) != record.dmDisplayFrequency))
            continue;
        // Keeps the first match unless a later one is the current mode. For example, with 1024 x
        // 768 modes at 60 and 75 Hz, 75 on screen and no rate asked, 75 is chosen and nothing
        // switches.
        if (!chosen || mode.info->id == screen->crtcInfo->mode)
            chosen = &mode;
    }
    if (!chosen)
        return false;
    // The mode is already on screen, so this succeeds without a server call and leaves original
    // unset.
    if (chosen->info->id == screen->crtcInfo->mode)
        return true;

    const XRRCrtcInfo& crtc = *screen->crtcInfo;
    CrtcSetting setting{screen->crtc, crtc.mode, crtc.x, crtc.y, crtc.rotation,
                        std::vector<RROutput>(crtc.outputs, crtc.outputs + crtc.noutput)};
    // Recorded only before the first change, so the destructor returns to the mode from before the
    // game rather than an intermediate one.
    if (!x_->original)
        x_->original = setting;
    // Only the mode changes; the position, rotation and outputs stay as they are.
    setting.mode = chosen->info->id;
    return x_->Apply(*screen, setting, width, height);
}

}  // namespace vb
