#pragma once

#include <QPixmap>
#include <QWidget>

namespace vb {

// A picture box: holds a picture and shows it from its top-left corner. With AutoSize on it takes the
// size of each picture it is given, as the slide's buffers do. Code may also paint into it by giving it a
// new picture.
class VbPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit VbPictureBox(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    bool autoSize_ = false;
};

}  // namespace vb
