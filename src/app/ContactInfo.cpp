/*
 * Reads the maker's e-mail address and website from an ini-style file, checks each against a
 * strict pattern, and builds the links the info screen opens. load() finds the file in the program
 * folder; fromFile() keeps only the email and website keys of the [contact] section; fromValues()
 * takes a value only when it passes its check, so the compiled-in default stays otherwise. A kept
 * website gets a closing slash, which websiteShown() takes off again for display.
 */
#include "app/ContactInfo.h"

#include "host/Folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace app {

QString mailSubject() {
    return QCoreApplication::translate("app::ContactInfo", "Een bedenking, een vraagje, ... voor KOLMAR.");
}

namespace {

QString withClosingSlash(QString address) {
    if (!address.endsWith(QLatin1Char('/')))
        address += QLatin1Char('/');
    return address;
}

} // namespace

ContactInfo::ContactInfo()
    : email_(QString::fromLatin1(kDefaultEmail)), website_(QString::fromLatin1(kDefaultWebsite)) {}

ContactInfo ContactInfo::load() { return fromFile(host::programFolder() + QStringLiteral("/Data/telkiran.ini")); }

ContactInfo ContactInfo::fromFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ContactInfo();
    // A small reader of its own: QSettings would turn commas into lists and
    // unescape %-sequences, which is not what a hand-written file means.
    QString email;
    QString website;
    QString section;
    const QString text = QString::fromUtf8(file.readAll());
    // Splits on all three line endings, so a file saved on any platform reads the same.
    for (QString line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            // The section name is trimmed and lower-cased, so "[ Contact ]" also counts as the
            // contact section.
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // A line without '=' or outside [contact] is skipped; a key given twice keeps its last
        // value.
        if (eq < 0 || section != QLatin1String("contact"))
            continue;
        const QString key = line.left(eq).trimmed().toLower();
        // Only the first '=' splits the line, so the value itself may contain '='.
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("email"))
            email = value;
        else if (key == QLatin1String("website"))
            website = value;
    }
    // A missing key leaves an empty string, which fails both checks, so the default is kept.
    return fromValues(email, website);
}

ContactInfo ContactInfo::fromValues(const QString& email, const QString& website) {
    ContactInfo contact;
    if (isSafeEmail(email))
        contact.email_ = email;
    if (isSafeWebsite(website))
        contact.website_ = withClosingSlash(website);
    return contact;
}

bool ContactInfo::isSafeEmail(const QString& value) {
    // Local part: letters, digits and . _ + - (no leading, trailing or double
    // dot); domain: dotted labels of letters, digits and inner hyphens.
    static const QRegularExpression pattern(QStringLiteral(
        "^[A-Za-z0-9_+-]+(\\.[A-Za-z0-9_+-]+)*"
        "@[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*"
        "\\.[A-Za-z]{2,63}$"));
    return value.size() <= 254 && pattern.match(value).hasMatch();
}

bool ContactInfo::isSafeWebsite(const QString& value) {
    static const QRegularExpression pattern(QStringLiteral(
        "^[Hh][Tt][Tt][Pp][Ss]?://"
        "[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*"
        "(:[0-9]{1,5})?"
        "(/[A-Za-z0-9._~/-]*)?$"));
    // The pattern comes first; QUrl's strict parse then checks the same text a second time.
    if (value.size() > 2000 || !pattern.match(value).hasMatch())
        return false;
    const QUrl url(value, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty();
}

QString ContactInfo::websiteShown() const {
    QString shown = website_;
    // Drops the slash that withClosingSlash() or the default guarantees.
    shown.chop(1);
    return shown;
}

QUrl ContactInfo::mailLink() const {
    // Every character of the subject but the unreserved ones is encoded, so
    // blanks become %20 and commas %2C whatever mail program reads it.
    const QByteArray subject = QUrl::toPercentEncoding(mailSubject());
    // email_ has passed the pattern or is the default, both plain ASCII, so toLatin1() loses
    // nothing.
    const QByteArray link = "mailto:" + email_.toLatin1() + "?subject=" + subject;
    // fromEncoded() takes the bytes as already encoded, so %20 is not encoded a second time.
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QUrl ContactInfo::websiteLink() const { return QUrl(website_, QUrl::StrictMode); }

} // namespace app
