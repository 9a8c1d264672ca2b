// The languages: which one a run speaks, its translation taking over every
// text, the direction of its script, and the number words of every language.
#include "language/Languages.h"
#include "language/Translation.h"
#include "voice/Spoken.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// setting is the saved choice and may be empty; chosen is the code choose must return.
struct ChoiceCase {
    const char* name;
    QString setting;
    QStringList desktop; // as QLocale::system().uiLanguages() lists them
    QString chosen;
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, SettingElseDesktopElseDutch) {
    EXPECT_EQ(language::choose(GetParam().setting, GetParam().desktop), GetParam().chosen);
}

// Traced rules: a region or encoding is dropped ("uk_UA.UTF-8" gives uk), and desktop entries are
// tried in order. In "FirstSpokenOfSeveral", ja and es are passed over, as "NoneSpokenMeansDutch"
// shows es is not one of the game's languages, so pl is taken before en. A saved code is
// lower-cased ("AR" gives ar), and an unknown or empty one falls to the desktop. The last lambda
// names each case by its name field, which must stay a valid test-name identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"NothingAnywhere", {}, {}, "nl"},
        ChoiceCase{"PosixDesktop", {}, {"C"}, "nl"},
        ChoiceCase{"GermanDesktop", {}, {"de-DE", "de"}, "de"},
        ChoiceCase{"BelgianFrench", {}, {"fr-BE"}, "fr"},
        ChoiceCase{"UkrainianWithEncoding", {}, {"uk_UA.UTF-8"}, "uk"},
        ChoiceCase{"FirstSpokenOfSeveral", {}, {"ja-JP", "es", "pl-PL", "en"}, "pl"},
        ChoiceCase{"NoneSpokenMeansDutch", {}, {"ja-JP", "es-ES"}, "nl"},
        ChoiceCase{"SettingBeatsDesktop", "tr", {"de-DE"}, "tr"},
        ChoiceCase{"SettingInCapitals", "AR", {"de-DE"}, "ar"},
        ChoiceCase{"UnknownSettingFallsToDesktop", "xx", {"en-GB"}, "en"},
        ChoiceCase{"EmptySettingFallsToDesktop", "", {"ar-EG"}, "ar"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// find must return the very entry of all(), not an equal copy. Every entry needs a non-empty voice
// and a locale whose language matches its own field.
TEST(Languages, EachHasItsOwnNameAndVoice) {
    QSet<QString> names;
    for (const language::Language& l : language::all()) {
        const QString code = QString::fromLatin1(l.code);
        names.insert(language::ownName(code));
        EXPECT_EQ(language::find(code), &l);
        EXPECT_FALSE(QString::fromLatin1(l.voice).isEmpty());
        EXPECT_EQ(language::locale(code).language(), l.locale);
    }
    // Eight distinct own names are expected; a duplicate name shrinks the set and fails this.
    EXPECT_EQ(names.size(), 8);
    EXPECT_EQ(language::ownName(QStringLiteral("uk")), QString::fromUtf8("Українська"));
    EXPECT_EQ(language::ownName(QStringLiteral("ar")), QString::fromUtf8("العربية"));
}

// Switches back to Dutch whatever a test leaves.
class Translated : public ::testing::Test {
protected:
    // apply changes the translator, the default locale and the layout direction for the whole
    // application, so each test must leave Dutch behind.
    void TearDown() override { language::apply(QStringLiteral("nl")); }
};

TEST_F(Translated, EveryTextFollowsTheLanguageAndBack) {
    // translate is looked up at each call, so every call shows the translator installed at that
    // moment.
    const auto said = [] { return QCoreApplication::translate("voice::Spoken", "Maak %1."); };
    // apply returns the code it actually applied; an unknown code gives back nl.
    EXPECT_EQ(language::apply(QStringLiteral("de")), QStringLiteral("de"));
    EXPECT_EQ(said(), QStringLiteral("Mach %1."));
    EXPECT_EQ(language::current(), QStringLiteral("de"));
    // apply also sets the default QLocale, which is why a plain QLocale() follows the language.
    EXPECT_EQ(QLocale().language(), QLocale::German);
    language::apply(QStringLiteral("fr"));
    EXPECT_EQ(said(), QStringLiteral("Fais %1."));
    // Dutch is the source: its texts as they are written.
    language::apply(QStringLiteral("nl"));
    EXPECT_EQ(said(), QStringLiteral("Maak %1."));
    EXPECT_EQ(QLocale().language(), QLocale::Dutch);
}

TEST_F(Translated, AnUnknownCodeIsDutch) {
    language::apply(QStringLiteral("de"));
    // German is applied first, so the Dutch text afterwards shows the German translation was
    // removed, not merely never installed.
    EXPECT_EQ(language::apply(QStringLiteral("klingon")), QStringLiteral("nl"));
    EXPECT_EQ(QCoreApplication::translate("voice::Spoken", "Maak %1."), QStringLiteral("Maak %1."));
}

TEST_F(Translated, ArabicReadsRightToLeft) {
    language::apply(QStringLiteral("ar"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    language::apply(QStringLiteral("uk"));
    // The direction is reset on each apply, so leaving Arabic for Ukrainian turns it back to left
    // to right.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

TEST_F(Translated, QtsOwnTextsFollowWhereInstalled) {
    language::apply(QStringLiteral("de"));
    // QDialogButtonBox's "Cancel" from Qt's translation, when the system has it.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Without Qt's own translation files the lookup returns its English source unchanged, which is
    // the only signal used to skip.
    if (cancel == QLatin1String("Cancel"))
        GTEST_SKIP() << "Qt's own translations (qt6-translations-l10n) are not installed";
    EXPECT_EQ(cancel, QStringLiteral("Abbrechen"));
}

// The Dutch number words as the game said them before they came from ICU,
// written out by hand: the words a Dutch child has always heard.
QString handWrittenDutch(int n) {
    // units covers 0 to 19. tens is indexed by m / 10; its first two entries are never read,
    // because below100 returns early for m < 20.
    static const char* const units[] = {"nul", "een", "twee", "drie", "vier", "vijf", "zes", "zeven", "acht", "negen",
                                        "tien", "elf", "twaalf", "dertien", "veertien", "vijftien", "zestien",
                                        "zeventien", "achttien", "negentien"};
    static const char* const tens[] = {"", "", "twintig", "dertig", "veertig", "vijftig", "zestig", "zeventig",
                                       "tachtig", "negentig"};
    const auto below100 = [&](int m) {
        if (m < 20)
            return QString::fromLatin1(units[m]);
        const QString ten = QString::fromLatin1(tens[m / 10]);
        if (m % 10 == 0)
            return ten;
        const QString unit = QString::fromLatin1(units[m % 10]);
        // Unit, then "en" (or "ën" after a unit ending in e), then the tens word: 45 gives
        // "vijfenveertig", 23 gives "drieëntwintig".
        return unit + (unit.endsWith(QLatin1Char('e')) ? QStringLiteral("\u00EBn") : QStringLiteral("en")) + ten;
    };
    // Only 1 on its own gets the accented form; inside larger numbers the units entry is used, so
    // 101 gives "honderdeen".
    if (n == 1)
        return QStringLiteral("\u00E9\u00E9n");
    if (n < 100)
        return below100(n);
    // One hundred has no leading word: 100 gives "honderd", 110 gives "honderdtien", 200 gives
    // "tweehonderd".
    QString words = n / 100 == 1 ? QString() : below100(n / 100);
    words += QStringLiteral("honderd");
    if (n % 100)
        words += below100(n % 100);
    return words;
}

// ASSERT_EQ stops at the first differing number and prints it, rather than reporting up to a
// thousand failures.
TEST(NumberWords, DutchStaysAsItWasForEveryNumberTheGameSays) {
    // Targets, totals, the cards, and the numbers a screen reader reads.
    for (int n = 0; n <= 999; ++n)
        ASSERT_EQ(voice::numberWords(n, QStringLiteral("nl")), handWrittenDutch(n)) << n;
}

struct WordCase {
    const char* code;
    int n;
    const char* words; // UTF-8
};

class NumberWordsInLanguage : public ::testing::TestWithParam<WordCase> {};

TEST_P(NumberWordsInLanguage, SaysTheNumber) {
    EXPECT_EQ(voice::numberWords(GetParam().n, QString::fromLatin1(GetParam().code)), QString::fromUtf8(GetParam().words));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NumberWordsInLanguage,
    ::testing::Values(WordCase{"en", 7, "seven"}, WordCase{"en", 14, "fourteen"}, WordCase{"en", 20, "twenty"},
                      WordCase{"de", 1, "eins"}, WordCase{"de", 7, "sieben"}, WordCase{"de", 17, "siebzehn"},
                      WordCase{"fr", 7, "sept"}, WordCase{"fr", 17, "dix-sept"}, WordCase{"fr", 20, "vingt"},
                      WordCase{"tr", 7, "yedi"}, WordCase{"tr", 13, "on üç"}, WordCase{"pl", 7, "siedem"},
                      WordCase{"pl", 12, "dwanaście"}, WordCase{"uk", 7, "сім"}, WordCase{"uk", 11, "одинадцять"},
                      WordCase{"ar", 7, "سبعة"}, WordCase{"ar", 10, "عشرة"}));

// Twenty-one distinct strings for 0 to 20: two numbers sharing words, or any digit in the words,
// fails the language named in the message.
TEST(NumberWords, EveryLanguageHasWordsOfItsOwnFromZeroToTwenty) {
    for (const language::Language& l : language::all()) {
        const QString code = QString::fromLatin1(l.code);
        QSet<QString> seen;
        for (int n = 0; n <= 20; ++n) {
            const QString words = voice::numberWords(n, code);
            EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[0-9]")))) << l.code << " " << n;
            seen.insert(words);
        }
        EXPECT_EQ(seen.size(), 21) << l.code;
    }
}

// -1 and 1000 lie just outside 0 to 999 at either end, and both come back as plain digits in every
// language.
TEST(NumberWords, OutsideTheGamesNumbersDigitsInEveryLanguage) {
    for (const language::Language& l : language::all()) {
        EXPECT_EQ(voice::numberWords(-1, QString::fromLatin1(l.code)), QStringLiteral("-1"));
        EXPECT_EQ(voice::numberWords(1000, QString::fromLatin1(l.code)), QStringLiteral("1000"));
    }
}

// dealtTargetSpoken uses the translation applied at the moment of the call together with that
// language's number words, so each apply changes the whole sentence.
TEST_F(Translated, TheSpokenSentencesInTheLanguage) {
    language::apply(QStringLiteral("de"));
    EXPECT_EQ(voice::dealtTargetSpoken(7), QStringLiteral("Mach sieben."));
    EXPECT_EQ(voice::runningTotalSpoken(4), QStringLiteral("Vier."));
    language::apply(QStringLiteral("uk"));
    EXPECT_EQ(voice::dealtTargetSpoken(7), QString::fromUtf8("Склади сім."));
    language::apply(QStringLiteral("nl"));
    EXPECT_EQ(voice::dealtTargetSpoken(7), QStringLiteral("Maak zeven."));
}

} // namespace
