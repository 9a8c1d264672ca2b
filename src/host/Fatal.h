// The host's fatal error: a clear message, then the program stops.
#pragma once

#include <QString>

#include <functional>

namespace host {

// Shows the message (stderr, and a box when there is a screen), then ends the
// event loop with code 1, so every window and the sound are released on the
// way out. Returns to the caller, which carries on harmlessly until the loop
// ends; only the first fatal error is shown.
void fatal(const QString& message);

// Whether a fatal error has happened in this run (before the event loop ran,
// the program then ends at once with code 1).
bool fatalRaised();

// A handler takes the place of all of that: tests record the message and
// carry on. An empty handler restores the default. The handler and whether a
// fatal error happened are kept by the application object, so they need one.
void setFatalHandler(std::function<void(const QString&)> handler);

} // namespace host
