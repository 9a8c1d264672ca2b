// The contact data of the info screen: only safe values reach the links.
#include "app/ContactInfo.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(ContactInfo, EmailAddressesOnlyOfThePlainForm) {
    struct Case {
        const char* value;
        bool safe;
    };
    const Case cases[] = {
        {"info@example.org", true},
        {"jan.peeters+telkiran@mail.kolmar.be", true},
        {"a_b-c@x-y.nl", true},
        {"", false},
        {"info", false},
        {"info@localhost", false},
        {"@example.org", false},
        {"info@@example.org", false},
        {".info@example.org", false},
        {"in..fo@example.org", false},
        {"info@example.org?bcc=someone@else.org", false},
        {"info@example.org&body=hallo", false},
        {"info@example.org%0D%0ABcc:x@y.org", false},
        {"info@example.org\r\nBcc: x@y.org", false},
        {"info@example.org, other@example.org", false},
        {"info @example.org", false},
        {"\"info\"@example.org", false},
        {"info@-example.org", false},
        {"info@example..org", false},
        {"javascript:alert(1)", false},
        {"inf\xc3\xb6@example.org", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ContactInfo::isSafeEmail(QString::fromUtf8(c.value)), c.safe) << c.value;
}

TEST(ContactInfo, WebsitesOnlyHttpOrHttpsToAPlainHost) {
    struct Case {
        const char* value;
        bool safe;
    };
    const Case cases[] = {
        {"https://www.example.org/", true},
        {"http://www.kolmar.be", true},
        {"HTTPS://www.kolmar.be/software/telkiran/", true},
        {"http://www.kolmar.be:8080/", true},
        {"", false},
        {"www.kolmar.be", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://www.kolmar.be/", false},
        {"mailto:info@example.org", false},
        {"https://user:secret@www.kolmar.be/", false},
        {"https://www.kolmar.be@evil.example/", false},
        {"https://www.kolmar.be/?go=file:///x", false},
        {"https://www.kolmar.be/#x", false},
        {"https://www.kolmar.be/ page", false},
        {"https:///path", false},
        {"https://-bad.be/", false},
        {"https://www.kolmar.be/%2e%2e/", false},
        {"https://www.kolmar.be/\r\nx", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ContactInfo::isSafeWebsite(QString::fromUtf8(c.value)), c.safe) << c.value;
}

TEST(ContactInfo, DefaultsAndLinksAreFormedExactly) {
    const app::ContactInfo contact;
    EXPECT_EQ(contact.email(), QStringLiteral("info@example.org"));
    EXPECT_EQ(contact.website(), QStringLiteral("https://www.example.org/"));
    EXPECT_EQ(contact.websiteShown(), QStringLiteral("https://www.example.org"));
    EXPECT_EQ(contact.mailLink().toString(QUrl::FullyEncoded),
              QStringLiteral("mailto:info@example.org?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20"
                             "KOLMAR."));
    EXPECT_EQ(contact.mailLink().toEncoded(),
              QByteArray("mailto:info@example.org?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20"
                         "KOLMAR."));
    EXPECT_EQ(contact.websiteLink().toString(QUrl::FullyEncoded), QStringLiteral("https://www.example.org/"));
}

TEST(ContactInfo, UnsafeValuesFallBackOneByOneAndTheWebsiteGetsItsClosingSlash) {
    const auto kept = app::ContactInfo::fromValues(QStringLiteral("kolmar@telenet.be"), QStringLiteral("http://www.kolmar.be"));
    EXPECT_EQ(kept.email(), QStringLiteral("kolmar@telenet.be"));
    EXPECT_EQ(kept.website(), QStringLiteral("http://www.kolmar.be/"));
    EXPECT_EQ(kept.websiteShown(), QStringLiteral("http://www.kolmar.be"));

    const auto fallen = app::ContactInfo::fromValues(QStringLiteral("x@y.org?cc=z@w.org"), QStringLiteral("file:///tmp"));
    EXPECT_EQ(fallen.email(), QStringLiteral("info@example.org"));
    EXPECT_EQ(fallen.website(), QStringLiteral("https://www.example.org/"));
}

TEST(ContactInfo, ReadsTheContactSectionOfTheIniFile) {
    testsupport::TempProgramFolder folder(false);
    QDir().mkpath(folder.file(QStringLiteral("Data")));
    const QString path = folder.file(QStringLiteral("Data/telkiran.ini"));
    auto write = [&](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };

    EXPECT_EQ(app::ContactInfo::load().email(), QStringLiteral("info@example.org")) << "missing file";

    write("; contact\r\n[other]\r\nemail=wrong@other.org\r\n[contact]\r\nemail = kolmar@telenet.be \r\n"
          "website=https://www.kolmar.be\r\n");
    app::ContactInfo contact = app::ContactInfo::load();
    EXPECT_EQ(contact.email(), QStringLiteral("kolmar@telenet.be"));
    EXPECT_EQ(contact.website(), QStringLiteral("https://www.kolmar.be/"));

    write("[contact]\nemail=a@b.org,c@d.org\nwebsite=javascript:alert(1)\n");
    contact = app::ContactInfo::load();
    EXPECT_EQ(contact.email(), QStringLiteral("info@example.org"));
    EXPECT_EQ(contact.website(), QStringLiteral("https://www.example.org/"));
}

} // namespace
