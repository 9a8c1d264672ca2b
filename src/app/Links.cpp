/*
 * Sends each link through one opener made on first use; while that opener is empty, openLink falls
 * back to QDesktopServices.
 */
#include "app/Links.h"

#include <QDesktopServices>

namespace app {
namespace {
LinkOpener& current() {
    static LinkOpener opener;
    return opener;
}
} // namespace

void setLinkOpener(LinkOpener opener) { current() = std::move(opener); }

void openLink(const QUrl& link) {
    if (current()) {
        current()(link);
        return;
    }
    QDesktopServices::openUrl(link);
}

} // namespace app
