// The words of the voice: Dutch numbers and the sentences read aloud.
#include "game/Play.h"
#include "voice/Spoken.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// One row of the number table; the words are stored as UTF-8 because of é and ë.
struct NumberCase {
    int n;
    const char* words; // UTF-8
};

class NumberWordsTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberWordsTest, ReadsAsDutch) {
    // fromUtf8 is needed so the é and ë in the literal compare correctly.
    EXPECT_EQ(voice::numberWords(GetParam().n), QString::fromUtf8(GetParam().words));
}

// Rows cover the irregular teens, units joined to the tens with "en" (or "ën" after twee and drie,
// as in 22 tweeëntwintig), één losing its accents inside compounds (21, 101), 100 as plain
// "honderd", and -1 and 1000, which fall back to digits outside 0 to 999.
INSTANTIATE_TEST_SUITE_P(Table, NumberWordsTest,
                         ::testing::Values(NumberCase{0, "nul"}, NumberCase{1, "één"}, NumberCase{2, "twee"},
                                           NumberCase{7, "zeven"}, NumberCase{10, "tien"},
                                           NumberCase{11, "elf"}, NumberCase{12, "twaalf"},
                                           NumberCase{13, "dertien"}, NumberCase{14, "veertien"},
                                           NumberCase{18, "achttien"}, NumberCase{19, "negentien"},
                                           NumberCase{20, "twintig"}, NumberCase{21, "eenentwintig"},
                                           NumberCase{22, "tweeëntwintig"}, NumberCase{23, "drieëntwintig"},
                                           NumberCase{24, "vierentwintig"}, NumberCase{29, "negenentwintig"},
                                           NumberCase{30, "dertig"}, NumberCase{33, "drieëndertig"},
                                           NumberCase{42, "tweeënveertig"}, NumberCase{80, "tachtig"},
                                           NumberCase{99, "negenennegentig"}, NumberCase{100, "honderd"},
                                           NumberCase{101, "honderdeen"},
                                           NumberCase{123, "honderddrieëntwintig"},
                                           NumberCase{200, "tweehonderd"},
                                           NumberCase{999, "negenhonderdnegenennegentig"},
                                           NumberCase{-1, "-1"}, NumberCase{1000, "1000"}));

// This checks the whole range below a hundred, not just the table rows.
TEST(NumberWords, EveryNumberBelowHundredHasWordsOfItsOwn) {
    QSet<QString> seen;
    for (int n = 0; n < 100; ++n) {
        const QString words = voice::numberWords(n);
        // Only lowercase a to z, é and ë are allowed, so no spaces, hyphens or digits may appear.
        EXPECT_FALSE(words.contains(QRegularExpression(QStringLiteral("[^a-zéë]")))) << n << words.toStdString();
        seen.insert(words);
    }
    // The set removes duplicates, so a size of 100 means no two numbers read the same.
    EXPECT_EQ(seen.size(), 100);
}

// The number words start the sentence, so their first letter is capitalised, accent included
// (Één), and a full stop follows.
TEST(SpokenSentences, TargetAndRunningTotal) {
    EXPECT_EQ(voice::dealtTargetSpoken(7), QStringLiteral("Maak zeven."));
    EXPECT_EQ(voice::dealtTargetSpoken(1), QString::fromUtf8("Maak één."));
    EXPECT_EQ(voice::dealtTargetSpoken(20), QStringLiteral("Maak twintig."));
    EXPECT_EQ(voice::runningTotalSpoken(4), QStringLiteral("Vier."));
    EXPECT_EQ(voice::runningTotalSpoken(1), QString::fromUtf8("Één."));
    EXPECT_EQ(voice::runningTotalSpoken(23), QString::fromUtf8("Drieëntwintig."));
}

// name gives each case its test name.
struct BoxCase {
    const char* name;
    QString title;
    QString text;
    QString spoken;
};

class MessageBoxSpokenTest : public ::testing::TestWithParam<BoxCase> {};

// In these cases a title that ends in "!" or "..." runs straight into the text, a title without a
// mark gets a full stop, and blanks around the title and text are trimmed. A single line break
// becomes a comma, a blank line ends a sentence, and a sentence that already ends (even with a
// bracket after the stop) gets only a space. For example "een\rtwee\n\n\n  drie  " reads as "een,
// twee. drie.", and an empty text leaves just the title.
TEST_P(MessageBoxSpokenTest, ReadsTitleThenTextWithPauses) {
    EXPECT_EQ(voice::messageBoxSpoken(GetParam().title, GetParam().text), GetParam().spoken);
}

// The last argument names each case from its name field, so a failing row shows up as, for
// example, NamePrompt.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxSpokenTest,
    ::testing::Values(
        BoxCase{"Solved", QStringLiteral("PRIMA !"), game::solvedText(QStringLiteral("7")),
                QStringLiteral("PRIMA ! Je hebt het getal 7 JUIST gevonden. Probeer het volgende getal eens te maken.")},
        BoxCase{"Failed", QStringLiteral("OEPS !"), game::failedText(QStringLiteral("7"), QStringLiteral("9")),
                QStringLiteral("OEPS ! Je hebt het getal 7 NIET JUIST gevonden. Je hebt nu 9 gemaakt, maar we "
                               "zochten 7. Probeer het volgende getal eens te maken.")},
        BoxCase{"TimeUp", QStringLiteral("SORRY !"), game::timeUpText(),
                QStringLiteral("SORRY ! Je tijd is verstreken.")},
        // A title without a mark still ends before the text begins.
        BoxCase{"Question", QStringLiteral("TELKIRAN"), QStringLiteral("Wil je de 10 hoogste scores zien ?"),
                QStringLiteral("TELKIRAN. Wil je de 10 hoogste scores zien ?")},
        // A sentence broken over two lines runs on with a short pause; a
        // bracket after the full stop still ends the sentence.
        BoxCase{"NamePrompt", QStringLiteral("JE NAAM IS ..."),
                QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                               "Gebruik in dit scherm even de knop 'HELP'\r\n"
                               "voor iets meer uitleg bij dit programma."),
                QStringLiteral("JE NAAM IS ... Vul even je naam in. (maximum 15 tekens a.u.b.) Gebruik in dit "
                               "scherm even de knop 'HELP', voor iets meer uitleg bij dit programma.")},
        BoxCase{"LooseLineEndsAndBlanks", QStringLiteral("  Titel  "), QStringLiteral("een\rtwee\n\n\n  drie  "),
                QStringLiteral("Titel. een, twee. drie.")},
        BoxCase{"EmptyText", QStringLiteral("PRIMA !"), QString(), QStringLiteral("PRIMA !")}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

} // namespace
