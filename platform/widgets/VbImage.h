#pragma once

#include <QPixmap>
#include <QWidget>

namespace vb {

// An image control: a picture on a form, or with no picture an invisible hot spot over the form's own
// picture that still takes clicks. Like the original, an image that does not stretch takes the size of
// the picture it is given; one that stretches scales the picture to its own rectangle.
class VbImage : public QWidget {
    Q_OBJECT
public:
    explicit VbImage(QWidget* parent = nullptr);

    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);

signals:
    void Click();
    void DblClick();
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void FitToPicture();

    QPixmap picture_;
    bool stretch_ = false;
    bool pressed_ = false;
};

}  // namespace vb
