// What "telkiran --resultaten" opens: the class from the classroom server
// when one is set; otherwise, or when its login may not read (a child's
// computer), the results kept on this computer. Owns the window and all it
// reads from, in the order they must go.
#pragma once

#include "results/Store.h"
#include "resultsview/ResultsSource.h"
#include "resultsview/ResultsWindow.h"

#include <QString>

#include <memory>

namespace resultsview {

class ResultsView {
public:
    // server: the classroom server's connection, empty for none; own: where
    // this computer keeps its results; dialogs: nullptr for Qt's own.
    explicit ResultsView(const QString& server, results::Store::Options own = {}, ViewDialogs* dialogs = nullptr);
    ~ResultsView();

    ResultsWindow& window() { return *window_; }

private:
    std::unique_ptr<ResultsSource> ownResults();

    results::Store::Options own_;
    std::unique_ptr<results::Store> store_; // opened only when shown
    std::unique_ptr<ResultsSource> source_;
    std::unique_ptr<ResultsWindow> window_; // goes first: it reads the others
};

} // namespace resultsview
