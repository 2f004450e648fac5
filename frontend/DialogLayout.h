#pragma once

#include "platform/VbForm.h"

#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <functional>

// The plain layout of the front-end dialogs: a titled form whose controls stand in one column.
namespace frontend {

// Names the form as the game does, gives it the title and a column for its controls; Esc closes it.
QVBoxLayout* SetUpDialog(vb::VbForm& form, const QString& name, const QString& title);

// A command button in `column` whose click runs `click` behind the handler barrier, reported as `handler`
// ("frmSettings.cmdSave_Click").
QPushButton* AddButton(vb::VbForm& form, QVBoxLayout& column, const QString& name, const QString& caption,
                       const QString& handler, std::function<void()> click);

// A button that only closes the dialog.
QPushButton* AddCloseButton(vb::VbForm& form, QVBoxLayout& column, const QString& name, const QString& caption);

}  // namespace frontend
