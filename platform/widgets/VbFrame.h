#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

namespace vb {

// A captioned frame that holds controls. Its children are placed in twips from the frame's own top-left
// corner, caption band included, as the original measures them; so the caption sits on the top border line
// rather than above the frame. Clicks and moves on the frame stop at the frame.
class VbFrame : public QWidget {
    Q_OBJECT
public:
    explicit VbFrame(QWidget* parent = nullptr, const QString& caption = {});

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetForeColor(uint32_t bbggrr);
    void SetBackColor(uint32_t bbggrr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QString caption_;
};

}  // namespace vb
