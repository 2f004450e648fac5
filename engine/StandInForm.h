#pragma once

#include "platform/Controls.h"
#include "platform/VbForm.h"

#include <QSize>
#include <QString>

#include <cstdint>

// A panel or machine of the base that the main window already opens but that does not work yet: it carries the
// controls the main window sets before showing it and reads afterwards, shows its own name (and what it was
// opened for) so the player sees where a hot spot leads, and closes on Esc. The working panel replaces it.
class StandInForm : public vb::VbForm {
    Q_OBJECT
public:
    // `name` is the form's own name ("frmPanel"), `title` its title bar, `size` its client area in pixels.
    StandInForm(const QString& name, const QString& title, QSize size = QSize(640, 300));

    // A line under the name: what the panel was opened for ("Entrance Airlock").
    void SetStandInDetail(const QString& text);
    QString StandInDetail() const { return lblStandInDetail->Caption(); }

    // Esc hides the form; a form that hands keys back to the main window overrides this.
    virtual void Form_KeyDown(int16_t keyCode, int16_t shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The close box does what Esc does: the form is only hidden, and keeps what it shows for the next visit. A
    // form whose close box unloads it says so here.
    void closeEvent(QCloseEvent* event) override;
    bool closeBoxUnloads = false;

private:
    vb::VbLabel* lblStandInName = nullptr;
    vb::VbLabel* lblStandInDetail = nullptr;
};
