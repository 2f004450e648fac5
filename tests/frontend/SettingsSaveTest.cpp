/*
 * Checks that pressing Save on the settings dialog reports success only when settings.ini really
 * appears on disk. Each case sets the game folder, restores default settings and reinitialises the
 * form, then arms the message-box seam with the single box it expects. It clicks Save and compares
 * whether the file exists with the case. The seam is reset at the end of every pass, so the next
 * case starts with no expectations and no recorded boxes.
 */
#include "engine/ModGlobal.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSeams.h"
#include "windows/frontend/FrmSettings.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vb::MsgStyle;

class SettingsSave : public GameFixture {};

TEST_F(SettingsSave, TheDialogSaysSavedOnlyWhenTheFileWasWritten)
{
    struct Case {
        const char* what;
        QString folder;
        bool written;
    };
    const Case cases[] = {
        {"a folder the game can write", Folder().path(), true},
        // A folder of the kernel's takes no file, even from the superuser.
        {"a folder that takes no file", QStringLiteral("/sys/kernel"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vb::SetGameFolder(c.folder);
        modGlobal.SetDefaultSettings();
        frmSettings->InitializeFormSettings();
        if (c.written)
            tst::Seams().boxes.Expect(QStringLiteral("Your settings have been saved!"), MsgStyle::Information);
        else
            tst::Seams().boxes.ExpectStartingWith(QStringLiteral("modGlobal.WriteINIFile: Error "), MsgStyle::Critical);

        QTest::mouseClick(frmSettings->cmdSave, Qt::LeftButton);

        // The path is built from the folder the case set, so in the second case it points under
        // /sys/kernel and the file must be absent there.
        EXPECT_EQ(QFile::exists(vb::ResolveGamePath(vb::AppPath() + QStringLiteral("settings.ini"))), c.written);
        tst::Seams().boxes.VerifyAllShown();
        EXPECT_EQ(tst::Seams().boxes.Shown().size(), 1u) << "one box: the confirmation or the error";
        tst::Seams().boxes.Reset();
    }
}

}  // namespace
