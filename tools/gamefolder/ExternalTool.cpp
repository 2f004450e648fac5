/*
 * Runs outside programs so that their outputs take their final names only after a successful run.
 * ToolOutputs collects pairs of final and part names through Add, and Run starts the program,
 * removing every part when the run fails. MoveIntoPlace or Finish then renames the parts in the
 * order they were added, removing the parts when one fails. The expected order is: Add every file,
 * Run, then MoveIntoPlace or Finish.
 */
#include "tools/gamefolder/ExternalTool.h"

#include "tools/gamefolder/FolderFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace gamefolder {

QString FindProgram(const QString& program, const QString& product)
{
    // findExecutable gives an empty string when the program is not on the PATH.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        throw GenerateError(QStringLiteral("cannot make %1: %2 is not installed (scripts/install-deps installs it)")
                                .arg(product, program));
    return path;
}

QString ToolOutputs::Add(const QString& path)
{
    // The folder is made here so the tool can write the part straight away.
    CreateFolder(QFileInfo(path).absolutePath());
    files_.push_back({path, path + QStringLiteral(".part")});
    // The tool is given the part name: "fonts/bard.ttf" becomes "fonts/bard.ttf.part".
    return files_.back().part;
}

void ToolOutputs::Run(const QString& program, const QStringList& arguments, std::chrono::seconds timeLimit,
                      const QString& failure) const
{
    QProcess tool;
    // Merging the channels lets a single readAll collect both normal and error output for the
    // report.
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start(program, arguments);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(timeLimit).count();
    // If the start fails the finish wait is skipped; a 60 s limit waits 60000 ms.
    const bool finished = tool.waitForStarted() && tool.waitForFinished(static_cast<int>(milliseconds));
    if (!finished || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        // The output is read before the kill, and the wait after it keeps the process from
        // outliving the call.
        const QString output = QString::fromLocal8Bit(tool.readAll()).trimmed();
        tool.kill();
        tool.waitForFinished();
        RemoveParts();
        throw GenerateError(QStringLiteral("%1: %2").arg(failure, output.isEmpty() ? tool.errorString() : output));
    }
}

void ToolOutputs::MoveIntoPlace() const
{
    // A zero-byte part is refused, and QFile::rename returns false when the final name already
    // exists.
    Finish([](const File& file) { return QFileInfo(file.part).size() != 0 && QFile::rename(file.part, file.path); });
}

void ToolOutputs::Finish(const std::function<bool(const File&)>& finish) const
{
    for (const File& file : files_) {
        bool finished = false;
        try {
            finished = finish(file);
        } catch (const GenerateError&) {
            RemoveParts();
            throw;
        }
        // A false result also removes the parts not yet renamed before the error is raised.
        if (!finished) {
            RemoveParts();
            throw GenerateError(QStringLiteral("cannot write %1").arg(file.path));
        }
    }
}

void ToolOutputs::RemoveParts() const
{
    // A part already moved into place no longer exists under its part name: removing it does nothing.
    for (const File& file : files_)
        QFile::remove(file.part);
}

}  // namespace gamefolder
