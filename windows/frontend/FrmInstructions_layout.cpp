// The instructions' three tabs and the Close button under them, in pixels.
#include "windows/frontend/FrmInstructions.h"

#include "windows/frontend/CursorPictures.h"

#include <array>

namespace {

// The window is 640 pixels wide. Every other size here is in pixels too.
constexpr int kWidth = 640;
constexpr int kMargin = 12;
constexpr int kTabHeight = 430;
constexpr int kPageMargin = 16;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 30;
constexpr int kButtonGap = 12;

// One row of the key table: the action text and the key that does it.
struct KeyRow {
    const char* action;
    const char* key;
};

// Twelve rows, matching the indices 0 to 11 of lblAction and lblKey. A row added here overruns
// those arrays.
constexpr std::array<KeyRow, 12> kKeys = {{
    {"Walk ahead:", "Up Arrow"},
    {"Step backward:", "Down Arrow"},
    {"Turn left 90 degrees:", "Left Arrow"},
    {"Turn right 90 degrees:", "Right Arrow"},
    {"Step left:", "z"},
    {"Step right:", "x"},
    {"Close a window:", "Escape Key"},
    {"Activate a hotspot:", "Enter Key"},
    {"Return to the main menu:", "Escape Key"},
    {"Skip an animation:", "Esc or Spacebar"},
    {"Show the zip-to menu (when it is not docked):", "Alt"},
    {"Access the walkthrough:", "F6"},
}};

// A pointer picture and the end of the sentence that explains it.
struct CursorRow {
    frontend::CursorPicture picture;
    const char* meaning;
};

// Four rows, matching the indices 0 to 3 of imgIcon and lblCursor.
constexpr std::array<CursorRow, 4> kCursors = {{
    {frontend::CursorPicture::WalkAhead, "walk one step ahead."},
    {frontend::CursorPicture::TurnLeft, "turn left by 90 degrees."},
    {frontend::CursorPicture::TurnRight, "turn right by 90 degrees."},
    {frontend::CursorPicture::ZoomIn, "zoom in on an object."},
}};

}  // namespace

QSize FrmInstructions::ClientSize()
{
    // 12 + 430 + 12 + 30 + 12 = 496 pixels high: the tabs, a gap, Close, and the margins above and
    // below.
    return {kWidth, kMargin + kTabHeight + kButtonGap + kButtonHeight + kMargin};
}

