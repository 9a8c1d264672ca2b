// The classroom server tests: GoogleTest, or with --computer one of the
// computers of the many-computers test, started by that test as a process.
#include "school/SchoolTestSupport.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstring>

namespace schooltest {
int runComputer(const QStringList& arguments);
}

namespace {
// Stops the shared server while the application still exists.
class SharedServerEnvironment : public ::testing::Environment {
public:
    void TearDown() override { schooltest::stopSharedServer(); }
};
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--computer") == 0)
        return schooltest::runComputer(app.arguments().mid(2));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new SharedServerEnvironment);
    return RUN_ALL_TESTS();
}
