#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <vector>

// Running the outside programs that make some of the game folder's files (GStreamer's encoder, Debian's
// Python with fontTools), so that none of them can leave a half-made file behind.
namespace gamefolder {

// The absolute path of `program` on the PATH. When it is not installed, throws GenerateError saying that
// `product` ("the music") cannot be made and that scripts/install-deps installs the program.
QString FindProgram(const QString& program, const QString& product);

// The files one run of an external tool makes. The tool writes each under its final name plus ".part", and
// the parts take their final names only once the whole run has succeeded: a failed or interrupted run never
// leaves a file that looks finished, so the next generation sees it missing and makes it again.
class ToolOutputs {
public:
    struct File {
        QString path;  // the final name
        QString part;  // the name the tool writes it under
    };

    // Adds a file the run is to make and creates its folder; returns the name the tool is to write.
    QString Add(const QString& path);
    bool IsEmpty() const { return files_.empty(); }
    // The file an error report names: the first one added.
    const QString& FirstPath() const { return files_.front().path; }

    // Runs `program` with `arguments` for at most `timeLimit`. When it cannot start, runs out of time, crashes or
    // exits with a code other than 0, removes every part and throws GenerateError: `failure`, then what the
    // tool printed or, when it printed nothing, why it could not be run.
    void Run(const QString& program, const QStringList& arguments, std::chrono::seconds timeLimit,
             const QString& failure) const;

    // Gives each part its final name; an empty part means the tool wrote nothing and is refused.
    void MoveIntoPlace() const;

    // The same for a file that needs more than a rename: `finish` gives each part its final name, in the order
    // they were added, and returns whether it could. When it returns false the remaining parts are removed and
    // GenerateError names the file; when it throws GenerateError they are removed and that error goes on.
    void Finish(const std::function<bool(const File&)>& finish) const;

private:
    void RemoveParts() const;

    std::vector<File> files_;
};

}  // namespace gamefolder
