/*
 * Builds a bare window for a developer form: its object name and title, closing on Esc, and one
 * centred label repeating the title, sized 360 x 160.
 */
#include "mainwindow/DeveloperForms.h"

#include <QLabel>
#include <QVBoxLayout>

DeveloperStandIn::DeveloperStandIn(const QString& formName, const QString& title)
{
    setObjectName(formName);
    setWindowTitle(title);
    SetClosesOnEsc(true);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(title + QStringLiteral("\n\n(not available in this build; Esc closes)"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    resize(360, 160);
}
