#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace gamefolder {

// Any failure to build the game folder; the message names the file or folder involved.
class GenerateError : public std::runtime_error {
public:
    explicit GenerateError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// The native path of a game path such as "hallo\firsto5a.CRJ"; a path that would leave the folder is refused.
QString PathInside(const QString& gameFolder, const QString& relativePath);

// Creates a folder and those above it; throws GenerateError naming the folder when that fails.
void CreateFolder(const QString& folder);

// Leaves a file that already holds `content` untouched, so that regenerating the folder after a rebuild
// rewrites only what changed; otherwise replaces it through a temporary file, creating folders as needed.
void WriteFileIfChanged(const QString& path, const QByteArray& content);

}  // namespace gamefolder
