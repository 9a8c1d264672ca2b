// libFuzzer target for the settings files: any bytes in the player's file are
// read without harm into usable values, and a value kept through store()
// reads back as kept while every other value stays as it was.
#include "game/Level.h"
#include "settings/SettingsFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir folder;
    const QString user = folder.filePath(QStringLiteral("home"));
    const QString file = settings::SettingsFiles::fileIn(user);
    QDir().mkpath(user + QStringLiteral("/telkiran"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        out.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const QStringList noSchool{folder.filePath(QStringLiteral("no-school"))};
    const settings::SettingsFiles before(noSchool, user);
    if (!game::levelFromNumber(game::levelNumber(before.level())))
        std::abort();
    for (const settings::Key key : settings::kAllKeys)
        if (before.isLocked(key)) // the player's own file locks nothing
            std::abort();
    // A URI would hand the driver a password in words it does not read; any
    // other text (a near miss like "postgresqm://" included) is the driver's to refuse.
    for (const char* scheme : {"postgres://", "postgresql://"})
        if (before.resultsDatabase().startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            std::abort();

    settings::SettingsFiles kept(noSchool, user);
    // The next of the three levels, written as the word the files keep.
    const game::Level level = *game::levelFromNumber(game::levelNumber(before.level()) % 3 + 1);
    if (kept.store(settings::Key::Level, game::levelSettingText(level)) != settings::SettingsFiles::Write::Stored)
        std::abort();
    const settings::SettingsFiles after(noSchool, user);
    if (after.level() != level)
        std::abort();
    for (const settings::Key key : settings::kAllKeys)
        if (key != settings::Key::Level && after.value(key) != before.value(key))
            std::abort();
    return 0;
}
