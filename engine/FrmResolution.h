#pragma once

#include "platform/Controls.h"
#include "platform/VbForm.h"

#include <QPixmap>
#include <QPushButton>

// Asks the player whether the game may switch a screen smaller than 1024 x 768 to that size; the only
// other answer closes the game.
class FrmResolution : public vb::VbForm {
    Q_OBJECT
public:
    FrmResolution();

    void Form_Load() override;
    // Keeps the old screen size for the way out, switches the display, and lets the start-up go on.
    void cmdYes_Click();
    // Ends the game with the display as it is.
    void cmdNo_Click();

    // The window's own picture (the star field), drawn under the controls; none leaves it black.
    void SetPicture(const QPixmap& picture);
    QPixmap Picture() const { return picture_; }

    vb::VbLabel* lblText = nullptr;
    QPushButton* cmdYes = nullptr;
    QPushButton* cmdNo = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

inline vb::DefaultInstance<FrmResolution> frmResolution;
