// The host's fatal error: a clear message, then the program stops.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace host {

// Thrown by the test handler instead of ending the process.
struct FatalError : std::runtime_error {
    explicit FatalError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Shows the message (stderr, and a box when there is a screen) and ends the process with code 1.
[[noreturn]] void fatal(const QString& message);

// Tests install a handler that throws FatalError; an empty handler restores the default.
void setFatalHandler(std::function<void(const QString&)> handler);

} // namespace host
