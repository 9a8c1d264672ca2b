// The host's fatal error: a clear message, then the program stops.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace host {

// Thrown by the test handler instead of ending the program.
struct FatalError : std::runtime_error {
    explicit FatalError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Shows the message (stderr, and a box when there is a screen), then ends the
// event loop with code 1, so every window and the sound are released on the
// way out. Returns to the caller, which carries on harmlessly until the loop
// ends; only the first fatal error is shown.
void fatal(const QString& message);

// Whether a fatal error has happened in this run (before the event loop ran,
// the program then ends at once with code 1).
bool fatalRaised();

// Tests install a handler that throws FatalError; an empty handler restores the default.
void setFatalHandler(std::function<void(const QString&)> handler);

} // namespace host
