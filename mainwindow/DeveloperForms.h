#pragma once

#include "platform/VbForm.h"

#include <QString>

// The developers' own windows that cheat-mode keys open: the quick-travel menu that ignores the game's progress
// and the settings panel. Until they are built each shows its title and closes on Esc or Close.
class DeveloperStandIn : public vb::VbForm {
    Q_OBJECT
public:
    DeveloperStandIn(const QString& formName, const QString& title);
};

class FrmOldZipMenu : public DeveloperStandIn {
    Q_OBJECT
public:
    FrmOldZipMenu() : DeveloperStandIn(QStringLiteral("frmOldZipMenu"), QStringLiteral("Zip-To Locations")) {}
};

class FrmDebug : public DeveloperStandIn {
    Q_OBJECT
public:
    FrmDebug() : DeveloperStandIn(QStringLiteral("frmDebug"), QStringLiteral("Developer Settings")) {}
};

inline vb::DefaultInstance<FrmOldZipMenu> frmOldZipMenu;
inline vb::DefaultInstance<FrmDebug> frmDebug;
