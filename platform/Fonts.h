#pragma once

#include <QString>
#include <QStringList>

// The fonts the game's screens are drawn in. The three it demands by name come as font files in the game
// folder's fonts folder and are installed for this process only; the others it names get free look-alikes.
namespace vb {

// Installs every font file (.ttf, .otf) of `folder` for this process. Returns the families they hold; a
// folder that is missing or holds no font installs nothing.
QStringList InstallGameFonts(const QString& folder);
// Forgets every font InstallGameFonts installed.
void RemoveGameFonts();

// The monospace face the game folder brings for the consoles: it has every symbol their texts use.
inline constexpr const char* kConsoleFontFamily = "Tessarine Console";

// "Century Gothic", "Lucida Console" and "Arial" are drawn in free fonts of the same kind wherever the
// machine lacks them; "Lucida Console" in the game folder's console face first.
void SubstituteFreeFonts();

}  // namespace vb
