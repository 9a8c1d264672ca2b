#include "resultsview/ResultsView.h"

#include "resultsview/ServerSource.h"

namespace resultsview {

ResultsView::ResultsView(const QString& server, results::Store::Options own, ViewDialogs* dialogs)
    : own_(std::move(own)) {
    if (server.isEmpty())
        source_ = ownResults();
    else
        source_ = std::make_unique<ServerSource>(server);
    // The window is shown at once; a server that never answers keeps only
    // its figures waiting.
    window_ = std::make_unique<ResultsWindow>(*source_, dialogs);
    // A child's computer may hand in exercises but not read them: it shows its own.
    if (!server.isEmpty())
        window_->setFallback([this] { return ownResults(); });
}

ResultsView::~ResultsView() { window_.reset(); }

std::unique_ptr<ResultsSource> ResultsView::ownResults() {
    // The view leaves a damaged record where it is and says so.
    results::Store::Options options = own_;
    options.use = results::Store::Use::View;
    store_ = std::make_unique<results::Store>(options);
    return std::make_unique<StoreSource>(*store_);
}

} // namespace resultsview
