// Where the grown-ups' view reads its figures: the results kept on this
// computer, or (later) a classroom server. The view asks only through this.
#pragma once

#include "results/Csv.h"
#include "results/Statistics.h"
#include "results/StoreStatus.h"
#include "results/Store.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace resultsview {

class ResultsSource {
public:
    virtual ~ResultsSource() = default;

    // The figures of one child, or of all children together (nullopt).
    virtual results::Statistics statistics(const std::optional<QString>& child) = 0;
    // The children with results, most recent first.
    virtual QStringList children() = 0;
    // Whether results are being kept; its message is shown at the top.
    virtual results::StoreStatus status() = 0;

    // A source that cannot export or delete leaves those buttons out.
    virtual bool canExport() const { return false; }
    // Called on a thread of its own, as a year's export takes seconds; the
    // view asks for nothing else meanwhile.
    virtual results::ExportResult exportCsv(const QString& file, const results::ExportControl& control = {});
    virtual bool canForget() const { return false; }
    virtual bool forgetChild(const QString& child);

    // A source that reads far away (a classroom server) can keep the view
    // waiting for seconds: it gives a way to make another like it, which the
    // view makes and asks on a thread of its own. None: asked right here.
    using Maker = std::function<std::unique_ptr<ResultsSource>()>;
    virtual Maker farReader() const { return {}; }
    // After a read: the login may hand in exercises but read none here (a
    // child's computer), so this computer's own results are better shown.
    virtual bool readingRefused() const { return false; }
};

// The results kept on this computer.
class StoreSource final : public ResultsSource {
public:
    explicit StoreSource(results::Store& store) : store_(store) {}

    results::Statistics statistics(const std::optional<QString>& child) override;
    QStringList children() override;
    results::StoreStatus status() override;
    bool canExport() const override { return true; }
    results::ExportResult exportCsv(const QString& file, const results::ExportControl& control = {}) override;
    bool canForget() const override { return true; }
    bool forgetChild(const QString& child) override;

private:
    results::Store& store_;
    QString readError_; // why the last figures could not be read
};

} // namespace resultsview
