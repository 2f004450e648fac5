#pragma once

#include "engine/SavedGame.h"

// The saved game's grid entries are frmCommunications' lblPowerItem labels: reading or setting one loads the
// form, hidden, if it is not loaded yet.
class CommunicationsPowerItems final : public engine::PowerItemLabelService {
public:
    QString Caption(int32_t index) override;
    void SetCaption(int32_t index, const QString& caption) override;
    bool Visible(int32_t index) override;
    void SetVisible(int32_t index, bool visible) override;
};
