// The media module's one entry: the game's media back end on Qt Multimedia, which the game loads with the first file
// it plays (see platform/MediaModule.h).
#include "platform/MediaModule.h"
#include "platform/widgets/QtMedia.h"

extern "C" __attribute__((visibility("default"))) vb::MediaService* tessarine_make_media()
{
    return new vb::QtMedia;
}
