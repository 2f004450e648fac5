#pragma once

#include <QString>

#include <cstdint>
#include <exception>
#include <string>

// Run-time errors as the game raises and reports them: a number and its fixed description.
namespace vb {

enum ErrorNumber : int32_t {
    kOverflow = 6,
    kSubscriptOutOfRange = 9,
    kTypeMismatch = 13,
    kInternalError = 51,
    kFileNotFound = 53,
    kInputPastEndOfFile = 62,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    kObjectNotSet = 91,
    kInvalidPicture = 481,
};

// Where the standard error report sends a player whose error persists.
inline constexpr const char* kSupportAddress = "https://tessarine.example/support";

// The fixed description of an error number; unknown numbers read "Application-defined or object-defined error".
QString ErrorDescription(int32_t number);

class VbError : public std::exception {
public:
    explicit VbError(int32_t number);
    VbError(int32_t number, QString description);

    int32_t number() const { return number_; }
    const QString& description() const { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }

private:
    int32_t number_;
    QString description_;
    std::string what_;
};

[[noreturn]] void Raise(int32_t number);

// "<procedure>: Error <n>: <description>" and the fixed advice, as the standard error report shows it.
// `procedure` is "<object>.<procedure>", for example "modGlobal.LoadLocationFile".
QString ErrorReportText(const QString& procedure, const VbError& error);

// Shows the standard error report: a critical message box.
void ReportError(const QString& procedure, const VbError& error);

}  // namespace vb
