/*
 * Gives each error number its fixed description, builds the exception that carries both, and
 * formats and shows the standard error report. Raise throws a VbError whose description comes from
 * ErrorDescription, and ReportError shows ErrorReportText's wording in a critical message box.
 */
#include "platform/VbError.h"

#include "platform/MessageBoxes.h"

namespace vb {

QString ErrorDescription(int32_t number)
{
    switch (number) {
    case kOverflow: return QStringLiteral("Overflow");
    case kSubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case kTypeMismatch: return QStringLiteral("Type mismatch");
    case kInternalError: return QStringLiteral("Internal error");
    case kFileNotFound: return QStringLiteral("File not found");
    case kInputPastEndOfFile: return QStringLiteral("Input past end of file");
    case kPermissionDenied: return QStringLiteral("Permission denied");
    case kPathFileAccessError: return QStringLiteral("Path/File access error");
    case kPathNotFound: return QStringLiteral("Path not found");
    case kObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case kInvalidPicture: return QStringLiteral("Invalid picture");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

VbError::VbError(int32_t number) : VbError(number, ErrorDescription(number)) {}

// what_ is built once here, so what() returns a pointer that lives as long as the error; for 9 it
// reads "Error 9: Subscript out of range".
VbError::VbError(int32_t number, QString description)
    : number_(number),
      description_(std::move(description)),
      what_(QStringLiteral("Error %1: %2").arg(number_).arg(description_).toStdString())
{
}

void Raise(int32_t number)
{
    throw VbError(number);
}

QString ErrorReportText(const QString& procedure, const VbError& error)
{
    // The description and the support address are filled in by one arg call, so a "%" sign inside
    // the description is never taken for a placeholder.
    return QStringLiteral("%1: Error %2: %3\n There has been an error. If this error persists, please "
                          "reinstall the game or visit %4 for assistance.")
        .arg(procedure)
        .arg(error.number())
        .arg(error.description(), QString::fromLatin1(kSupportAddress));
}

void ReportError(const QString& procedure, const VbError& error)
{
    MsgBox(ErrorReportText(procedure, error), MsgStyle::Critical);
}

}  // namespace vb
