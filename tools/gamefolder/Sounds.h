#pragma once

#include <QString>

namespace gamefolder {

// Writes every sound effect as a short tone of its own (pitch, glide, wave form and length each), as a mono
// 16-bit PCM WAV file. The samples are computed here, so no external tool is needed; a file that already holds
// exactly that content is left alone. Throws GenerateError when a file cannot be written.
void WriteSounds(const QString& gameFolder);

}  // namespace gamefolder
