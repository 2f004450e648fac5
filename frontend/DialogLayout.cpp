/*
 * Gives the front-end dialogs a one-column layout on a vb::VbForm and wires each button's click
 * through vb::Guarded.
 */
#include "frontend/DialogLayout.h"

#include "platform/ErrorModes.h"

namespace frontend {

QVBoxLayout* SetUpDialog(vb::VbForm& form, const QString& name, const QString& title)
{
    form.setObjectName(name);
    form.setWindowTitle(title);
    form.SetClosesOnEsc(true);
    // Because it is parented to the form, the layout installs itself as the form's layout and is
    // owned by the form.
    return new QVBoxLayout(&form);
}

QPushButton* AddButton(vb::VbForm& form, QVBoxLayout& column, const QString& name, const QString& caption,
                       const QString& handler, std::function<void()> click)
{
    auto* button = new QPushButton(caption, &form);
    button->setObjectName(name);
    column.addWidget(button);
    // The form is the connection's context, so the connection ends when the form is destroyed; the
    // clicked flag is ignored.
    QObject::connect(button, &QPushButton::clicked, &form,
                     vb::Guarded(handler, [click = std::move(click)](bool) { click(); }));
    return button;
}

QPushButton* AddCloseButton(vb::VbForm& form, QVBoxLayout& column, const QString& name, const QString& caption)
{
    // Example: the handler name becomes "frmSettings.cmdClose_Click", so SetUpDialog must name the
    // form first.
    const QString handler = form.objectName() + QLatin1Char('.') + name + QStringLiteral("_Click");
    return AddButton(form, column, name, caption, handler, [&form] { form.Hide(); });
}

}  // namespace frontend
