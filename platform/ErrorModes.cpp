#include "platform/ErrorModes.h"

#include "platform/ProcessEnd.h"

#include <QtGlobal>

#include <exception>

namespace vb {

namespace {
void ReportFromBarrier(const QString& where, const VbError& error) noexcept
{
    try {
        ReportError(where, error);
    } catch (...) {
        // The report itself failed (no message boxes installed, or the box raised): the log is all that is left.
        qCritical("%s", qPrintable(ErrorReportText(where, error)));
    }
}
}  // namespace

void ReportEachStep(const QString& procedure, std::initializer_list<std::function<void()>> steps)
{
    for (const auto& step : steps)
        ReportAndGoOn([&](const VbError& error) { ReportError(procedure, error); }, step);
}

bool ReportAndGoOn(const std::function<void(const VbError&)>& report, const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const VbError& error) {
        report(error);
        return false;
    }
}

void RunHandler(const QString& where, const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const VbError& error) {
        ReportFromBarrier(where, error);
    } catch (const ProcessEnded&) {
        // Only a test double ends the process by throwing; the test has recorded it.
    } catch (const std::exception& error) {
        ReportFromBarrier(where, VbError(kInternalError, QStringLiteral("Internal error (%1)").arg(error.what())));
    } catch (...) {
        ReportFromBarrier(where, VbError(kInternalError));
    }
}

}  // namespace vb
