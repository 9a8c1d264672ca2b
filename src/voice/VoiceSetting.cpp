/*
 * Keeps one yes-or-no choice, whether to read aloud, in an INI file at the path given when the
 * object is made. Each call opens its own QSettings on that path, so nothing but the path is held
 * between calls. stored() tells an unset or unreadable value apart from a real choice, and isOn()
 * adds the default of on and the voice's availability on top of it.
 */
#include "voice/VoiceSetting.h"

#include <QSettings>
#include <QStandardPaths>

namespace voice {
namespace {
const QString kKey = QStringLiteral("voice/readAloud");
}

QString VoiceSetting::defaultPath() {
    // Looked up at each call, so the configuration folder follows the environment.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/telkiran/telkiran.conf");
}

VoiceSetting::VoiceSetting(QString path) : path_(std::move(path)) {}

std::optional<bool> VoiceSetting::stored() const {
    QSettings settings(path_, QSettings::IniFormat);
    const QVariant value = settings.value(kKey);
    if (!value.isValid())
        return std::nullopt;
    // Case and surrounding spaces are ignored, so " TRUE " reads as true and "0" as false.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt; // edited by hand into something else: as if never chosen
}

bool VoiceSetting::isOn(bool voiceAvailable) const { return voiceAvailable && stored().value_or(true); }

bool VoiceSetting::store(bool on) {
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kKey, on);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace voice
