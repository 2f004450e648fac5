#pragma once

#include "windows/frontend/InfoScreen.h"

// How to reach the makers: their e-mail address and their site.
class FrmContact : public frontend::InfoScreen {
    Q_OBJECT
public:
    FrmContact();
};

inline vb::DefaultInstance<FrmContact> frmContact;
