// The program's command line: --help, --version, --resultaten and
// --export-csv FILE. Qt's own options (-platform, -style, ...) are left for
// the application object.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace app {

struct CommandLine {
    enum class Action { Play, ShowResults, ExportCsv, Help, Version, Wrong };
    Action action = Action::Play;
    QString exportFile;
    QString problem; // what is wrong, for stderr
};

// arguments begin with the program's name, as argv does.
CommandLine parseCommandLine(const QStringList& arguments);
CommandLine parseCommandLine(int argc, char* argv[]);

// Does what needs no display: the help, the version, the export and the
// message about a wrong command line. Returns the exit code when the program
// ends here (2 for a wrong command line), nothing when it goes on to a window.
// Call it before any application object exists.
std::optional<int> runWithoutDisplay(int argc, char* argv[]);

} // namespace app
