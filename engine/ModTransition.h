#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <set>

// Node pictures on the main window: which picture a node shows, the repair of picture files around
// every load, and the memory copies the slide of a turn draws from. The main window shows the pictures
// (engine/Views.h).
class ModTransition {
public:
    // The kind of view change for the next picture: 0 none, 1 after a right turn, 2 after a left turn,
    // 3 a step ahead.
    int16_t intTransition = 0;
    int16_t intSlideOffset = 0;
    QString strNewImage;      // the picture being brought in
    QString strCurrentImage;  // the picture on the window (or in the load dialog's preview)

    // Shows the current node's picture, its ahead arrow and its compass dot. False when the node has no picture
    // file: then nothing changes.
    bool LoadImage();

    // Picture files lie damaged on disk; these put back and blank again their opening bytes. A path with no
    // file does nothing and says nothing (the load that follows reports it); a file that cannot be written is
    // reported.
    void RestoreImage(const QString& path);
    void CorruptImage(const QString& path);

    // Every picture load of the game: repair, load, damage again, whatever the load does. A picture file that is a
    // link is repaired in memory instead, and neither repair nor damage writes through it.
    QPixmap LoadRepairedPicture(const QString& path);

    // A decoration of the game folder (a backdrop, the starfield, a panel's picture) through the repair idiom.
    // `relativePath` follows the program folder ("starfield.CRJ", "panels\\liftg.CRJ"). A missing file gives an
    // empty picture without a word; one that fails to load gives an empty picture and is reported the first time
    // in a run only, so no flow ever stops at a decoration.
    QPixmap LoadDecoration(const QString& relativePath);
    // Shows the decoration as `target`'s picture when it loads; otherwise `target` keeps what it shows.
    template <class Target>
    void ShowDecoration(Target& target, const QString& relativePath)
    {
        const QPixmap picture = LoadDecoration(relativePath);
        if (!picture.isNull())
            target.SetPicture(picture);
    }

    // Lets go of the slide's memory copies of the two pictures.
    void ReleaseMemory();

    // The memory copies the slide draws from, taken once per slide (frmMain.InitializeImages) so that no tick
    // touches a picture file.
    // Each stands for a memory drawing context with its compatible bitmap selected into it: bmpOldImage for
    // lngOldImageDC with lngOldImageBitmap (the outgoing picture), bmpNewImage for lngNewImageDC with
    // lngNewImageBitmap (the incoming one). Empty before the first slide and after ReleaseMemory.
    QImage bmpOldImage;
    QImage bmpNewImage;

private:
    std::set<QString> unloadableDecorations_;  // lower-case paths of decorations already reported as failing
};

inline ModTransition modTransition;
