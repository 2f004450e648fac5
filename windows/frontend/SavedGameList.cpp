#include "windows/frontend/SavedGameList.h"

#include "engine/ModGlobal.h"
#include "engine/SavedGame.h"
#include "platform/ErrorModes.h"
#include "platform/FolderListing.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/TextFiles.h"
#include "platform/Tvx.h"
#include "platform/VbError.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

namespace frontend {

namespace {

// The program folder, where the saved games lie.
QString ProgramFolder()
{
    return vb::ResolveGamePath(modGlobal.strAppPath);
}

// A name cut into its runs of characters that are all digits or all not.
std::vector<QStringView> Runs(const QString& name)
{
    std::vector<QStringView> runs;
    for (qsizetype at = 0; at < name.size();) {
        const bool digits = name[at].isDigit();
        qsizetype end = at;
        while (end < name.size() && name[end].isDigit() == digits)
            ++end;
        runs.push_back(QStringView(name).mid(at, end - at));
        at = end;
    }
    return runs;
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

// Whether `left` comes before `right`, the names given with their runs.
bool RunsComeBefore(const QString& left, const std::vector<QStringView>& leftRuns, const QString& right,
                    const std::vector<QStringView>& rightRuns)
{
    const size_t common = std::min(leftRuns.size(), rightRuns.size());
    for (size_t run = 0; run < common; ++run) {
        const QStringView a = leftRuns[run];
        const QStringView b = rightRuns[run];
        // Most runs of two saves' names are the same ("save", ".tq"), which is quicker to see than their order.
        if (a == b)
            continue;
        const int order = a.front().isDigit() && b.front().isDigit() ? CompareNumbers(a, b)
                                                                     : a.compare(b, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
    }
    if (leftRuns.size() != rightRuns.size())
        return leftRuns.size() < rightRuns.size();
    // Names equal but for case or leading zeros still need one order.
    return left < right;
}

}  // namespace

bool ComesBefore(const QString& left, const QString& right)
{
    return RunsComeBefore(left, Runs(left), right, Runs(right));
}

QStringList SavedGameFileNames()
{
    // Each name is cut into its runs once, not at every comparison of the sort. The runs view the name's
    // characters, which stay where they are while the name is moved.
    struct Named {
        QString name;
        std::vector<QStringView> runs;
    };
    std::vector<Named> saves;
    for (vb::FolderEntry& entry : vb::ListFolder(ProgramFolder())) {
        // Regular files only: never a link, a folder or a device.
        if (entry.kind != vb::FolderEntry::Kind::File ||
            !entry.name.endsWith(QLatin1String(".tq"), Qt::CaseInsensitive))
            continue;
        Named save{std::move(entry.name), {}};
        save.runs = Runs(save.name);
        saves.push_back(std::move(save));
    }
    std::sort(saves.begin(), saves.end(), [](const Named& left, const Named& right) {
        return RunsComeBefore(left.name, left.runs, right.name, right.runs);
    });
    QStringList names;
    names.reserve(static_cast<qsizetype>(saves.size()));
    for (Named& save : saves)
        names.push_back(std::move(save.name));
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

QString ReadDescriptionLine(const tvx::SaveFolder& folder, const QString& name, SavedGameMessages& messages)
{
    // Listing writes nothing: each opening costs one read of each file, and a save that cannot be written is
    // listed all the same.
    const QString path = modGlobal.strAppPath + name;
    vb::TextFileReader file = engine::OpenRepairedSave(folder, name, path, [&] { messages.Report(path); });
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
        const tvx::SaveFolder folder(ProgramFolder());
        for (const QString& name : SavedGameFileNames()) {
            const QString line = ReadDescriptionLine(folder, name, messages);
            if (IsValidDescriptionLine(line))
                rows.push_back({ShownDescription(line), modGlobal.strAppPath + name});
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
    const tvx::SaveFolder folder(ProgramFolder());
    for (const QString& name : SavedGameFileNames()) {
        try {
            if (!IsValidDescriptionLine(ReadDescriptionLine(folder, name, messages)))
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
