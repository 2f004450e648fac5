#pragma once

#include "engine/ClsDShowControl.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// Every sound effect of the game: the name of its procedure after "Play_", and its file in the game folder's
// sounds folder. One line each, so that a procedure, the name its error report carries and the file it plays
// cannot drift apart.
#define TESSARINE_SOUND_EFFECTS(EFFECT) \
    EFFECT(Click1, "beep1")             \
    EFFECT(Link, "link")                \
    EFFECT(Error, "error")              \
    EFFECT(Worm, "worm")                \
    EFFECT(Fry, "fry")                  \
    EFFECT(Down, "down")                \
    EFFECT(Up, "up")                    \
    EFFECT(Click3, "beep3")             \
    EFFECT(Click4, "beep4")             \
    EFFECT(Click5, "click1")            \
    EFFECT(Whirr1, "whirr1")            \
    EFFECT(Bloop1, "bloop1")            \
    EFFECT(Bloop2, "bloop2")            \
    EFFECT(Elec1, "elec1")              \
    EFFECT(Broom, "broom")              \
    EFFECT(Clop, "clop")                \
    EFFECT(Warn, "warn")                \
    EFFECT(Active, "active")            \
    EFFECT(Beeps, "beeps")              \
    EFFECT(Boom, "boom")                \
    EFFECT(Beep2, "beep2")

enum class SoundEffect : uint8_t {
#define TESSARINE_SOUND_EFFECT_ENUMERATOR(name, file) name,
    TESSARINE_SOUND_EFFECTS(TESSARINE_SOUND_EFFECT_ENUMERATOR)
#undef TESSARINE_SOUND_EFFECT_ENUMERATOR
};

struct SoundEffectEntry {
    const char* procedure;  // "Play_Click1"
    const char* file;       // the game path after strAppPath: "sounds\beep1.wav"
};

// In the order of SoundEffect.
inline constexpr std::array kSoundEffects = {
#define TESSARINE_SOUND_EFFECT_ENTRY(name, file) SoundEffectEntry{"Play_" #name, "sounds\\" file ".wav"},
    TESSARINE_SOUND_EFFECTS(TESSARINE_SOUND_EFFECT_ENTRY)
#undef TESSARINE_SOUND_EFFECT_ENTRY
};

// One-call sound effects for every screen of the game, all on one shared player, so that a new effect cuts
// off the one before it. Sounds are heard only while the sound setting is on; a missing file is silent.
class ModSounds {
public:
    ModSounds() = default;
    ModSounds(ModSounds&&) noexcept = default;
    ModSounds& operator=(ModSounds&&) noexcept = default;
    ~ModSounds();

    // The one shared sound-effect player, made on its first use and kept for the rest of the run. The main
    // window's load handler may touch it to make it at start; a sound played before that makes it itself.
    ClsDShowControl& objSoundPlayer();

    // Brings up the sound effects' output ahead of the first effect, while sound effects are on, so that the first
    // one is heard at once; returns at once. The output otherwise comes up with the first effect.
    void PrepareOutput();

    // Plays `effect` and returns at once; it plays on until it ends or the next effect replaces it. A failure
    // is reported under the effect's own procedure name ("modSounds.Play_Click4") and the game goes on.
    void Play(SoundEffect effect);

#define TESSARINE_SOUND_EFFECT_PROCEDURE(name, file) \
    void Play_##name() { Play(SoundEffect::name); }
    TESSARINE_SOUND_EFFECTS(TESSARINE_SOUND_EFFECT_PROCEDURE)
#undef TESSARINE_SOUND_EFFECT_PROCEDURE

private:
    std::unique_ptr<ClsDShowControl> objSoundPlayer_;
};

inline ModSounds modSounds;
