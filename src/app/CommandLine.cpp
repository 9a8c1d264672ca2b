#include "app/CommandLine.h"

#include "results/ClassroomServer.h"
#include "results/Csv.h"
#include "language/Languages.h"
#include "language/Translation.h"
#include "results/Store.h"
#include "settings/SettingsFiles.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>

namespace app {

namespace {

// The command line speaks English, translated into the game's languages but
// Dutch.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(app::CommandLine)
};

const QString kResults = QStringLiteral("resultaten");
const QString kExport = QStringLiteral("export-csv");

// QGuiApplication's options, so that "telkiran -style fusion" goes on working.
void addQtOptions(QCommandLineParser& parser) {
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
                             "title", "name", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void setUp(QCommandLineParser& parser) {
    // Qt's options begin with one dash; ours answer to one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Text::tr("Telkiran, an arithmetic card game for young children."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({kResults, Text::tr("Opens the grown-ups' view of the results (\"Resultaten\").")});
    //: The value FILE of --export-csv is named in the text too.
    parser.addOption({kExport,
                      Text::tr("Writes every exercise to FILE as CSV, then ends: the class's exercises from the "
                               "classroom server when one is set up (results/database), else those kept on "
                               "this computer."),
                      Text::tr("FILE")});
    addQtOptions(parser);
}

// From the classroom server when the settings name one: every computer of
// the class together. Else what this computer kept.
results::ExportResult exportResults(const QString& file) {
    const QString server = settings::SettingsFiles().resultsDatabase();
    if (!server.isEmpty()) {
        results::ClassroomReader reader(server);
        results::ExportResult exported = results::exportCsv(reader, file);
        if (!exported.ok && !reader.errorText().isEmpty())
            exported.error =
                QCoreApplication::translate("app::CommandLine", "the classroom server (%1): %2").arg(settings::withoutPassword(server), exported.error);
        return exported;
    }
    // Read only: a damaged record is reported, never moved aside or replaced.
    results::Store::Options own;
    own.use = results::Store::Use::Export;
    results::Store store(own);
    results::StoreRows rows(store);
    return results::exportCsv(rows, file);
}

QString needsFile(const QString& name) {
    return Text::tr("--export-csv needs a file name, for example: %1 --export-csv resultaten.csv").arg(name);
}

// The language the game would speak, for what the command line says; for
// Dutch it stays in English, Qt's own lines too, as a terminal speaks it.
void applyLanguage() {
    const QString code = language::choose(settings::SettingsFiles().language(), QLocale::system().uiLanguages());
    if (code != QLatin1String(language::kSourceCode))
        language::apply(code);
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    setUp(parser);
    CommandLine line;
    const QString name = QStringLiteral("telkiran");
    const auto wrong = [&](const QString& problem) {
        line.action = CommandLine::Action::Wrong;
        line.problem = Text::tr("%1: %2\nTry '%1 --help' for the options.").arg(name, problem);
        return line;
    };
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return wrong(Text::tr("unknown option '%1%2'.")
                             .arg(unknown.first().size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), unknown.first()));
        if (arguments.contains(QStringLiteral("--") + kExport) || arguments.contains(QStringLiteral("-") + kExport))
            return wrong(needsFile(name));
        return wrong(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return wrong(Text::tr("unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(QStringLiteral("help"))) {
        line.action = CommandLine::Action::Help;
    } else if (parser.isSet(QStringLiteral("version"))) {
        line.action = CommandLine::Action::Version;
    } else if (parser.isSet(kExport)) {
        line.exportFile = parser.value(kExport);
        if (line.exportFile.trimmed().isEmpty())
            return wrong(needsFile(name));
        line.action = CommandLine::Action::ExportCsv;
    } else if (parser.isSet(kResults)) {
        line.action = CommandLine::Action::ShowResults;
    }
    return line;
}

CommandLine parseCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return parseCommandLine(arguments);
}

std::optional<int> runWithoutDisplay(int argc, char* argv[]) {
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Play:
    case CommandLine::Action::ShowResults:
        return std::nullopt;
    case CommandLine::Action::Wrong: {
        // Parsed again to say it in the language chosen.
        QCoreApplication application(argc, argv);
        applyLanguage();
        std::fprintf(stderr, "%s\n", qPrintable(parseCommandLine(argc, argv).problem));
        return 2;
    }
    case CommandLine::Action::Version:
        std::printf("telkiran %s\n", TELKIRAN_VERSION);
        return 0;
    case CommandLine::Action::Help: {
        // The help text is made from the application object's arguments.
        QCoreApplication application(argc, argv);
        applyLanguage();
        QCommandLineParser parser;
        setUp(parser);
        std::printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    case CommandLine::Action::ExportCsv:
        break;
    }
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Telkiran"));
    applyLanguage();
    const results::ExportResult exported = exportResults(line.exportFile);
    if (!exported.ok) {
        // A server's message may quote the connection string it was given.
        std::fprintf(stderr, "%s\n",
                     qPrintable(Text::tr("telkiran: the results could not be exported: %1")
                                    .arg(settings::withoutPassword(exported.error))));
        return 1;
    }
    std::printf("%s\n", qPrintable(Text::tr("%1 exercises written to %2", nullptr, int(std::min<qint64>(exported.exercises, 1'000'000'000)))
                                        .arg(QString::number(exported.exercises), line.exportFile)));
    return 0;
}

} // namespace app
