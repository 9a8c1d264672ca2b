#include "settings/SettingsFiles.h"

#include "language/Languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

namespace settings {
namespace {

Q_LOGGING_CATEGORY(lcSettings, "telkiran.settings")

struct KeyInfo {
    const char* group;
    const char* name;
};

KeyInfo info(Key key) {
    switch (key) {
    case Key::Level: return {"game", "level"};
    case Key::Timed: return {"game", "timed"};
    case Key::ReadAloud: return {"voice", "readAloud"};
    case Key::MusicAtStart: return {"music", "playAtStart"};
    case Key::Kiosk: return {"school", "kiosk"};
    case Key::ResultsDatabase: return {"results", "database"};
    case Key::Language: return {"game", "language"};
    }
    return {"", ""};
}

// The keys of one file, lower-cased "group/name" to the text after '='; a
// key given twice keeps its last value.
using RawValues = QHash<QString, QString>;

QString unquoted(const QString& value) {
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return value;
    QString inner = value.mid(1, value.size() - 2);
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == QLatin1Char('\\') && i + 1 < inner.size())
            ++i;
        out += inner[i];
    }
    return out;
}

// A reader of its own rather than QSettings: a connection string may hold
// commas and percent signs, which QSettings would turn into a list or unescape.
std::optional<RawValues> readFile(const QString& path) {
    const QFileInfo fileInfo(path);
    if (!fileInfo.exists())
        return RawValues{};
    QFile file(path);
    if (fileInfo.isDir() || !file.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings).noquote() << QStringLiteral("%1: cannot be read; its settings are left out").arg(path);
        return std::nullopt;
    }
    RawValues values;
    QString section;
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    for (QString line : text.split(lineEnd)) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            if (section == QLatin1String("general"))
                section.clear();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        const QString name = section.isEmpty() ? key : section + QLatin1Char('/') + key;
        values.insert(name, unquoted(line.mid(eq + 1).trimmed()));
    }
    return values;
}

std::optional<bool> parseBool(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word == u"true" || word == u"1" || word == u"yes" || word == u"on")
        return true;
    if (word == u"false" || word == u"0" || word == u"no" || word == u"off")
        return false;
    return std::nullopt;
}

// The value as the game uses it, or nothing with the reason it is refused.
std::optional<QVariant> parseValue(Key key, const QString& text, QString* reason) {
    switch (key) {
    case Key::Level:
        if (const auto level = game::levelFromSettingText(text))
            return QVariant(game::levelSettingText(*level));
        *reason = QStringLiteral("not 1, 2 or adaptive");
        return std::nullopt;
    case Key::ResultsDatabase:
        // Qt's PostgreSQL driver takes key=value words, not a URI.
        if (text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive) ||
            text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)) {
            *reason = QStringLiteral("a URI; use key=value words or a service name");
            return std::nullopt;
        }
        return QVariant(text);
    case Key::Language: {
        // Empty leaves it to the desktop.
        const QString word = text.trimmed();
        if (word.isEmpty())
            return QVariant(QString());
        if (const language::Language* found = language::find(word))
            return QVariant(QString::fromLatin1(found->code));
        QStringList codes;
        for (const language::Language& l : language::all())
            codes << QString::fromLatin1(l.code);
        *reason = QStringLiteral("not a language of the game (%1)").arg(codes.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    default:
        if (const auto on = parseBool(text))
            return QVariant(*on);
        *reason = QStringLiteral("not true or false");
        return std::nullopt;
    }
}

void logBad(const QString& path, const QString& name, const QString& value, const QString& reason) {
    qCWarning(lcSettings).noquote()
        << QStringLiteral("%1: %2=\"%3\" is ignored: %4").arg(path, name, withoutPassword(value), reason);
}

struct FileValues {
    std::array<std::optional<QVariant>, kAllKeys.size()> values;
    std::array<std::optional<bool>, kAllKeys.size()> locks;
};

size_t indexOf(Key key) { return static_cast<size_t>(key); }

