#pragma once

#include "platform/Media.h"

#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

// The game's player for one sound or music file at a time: the shared sound-effect player and the main
// window's music player are two of these. Each DS_OpenFile replaces the file before it, so a new sound cuts
// off the sound before it. Every method is safe with nothing open: it does nothing, and a query returns 0.
// Volumes are hundredths of a decibel (-10000 silent to 0 full), balance -10000 (left) to 10000 (right),
// positions, durations and steps seconds.
class ClsDShowControl {
public:
    // Takes its media player from the media seam, for its whole life.
    ClsDShowControl();
    ~ClsDShowControl();
    ClsDShowControl(const ClsDShowControl&) = delete;
    ClsDShowControl& operator=(const ClsDShowControl&) = delete;

    void DS_Remove();
    // Brings up the player's sound output ahead of its first file, in the background.
    void PrepareOutput();
    // The rectangle and owner place a video window, which sound files do not have: they are accepted and unused.
    void DS_OpenFile(const QString& file, int16_t top, int16_t left, int16_t width, int16_t height, QWidget* owner);
    void DS_Play();
    void DS_Pause();
    void DS_Stop();
    void DS_Seek(double step);
    // Whether the file is still playing, after waiting at most `timeout` milliseconds for its end.
    bool DS_StillPlaying(int32_t timeout);
    double DS_GetRate();
    void DS_SetRate(double rate);
    double DS_GetDuration();
    double DS_GetPosition();
    void DS_SetPosition(double position);
    int32_t DS_GetVolume();
    void DS_SetVolume(int32_t volume);
    int32_t DS_GetBalance();
    void DS_SetBalance(int32_t balance);

private:
    std::unique_ptr<vb::MediaPlayer> media_;
    bool open_ = false;  // a file has been given to the player since it was created or last removed
};
