// The grown-ups' view of a whole class, read from the classroom server with
// the teacher's login (results/database in the settings).
#pragma once

#include "results/ClassroomServer.h"
#include "resultsview/ResultsSource.h"

#include <QCoreApplication>

namespace resultsview {

class ServerSource final : public ResultsSource {
    Q_DECLARE_TR_FUNCTIONS(resultsview::ServerSource)

public:
    explicit ServerSource(QString database);

    results::Statistics statistics(const std::optional<QString>& child) override;
    QStringList children() override;
    results::StoreStatus status() override { return status_; }
    bool canExport() const override { return true; }
    results::ExportResult exportCsv(const QString& file, const results::ExportControl& control = {}) override;
    bool canForget() const override { return true; }
    bool forgetChild(const QString& child) override;
    Maker farReader() const override;
    bool readingRefused() const override { return readingRefused_; }

private:
    void note(results::ExerciseRows::Reading status);

    QString database_;
    results::ClassroomReader reader_;
    results::StoreStatus status_{results::StoreState::Ok, {}};
    bool readingRefused_ = false;
};

} // namespace resultsview
