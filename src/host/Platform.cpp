/*
 * Tells whether Qt runs on a Wayland platform plugin, going by the prefix of the platform name.
 */
#include "host/Platform.h"

#include <QGuiApplication>

namespace host {

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

} // namespace host
