// The contact data shown on the info screen: the e-mail address and the
// website of the maker, read from Data/telkiran.ini beside the program.
#pragma once

#include <QString>
#include <QUrl>

namespace app {

inline constexpr const char* kDefaultEmail = "info@example.org";
inline constexpr const char* kDefaultWebsite = "https://www.example.org/";
// The subject of the mail link, in the game's language.
QString mailSubject();

class ContactInfo {
public:
    // The compiled-in defaults.
    ContactInfo();

    // [contact] email= and website= from the program folder's Data/telkiran.ini.
    static ContactInfo load();
    // The same from any file; a missing file or key keeps the default.
    static ContactInfo fromFile(const QString& path);
    // Each value is used only when safe; otherwise the default stays.
    static ContactInfo fromValues(const QString& email, const QString& website);

    // A plain address of the usual characters: nothing that could add mail
    // headers or change what the mail link does.
    static bool isSafeEmail(const QString& value);
    // Only http and https, a plain host name, no user name or password, and
    // a path of plain characters.
    static bool isSafeWebsite(const QString& value);

    const QString& email() const { return email_; }
    // Always ends in a slash.
    const QString& website() const { return website_; }
    // The website as shown: without its closing slash.
    QString websiteShown() const;

    // "mailto:" + address + "?subject=" + the subject, percent-encoded.
    QUrl mailLink() const;
    QUrl websiteLink() const;

private:
    QString email_;
    QString website_;
};

} // namespace app
