#include "windows/frontend/SavedGameList.h"

#include "engine/ModGlobal.h"
#include "engine/SavedGame.h"
#include "platform/ErrorModes.h"
#include "platform/FolderListing.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/TextFiles.h"
#include "platform/VbError.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace frontend {

namespace {

// The run of characters from `at` that are all digits or all not.
QStringView Run(const QString& text, qsizetype at)
{
    const bool digits = text[at].isDigit();
    qsizetype end = at;
    while (end < text.size() && text[end].isDigit() == digits)
        ++end;
    return QStringView(text).mid(at, end - at);
}

// Two runs of digits by their values: without leading zeros, the longer is larger, then digit by digit.
int CompareNumbers(QStringView left, QStringView right)
{
    const auto significant = [](QStringView digits) {
        qsizetype first = 0;
        while (first + 1 < digits.size() && digits[first] == QLatin1Char('0'))
            ++first;
        return digits.mid(first);
    };
    const QStringView a = significant(left);
    const QStringView b = significant(right);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

bool ComesBefore(const QString& left, const QString& right)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < left.size() && j < right.size()) {
        const QStringView a = Run(left, i);
        const QStringView b = Run(right, j);
        int order = 0;
        if (a.front().isDigit() && b.front().isDigit())
            order = CompareNumbers(a, b);
        else
            order = a.compare(b, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        i += a.size();
        j += b.size();
    }
    if (i < left.size() || j < right.size())
        return j < right.size();
    // Names equal but for case or leading zeros still need one order.
    return left < right;
}

QStringList SavedGameFileNames()
{
    QStringList names;
    for (const vb::FolderEntry& entry : vb::ListFolder(vb::ResolveGamePath(modGlobal.strAppPath))) {
        // Regular files only: never a link, a folder or a device.
        if (entry.kind == vb::FolderEntry::Kind::File &&
            entry.name.endsWith(QLatin1String(".tq"), Qt::CaseInsensitive))
            names.push_back(entry.name);
    }
    std::sort(names.begin(), names.end(), ComesBefore);
    return names;
}

void SavedGameMessages::Report(const QString& path)
{
    if (named_.contains(path))
        return;
    named_.insert(path);
    vb::MsgBox(QStringLiteral("There has been an error with your saved game.") + engine::SavedGameAdvice() +
               QStringLiteral("\n\n") + QFileInfo(vb::ResolveGamePath(path)).fileName());
}

QString ReadDescriptionLine(const QString& path, SavedGameMessages& messages)
{
    // Listing writes nothing: each opening costs one read of each file, and a save that cannot be written is
    // listed all the same.
    vb::TextFileReader file = engine::OpenRepairedSave(path, [&] { messages.Report(path); });
    return file.Eof() ? QString() : file.LineInput();
}

bool IsValidDescriptionLine(const QString& line)
{
    return line.size() > 1 && line.startsWith(QLatin1String("@#"));
}

QString ShownDescription(const QString& line)
{
    return line.size() > 2 ? line.mid(2) : QStringLiteral("(no description)");
}

std::vector<SavedGameRow> ListSavedGames(const QString& procedure, SavedGameMessages& messages, bool* complete)
{
    std::vector<SavedGameRow> rows;
    const bool listed = vb::Trap(procedure, [&] {
        for (const QString& name : SavedGameFileNames()) {
            const QString path = modGlobal.strAppPath + name;
            const QString line = ReadDescriptionLine(path, messages);
            if (IsValidDescriptionLine(line))
                rows.push_back({ShownDescription(line), path});
        }
    });
    if (complete)
        *complete = listed;
    return rows;
}

int32_t FreeSaveNumber(const QString& procedure, SavedGameMessages& messages)
{
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    int32_t largest = 0;
    std::optional<vb::VbError> firstError;
    for (const QString& name : SavedGameFileNames()) {
        try {
            if (!IsValidDescriptionLine(ReadDescriptionLine(modGlobal.strAppPath + name, messages)))
                continue;
            // "save" + N + ".tq": drop the last three characters, then the first four.
            const int32_t number = vb::ParseLong(name.chopped(3).mid(4));
            // The next number must fit as well.
            if (number == kLargest)
                vb::Raise(vb::kOverflow);
            largest = std::max(largest, number);
        } catch (const vb::VbError& error) {
            if (!firstError)
                firstError = error;
        }
    }
    if (firstError)
        vb::ReportError(procedure, *firstError);

    // Never a name that is taken, by an invalid file, an unreadable one, a link or a folder.
    int32_t number = largest + 1;
    const auto taken = [](int32_t candidate) {
        const QFileInfo entry(vb::ResolveGamePath(modGlobal.strAppPath + QStringLiteral("save%1.tq").arg(candidate)));
        return entry.exists() || entry.isSymLink();
    };
    while (taken(number)) {
        if (number == kLargest) {
            vb::ReportError(procedure, vb::VbError(vb::kOverflow));
            return number;
        }
        ++number;
    }
    return number;
}

}  // namespace frontend
