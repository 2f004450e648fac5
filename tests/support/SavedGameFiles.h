#pragma once

#include <QByteArray>
#include <QString>

// Files of the saved-game tests.
namespace tst {

// The whole file; empty when it cannot be read.
QByteArray ReadBytes(const QString& nativePath);
// Replaces the file with `bytes`; a failure fails the test.
void WriteBytes(const QString& nativePath, const QByteArray& bytes);
// Removes every saved game and snapshot of the folder, whatever kind of entry each is, so a test starts without.
void RemoveSavedGames(const QString& folder);

}  // namespace tst
