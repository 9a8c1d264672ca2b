// Telkiran: an arithmetic card game for young children.
#include "app/CommandLine.h"
#include "app/Startup.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitCode = app::runWithoutDisplay(argc, argv))
        return *exitCode;
    if (app::parseCommandLine(argc, argv).action == app::CommandLine::Action::ShowResults)
        return app::runResults(argc, argv);
    return app::run(argc, argv);
}
