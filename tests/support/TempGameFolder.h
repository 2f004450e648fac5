#pragma once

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
