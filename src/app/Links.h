// Hands a link to the system: the mail link to the mail program, the
// website to the browser. Tests put a recorder in its place.
#pragma once

#include <QUrl>

#include <functional>

namespace app {

using LinkOpener = std::function<void(const QUrl&)>;

// The opener in use; an empty opener restores the system's (QDesktopServices).
void setLinkOpener(LinkOpener opener);
// The result is not checked: without a mail program or browser nothing happens.
void openLink(const QUrl& link);

} // namespace app
