#pragma once

#include "platform/VbError.h"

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

    // How showing a node's picture went.
    enum class NodePicture {
        Shown,    // the picture is shown (or, during hidden moves, would be), with its ahead arrow and compass dot
        Missing,  // the node has no picture file: nothing changes
        Failed,   // the picture or its arrow failed and was reported: the window keeps the picture it shows
    };

    // Shows the current node's picture, its ahead arrow and its compass dot. False when the node has no picture
    // file, or when it failed: then the window keeps its picture.
    bool LoadImage() { return ShowNodePicture() == NodePicture::Shown; }
    // LoadImage with the reason when no picture came up, for a turn that must tell a heading without a picture
    // (it turns on) from a picture that failed (it stops there).
    NodePicture ShowNodePicture();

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
    // Reports the failure of a picture (or the absence of a picture folder) naming it, the first time in a run
    // only: a damaged file would otherwise be reported at every turn that meets it.
    void ReportOnce(const QString& procedure, const vb::VbError& error, const QString& path);

    std::set<QString> reported_;  // lower-case paths of the pictures and folders already reported
};

inline ModTransition modTransition;