void FrmInstructions::LayOutTabs()
{
    const QFont body = frontend::CenturyGothic12();
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The tab widget is 640 − 24 = 616 pixels wide.
    SSTab1->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kTabHeight);
    // White on black like the rest of the window: the style would otherwise paint the pane and the tabs light,
    // under the white texts.
    QPalette colours = palette();
    for (const QPalette::ColorRole ground : {QPalette::Window, QPalette::Base, QPalette::Button})
        colours.setColor(ground, vb::ColorFromBgr(palette::kBlack));
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(text, vb::ColorFromBgr(palette::kWhite));
    SSTab1->setPalette(colours);
    // After setGeometry, width() is 616, so each page's content is 616 − 32 = 584 pixels wide.
    const int pageWidth = SSTab1->width() - 2 * kPageMargin;
    const auto page = [&](const QString& name, const QString& title) {
        // Made without a parent. addTab hands the page to the tab widget, which owns it from then
        // on.
        auto* made = new QWidget;
        made->setObjectName(name);
        // Makes the page paint its own ground, so the black Window colour shows behind its labels.
        made->setAutoFillBackground(true);
        SSTab1->addTab(made, title);
        return made;
    };

    QWidget* keys = page(QStringLiteral("tabKeyboard"), QStringLiteral("Keyboard Controls"));
    constexpr int kKeyColumn = 400;
    constexpr int kRowHeight = 22;
    // Row i sits at 16 + i × 22. The last row, 11, starts at 258.
    for (size_t row = 0; row < kKeys.size(); ++row) {
        const int index = static_cast<int>(row);
        const int top = kPageMargin + index * kRowHeight;
        // A cell of the table of keys, centred on its row.
        const auto cell = [&](const QString& name, const char* caption, QRect at, uint32_t colour,
                              Qt::Alignment horizontal) {
            // Fills the "%1" in the name with the row index, giving names like "lblAction(3)".
            return vb::LabelDescription{.name = name.arg(index),
                                 .at = at,
                                 .caption = QString::fromLatin1(caption),
                                 .fore = colour,
                                 .alignment = horizontal | Qt::AlignVCenter,
                                 .font = body};
        };
        // Right-aligned in a box from 16 to 392, so the action ends 8 pixels before the key column
        // at 400.
        lblAction(index) = vb::MakeLabel(
            keys, cell(QStringLiteral("lblAction(%1)"), kKeys.at(row).action,
                       QRect(kPageMargin, top, kKeyColumn - kPageMargin - 8, kRowHeight), palette::kWhite,
                       Qt::AlignRight));
        // Left-aligned from 400, and 584 + 16 − 400 = 200 pixels wide, so it ends at the right
        // page margin.
        lblKey(index) = vb::MakeLabel(
            keys, cell(QStringLiteral("lblKey(%1)"), kKeys.at(row).key,
                       QRect(kKeyColumn, top, pageWidth + kPageMargin - kKeyColumn, kRowHeight),
                       palette::kWhite, Qt::AlignLeft));
    }
    // 16 + 12 × 22 + 14 = 294: the keypad frame starts 14 pixels under the last key row.
    const int frameTop = kPageMargin + static_cast<int>(kKeys.size()) * kRowHeight + 14;
    fraKeypad = new vb::VbFrame(keys, QStringLiteral("Keypad Controls"));
    fraKeypad->setObjectName(QStringLiteral("fraKeypad"));
    fraKeypad->setFont(body);
    // Inside the frame, the text starts 26 pixels down to clear the frame's caption. It is inset
    // 12 pixels on each side, so 560 pixels wide.
    const frontend::Column inFrame{12, pageWidth - 24, 26, 0};
    lblKeypad = vb::MakeLabel(
        fraKeypad, inFrame.Text(QStringLiteral("lblKeypad"),
                                QStringLiteral("With NumLock on, the numeric keypad chooses the way you face: 8 "
                                               "north, 2 south, 6 east, 4 west, 9 northeast, 3 southeast, 1 "
                                               "southwest and 7 northwest. 5 takes you one step ahead."),
                                body, palette::kWhite));
    // The frame's height follows the wrapped keypad text: the label's bottom edge plus 12 pixels.
    fraKeypad->setGeometry(kPageMargin, frameTop, pageWidth, lblKeypad->geometry().bottom() + 12);

    QWidget* instructions = page(QStringLiteral("tabInstructions"), QStringLiteral("Instructions"));
    // Paragraphs are placed 16 pixels apart from the top-left of the page.
    frontend::Column column{kPageMargin, pageWidth, kPageMargin, 16};
    const std::array<const char*, 2> paragraphs = {
        "You have come to the planet Kessenmoor to find out why its research base fell silent. Explore the base "
        "node by node, bring its machines back to life, and learn what became of the scientists who worked there.",
        "The base's computer panels hold its records. Switch a panel on to see the list of records kept at its "
        "place, click a title to read that record, and follow its related links to the records it names. Some "
        "records are hidden, and are filed only once you find them.",
    };
    for (int index = 0; index <= 1; ++index) {
        lblInstructions(index) = vb::MakeLabel(
            instructions, column.Text(QStringLiteral("lblInstructions(%1)").arg(index),
                                      QString::fromLatin1(paragraphs.at(static_cast<size_t>(index))), body,
                                      palette::kWhite));
        // Moves the column's top below this paragraph, so the next one follows it.
        column.Place(*lblInstructions(index));
    }

    QWidget* cursors = page(QStringLiteral("tabCursors"), QStringLiteral("Mouse Cursors"));
    column = frontend::Column{kPageMargin, pageWidth, kPageMargin, 18};
    lblCursors = vb::MakeLabel(
        cursors, column.Text(QStringLiteral("lblCursors"),
                             QStringLiteral("Throughout the game you will encounter four different mouse cursors. "
                                            "This is what they mean:"),
                             body, palette::kWhite));
    column.Place(*lblCursors);
    constexpr int kIconSize = 32;
    // Sentences start at 16 + 32 + 16 = 64, leaving a 16-pixel gap right of each icon.
    constexpr int kTextLeft = kPageMargin + kIconSize + 16;
    for (size_t row = 0; row < kCursors.size(); ++row) {
        const int index = static_cast<int>(row);
        auto* icon = new vb::VbImage(cursors);
        icon->setObjectName(QStringLiteral("imgIcon(%1)").arg(index));
        icon->SetPicture(frontend::DrawCursorPicture(kCursors.at(row).picture));
        // The icon's top lines up with the top of its sentence.
        icon->move(kPageMargin, column.top);
        imgIcon(index) = icon;
        const QString sentence =
            QStringLiteral("If you click the mouse when the cursor looks like this, you will ") +
            QString::fromLatin1(kCursors.at(row).meaning);
        // The sentence wraps in 584 + 16 − 64 = 536 pixels. Its column's gap is not used.
        const frontend::Column beside{kTextLeft, pageWidth + kPageMargin - kTextLeft, column.top, 0};
        lblCursor(index) = vb::MakeLabel(
            cursors, beside.Text(QStringLiteral("lblCursor(%1)").arg(index), sentence, body, palette::kWhite));
        // A row is as tall as its icon or its sentence, whichever is taller, plus 18. A one-line
        // sentence still leaves the full 32-pixel icon clear.
        column.top += std::max(kIconSize, lblCursor(index)->height()) + column.gap;
    }

    // Close sits at the lower right: x = 640 − 12 − 120 = 508 and y = 12 + 430 + 12 = 454. Its
    // bottom edge is 12 pixels above the window's.
    cmdClose = frontend::AddButton(*this, QStringLiteral("cmdClose"), QStringLiteral("&Close"),
                                   QRect(kWidth - kMargin - kButtonWidth, kMargin + kTabHeight + kButtonGap,
                                         kButtonWidth, kButtonHeight),
                                   [this] { cmdClose_Click(); });
}
