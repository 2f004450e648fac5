#include "engine/PanelLifeCycle.h"

namespace {

std::vector<PanelLifeCycle*>& Panels()
{
    static std::vector<PanelLifeCycle*> panels;
    return panels;
}

}  // namespace

PanelLifeCycle::PanelLifeCycle()
{
    Panels().push_back(this);
}

PanelLifeCycle::~PanelLifeCycle()
{
    std::erase(Panels(), this);
}

std::vector<PanelLifeCycle*> RegisteredPanels()
{
    // A copy: a panel may unload a form, and with it a panel of the list, while the list is walked.
    return Panels();
}

void PanelLifeCycle::StopSequences()
{
    suspended_.clear();
    for (vb::VbTimer* timer : SequenceTimers())
        timer->SetEnabled(false);
    SequencesStopped();
}

void PanelLifeCycle::SuspendSequences()
{
    for (vb::VbTimer* timer : SequenceTimers()) {
        if (timer->Enabled()) {
            suspended_.emplace_back(timer);
            timer->SetEnabled(false);
        }
    }
}

void PanelLifeCycle::ResumeSequences()
{
    for (const QPointer<vb::VbTimer>& timer : suspended_) {
        if (timer)
            timer->SetEnabled(true);
    }
    suspended_.clear();
}
