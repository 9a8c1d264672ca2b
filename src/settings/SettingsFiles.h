// The game's settings as a school and a player leave them: the system-wide
// files of $XDG_CONFIG_DIRS first, then the player's own file, with the
// settings a school has locked kept out of the player's reach.
#pragma once

#include "game/Level.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>

namespace settings {

enum class Key {
    Level,           // game/level: 1 (up to 10), 2 (from 10 to 20) or adaptive (the child's level)
    Timed,           // game/timed: against the clock
    ReadAloud,       // voice/readAloud
    MusicAtStart,    // music/playAtStart
    Kiosk,           // school/kiosk (once school/locked): kiosk mode, for a classroom
    ResultsDatabase, // results/database: a libpq connection string or service name
    Language,        // game/language: "nl", "en", ...; empty: the desktop's language
};
inline constexpr std::array kAllKeys{Key::Level,        Key::Timed,        Key::ReadAloud,
                                     Key::MusicAtStart, Key::Kiosk, Key::ResultsDatabase,
                                     Key::Language};

// "game/level" and so on, as written in the files.
QString keyName(Key key);
// The key that locks it: "locked/" and the part of the name after the slash
// ("locked/level", "locked/readAloud", "locked/kiosk", "locked/database").
QString lockName(Key key);
// The names a key and its lock had before, still read (a file's new name
// wins); empty for keys never renamed: "school/locked" and "locked/locked"
// for Kiosk.
QString formerKeyName(Key key);
QString formerLockName(Key key);
// What the game uses when no file gives a usable value.
QVariant defaultValue(Key key);

// A connection string (key=value words or a URI) as it may be shown in a
// message or a log: every password replaced by "***".
QString withoutPassword(const QString& connection);

class SettingsFiles {
public:
    enum class Origin { Default, System, User };
    enum class Write { Stored, Locked, Invalid, Failed };

    // The folders of $XDG_CONFIG_DIRS in their order (/etc/xdg when unset or
    // empty); relative entries are ignored, as the XDG rules ask.
    static QStringList systemFolders();
    // $XDG_CONFIG_HOME, or ~/.config.
    static QString userFolder();
    // folder + "/telkiran/telkiran.conf"
    static QString fileIn(const QString& folder);

    // Reads every file at once. A bad value is left out with one log line
    // naming the file, the key and the value.
    explicit SettingsFiles(QStringList systemFolders = SettingsFiles::systemFolders(),
                           QString userFolder = SettingsFiles::userFolder());

    // Kept as its word in the files (game::levelSettingText).
    game::Level level() const;
    bool timed() const { return value(Key::Timed).toBool(); }
    bool readAloud() const { return value(Key::ReadAloud).toBool(); }
    bool musicAtStart() const { return value(Key::MusicAtStart).toBool(); }
    bool kiosk() const { return value(Key::Kiosk).toBool(); }
    QString resultsDatabase() const { return value(Key::ResultsDatabase).toString(); }
    // A language code the game speaks, or empty for the desktop's language.
    QString language() const { return value(Key::Language).toString(); }

    QVariant value(Key key) const;
    // Where the value in use came from.
    Origin origin(Key key) const;
    // Locked by a system file: the player's file and the panel cannot change it.
    bool isLocked(Key key) const;

    // Keeps a value in the player's file, leaving the rest of the file as it
    // is. A locked setting or a value out of range is refused.
    Write store(Key key, const QVariant& value);

    const QString& userFile() const { return userFile_; }

private:
    struct Entry {
        QVariant value;
        Origin origin = Origin::Default;
        bool locked = false;
    };
    Entry& entry(Key key) { return entries_[static_cast<size_t>(key)]; }
    const Entry& entry(Key key) const { return entries_[static_cast<size_t>(key)]; }

    QString userFile_;
    std::array<Entry, kAllKeys.size()> entries_;
};

} // namespace settings