FileValues usableValues(const QString& path, bool withLocks) {
    FileValues out;
    const auto raw = readFile(path);
    if (!raw)
        return out;
    for (const Key key : kAllKeys) {
        QString name = keyName(key);
        auto it = raw->find(name.toLower());
        if (it == raw->end() && !formerKeyName(key).isEmpty()) {
            name = formerKeyName(key);
            it = raw->find(name.toLower());
        }
        if (it != raw->end()) {
            QString reason;
            if (const auto value = parseValue(key, *it, &reason))
                out.values[indexOf(key)] = *value;
            else
                logBad(path, name, *it, reason);
        }
        if (!withLocks)
            continue;
        QString lock = lockName(key);
        it = raw->find(lock.toLower());
        if (it == raw->end() && !formerLockName(key).isEmpty()) {
            lock = formerLockName(key);
            it = raw->find(lock.toLower());
        }
        if (it != raw->end()) {
            if (const auto on = parseBool(*it))
                out.locks[indexOf(key)] = *on;
            else
                logBad(path, lock, *it, QStringLiteral("not true or false"));
        }
    }
    return out;
}

QString written(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    QString text = value.toString();
    if (text.trimmed() != text || text.startsWith(QLatin1Char('"'))) {
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

// Sets one key in an INI text, keeping every other line, comments included.
QString withValue(const QString& text, const KeyInfo& key, const QString& value) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.isEmpty() ? QStringList() : text.split(lineEnd);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    const QString group = QString::fromLatin1(key.group);
    const QString name = QString::fromLatin1(key.name);
    const QString newLine = name + QLatin1Char('=') + value;
    QString section;
    qsizetype insertAt = -1; // after the last line of the group's section
    bool replaced = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.compare(group, Qt::CaseInsensitive) == 0)
                insertAt = i + 1;
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const bool comment = line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
        // "game/level=" outside any section is the same key to the reader:
        // left as it was, a later one would win over the value kept here.
        if ((section.isEmpty() || section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) && eq > 0 &&
            !comment && line.left(eq).trimmed().compare(group + QLatin1Char('/') + name, Qt::CaseInsensitive) == 0) {
            lines[i] = group + QLatin1Char('/') + newLine;
            replaced = true;
            continue;
        }
        if (section.compare(group, Qt::CaseInsensitive) != 0)
            continue;
        if (!line.isEmpty())
            insertAt = i + 1;
        if (eq > 0 && !comment &&
            line.left(eq).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            lines[i] = newLine;
            replaced = true;
        }
    }
    if (!replaced) {
        if (insertAt >= 0) {
            lines.insert(insertAt, newLine);
        } else {
            if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
                lines.append(QString());
            lines.append(QLatin1Char('[') + group + QLatin1Char(']'));
            lines.append(newLine);
        }
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

QString keyName(Key key) {
    const KeyInfo k = info(key);
    return QString::fromLatin1(k.group) + QLatin1Char('/') + QString::fromLatin1(k.name);
}

QString withoutPassword(const QString& connection) {
    // password = 'quoted \' value' or a bare word, as libpq reads them.
    static const QRegularExpression word(
        QStringLiteral("(\\bpassword\\s*=\\s*)('(?:[^'\\\\]|\\\\.)*'?|\\S*)"),
        QRegularExpression::CaseInsensitiveOption);
    // postgresql://user:secret@host and ?password=secret in a URI.
    static const QRegularExpression userInfo(QStringLiteral("(://[^/@:?#\\s]*:)[^@/?#\\s]*@"));
    QString shown = connection;
    shown.replace(word, QStringLiteral("\\1***"));
    shown.replace(userInfo, QStringLiteral("\\1***@"));
    return shown;
}

QString lockName(Key key) { return QStringLiteral("locked/") + QString::fromLatin1(info(key).name); }

QString formerKeyName(Key key) { return key == Key::Kiosk ? QStringLiteral("school/locked") : QString(); }

QString formerLockName(Key key) { return key == Key::Kiosk ? QStringLiteral("locked/locked") : QString(); }

QVariant defaultValue(Key key) {
    switch (key) {
    case Key::Level: return game::levelSettingText(game::kDefaultLevel);
    case Key::Timed: return true;
    case Key::ReadAloud: return true;
    case Key::MusicAtStart: return true;
    case Key::Kiosk: return false;
    case Key::ResultsDatabase: return QString();
    case Key::Language: return QString();
    }
    return {};
}

QStringList SettingsFiles::systemFolders() {
    QStringList folders;
    const QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    for (const QString& folder : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(folder))
            folders.append(folder);
    }
    if (folders.isEmpty())
        folders.append(QStringLiteral("/etc/xdg"));
    return folders;
}

