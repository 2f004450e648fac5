#pragma once

#include "platform/VbError.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

// The ways a procedure of the game deals with a run-time error. A procedure without a handler simply
// lets the VbError travel to its caller.
namespace vb {

// A trapping procedure: runs `body`; a VbError ends it with the standard error report naming
// `procedure`. Returns true when the body ran to its end, so a Boolean procedure can return that.
template <class Body>
bool Trap(const QString& procedure, Body&& body)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const VbError& error) {
        ReportError(procedure, error);
        return false;
    }
}

// A step whose failure is skipped without a word. Returns whether the step succeeded.
template <class Step>
bool SkipOnError(Step&& step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const VbError&) {
        return false;
    }
}

// Statements that each report their own failure and let the next statement run.
void ReportEachStep(const QString& procedure, std::initializer_list<std::function<void()>> steps);

// One such statement, for a procedure whose failures have a report of their own: runs `step`; a VbError is
// given to `report` and the caller goes on with its next statement. Returns whether the step succeeded.
bool ReportAndGoOn(const std::function<void(const VbError&)>& report, const std::function<void()>& step);

// The last line of defence around every slot, timer and event handler: nothing may travel into Qt's
// event loop. A VbError gets the standard report naming `where`; anything else is reported as an
// internal error; a test double's ProcessEnded is absorbed.
void RunHandler(const QString& where, const std::function<void()>& handler) noexcept;

// Wraps a handler for QObject::connect, so the connection runs it behind the barrier.
template <class Handler>
auto Guarded(QString where, Handler handler)
{
    return [where = std::move(where), handler = std::move(handler)](auto&&... args) {
        RunHandler(where, [&] { handler(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace vb
