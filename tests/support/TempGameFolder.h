#pragma once

#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A demo game folder with small pictures, generated afresh in a temporary folder and removed afterwards.
class TempGameFolder {
public:
    TempGameFolder();

    QString path() const;
    // The native path of a game path such as "hallo\firsto5a.CRJ".
    QString file(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

// A picture of a game folder as the game shows it: the file at `nativePath` with its opening repaired, decoded.
QImage RepairedPicture(const QString& nativePath);