QString SettingsFiles::userFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }

QString SettingsFiles::fileIn(const QString& folder) { return folder + QStringLiteral("/telkiran/telkiran.conf"); }

SettingsFiles::SettingsFiles(QStringList systemFolders, QString userFolder) : userFile_(fileIn(userFolder)) {
    for (const Key key : kAllKeys)
        entry(key).value = defaultValue(key);

    // Earlier folders win: each key and each lock is taken from the first
    // system file that gives it a usable value.
    std::array<bool, kAllKeys.size()> valueSeen{};
    std::array<bool, kAllKeys.size()> lockSeen{};
    for (const QString& folder : systemFolders) {
        const FileValues file = usableValues(fileIn(folder), true);
        for (const Key key : kAllKeys) {
            const size_t i = indexOf(key);
            if (file.values[i] && !valueSeen[i]) {
                valueSeen[i] = true;
                entry(key).value = *file.values[i];
                entry(key).origin = Origin::System;
            }
            if (file.locks[i] && !lockSeen[i]) {
                lockSeen[i] = true;
                entry(key).locked = *file.locks[i];
            }
        }
    }

    // The player's own file cannot lock anything; its [locked] keys are not read.
    const FileValues user = usableValues(userFile_, false);
    for (const Key key : kAllKeys) {
        const auto& value = user.values[indexOf(key)];
        if (!value || entry(key).locked)
            continue;
        entry(key).value = *value;
        entry(key).origin = Origin::User;
    }
}

QVariant SettingsFiles::value(Key key) const { return entry(key).value; }

game::Level SettingsFiles::level() const {
    return game::levelFromSettingText(value(Key::Level).toString()).value_or(game::kDefaultLevel);
}

SettingsFiles::Origin SettingsFiles::origin(Key key) const { return entry(key).origin; }

bool SettingsFiles::isLocked(Key key) const { return entry(key).locked; }

SettingsFiles::Write SettingsFiles::store(Key key, const QVariant& value) {
    if (isLocked(key))
        return Write::Locked;
    QVariant usable;
    if (key == Key::ResultsDatabase || key == Key::Language) {
        if (!value.canConvert<QString>())
            return Write::Invalid;
        QString reason;
        const auto parsed = parseValue(key, value.toString(), &reason);
        if (!parsed)
            return Write::Invalid;
        usable = *parsed;
    } else if (key == Key::Level) {
        // The word, or the number 1 or 2 that is the same word.
        const auto level = value.canConvert<QString>() ? game::levelFromSettingText(value.toString()) : std::nullopt;
        if (!level)
            return Write::Invalid;
        usable = game::levelSettingText(*level);
    } else {
        if (value.typeId() != QMetaType::Bool)
            return Write::Invalid;
        usable = value;
    }

    QString text;
    QFile current(userFile_);
    if (current.exists()) {
        if (!current.open(QIODevice::ReadOnly))
            return Write::Failed;
        text = QString::fromUtf8(current.readAll());
        current.close();
    }
    if (!QDir().mkpath(QFileInfo(userFile_).absolutePath()))
        return Write::Failed;
    QSaveFile file(userFile_);
    if (!file.open(QIODevice::WriteOnly))
        return Write::Failed;
    file.write(withValue(text, info(key), written(usable)).toUtf8());
    if (!file.commit())
        return Write::Failed;
    entry(key).value = usable;
    entry(key).origin = Origin::User;
    return Write::Stored;
}

} // namespace settings
