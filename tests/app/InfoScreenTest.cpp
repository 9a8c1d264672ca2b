// The info screen: the round trip from the main screen and the two links.
#include "app/Links.h"
#include "app/InfoScreen.h"
#include "game/Game.h"
#include "game/GameScreen.h"
#include "host/Controls.h"
#include "host/Random.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void click(QWidget* target) {
    const QPointF at(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

class InfoScreen : public ::testing::Test {
protected:
    void SetUp() override {
        app::setLinkOpener([this](const QUrl& link) { links << link.toString(QUrl::FullyEncoded); });
    }
    void TearDown() override {
        app::setLinkOpener({});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QStringList links;
};

TEST_F(InfoScreen, ReplacesTheMainScreenAndBringsItBackWithItsGame) {
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
    game::Game game(host::Random::instance());
    game::GameScreen main(game);
    main.showMaximized();
    QTest::mouseClick(main.findChild<QWidget*>(QStringLiteral("cmdStarten")), Qt::LeftButton);
    const QString target = main.findChild<QLabel*>(QStringLiteral("lblOpdracht"))->text();

    QPointer<app::InfoScreen> info = app::openInfoScreen(&main);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->isMaximized());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(info->windowTitle(), QStringLiteral("   KOLMAR - Uw partner in educatieve software"));
    EXPECT_FALSE(info->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(info->close()) << "no close box: only the button leaves";

    auto* button = info->findChild<QPushButton*>(QStringLiteral("cmdSluit"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
    button->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_FALSE(info) << "the info screen is dropped when closed";
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isMaximized());
    EXPECT_EQ(main.findChild<QLabel*>(QStringLiteral("lblOpdracht"))->text(), target);
    EXPECT_EQ(game.exerciseCount(), 1) << "the game goes on where it was";

    // A new screen at each opening.
    QPointer<app::InfoScreen> again = app::openInfoScreen(&main);
    EXPECT_TRUE(again);
    again->acceptAgreement();
}

TEST_F(InfoScreen, EachClickOnALinkHandsItOverAgain) {
    app::InfoScreen info(nullptr, app::ContactInfo());
    auto* mail = info.findChild<QLabel*>(QStringLiteral("lblMail"));
    auto* url = info.findChild<QLabel*>(QStringLiteral("lblURL"));
    ASSERT_TRUE(mail && url);
    EXPECT_EQ(mail->text(), QStringLiteral("info@example.org"));
    EXPECT_EQ(url->text(), QStringLiteral("https://www.example.org"));
    info.show();
    click(mail);
    click(mail);
    click(url);
    click(info.findChild<QLabel*>(QStringLiteral("lblEmail")));
    const QString mailLink = QStringLiteral(
        "mailto:info@example.org?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20KOLMAR.");
    EXPECT_EQ(links, (QStringList{mailLink, mailLink, QStringLiteral("https://www.example.org/")}));
}

TEST_F(InfoScreen, LinksUseTheSettings) {
    app::InfoScreen info(nullptr,
                         app::ContactInfo::fromValues(QStringLiteral("kolmar@telenet.be"), QStringLiteral("http://www.kolmar.be")));
    info.openMailLink();
    info.openWebsite();
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("lblURL"))->text(), QStringLiteral("http://www.kolmar.be"));
    EXPECT_EQ(links, (QStringList{QStringLiteral("mailto:kolmar@telenet.be?subject=Een%20bedenking%2C%20een%20"
                                                 "vraagje%2C%20...%20voor%20KOLMAR."),
                                  QStringLiteral("http://www.kolmar.be/")}));
}

TEST_F(InfoScreen, LongAddressesAreShownWhole) {
    app::InfoScreen info(nullptr, app::ContactInfo::fromValues(QStringLiteral("jan.peeters.telkiran@mail.kolmar-software.be"),
                                                            QStringLiteral("https://www.kolmar-software.be/telkiran/")));
    for (const char* name : {"lblMail", "lblURL"}) {
        auto* label = info.findChild<QLabel*>(QString::fromLatin1(name));
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text())) << name;
    }
    EXPECT_EQ(info.findChild<QLabel*>(QStringLiteral("lblURL"))->text(),
              QStringLiteral("https://www.kolmar-software.be/telkiran"));
}

TEST_F(InfoScreen, HandPointerOnlyOverTheTwoLinks) {
    app::InfoScreen info(nullptr, app::ContactInfo());
    // The built-in hand; without it (tested with the resources) the system's pointing hand.
    for (const char* name : {"lblMail", "lblURL"}) {
        const Qt::CursorShape shape = info.findChild<QLabel*>(QString::fromLatin1(name))->cursor().shape();
        EXPECT_EQ(shape, Qt::BitmapCursor) << name;
    }
    for (const char* name : {"lblEmail", "lblWebsite", "lblGebruik"})
        EXPECT_EQ(info.findChild<QLabel*>(QString::fromLatin1(name))->cursor().shape(), Qt::ArrowCursor) << name;
    EXPECT_EQ(info.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(info.findChild<QPushButton*>(QStringLiteral("cmdSluit"))->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(InfoScreen, TheAgreementCanBeReadAndSelectedButNotChanged) {
    app::InfoScreen info(nullptr, app::ContactInfo());
    auto* text = info.findChild<QPlainTextEdit*>(QStringLiteral("Text2"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_FALSE(text->toPlainText().isEmpty());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    auto* title = info.findChild<QLabel*>(QStringLiteral("lblGebruik"));
    EXPECT_EQ(title->text(), QStringLiteral("GEBRUIKSOVEREENKOMST"));
    EXPECT_TRUE(title->font().underline());
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
}

} // namespace
