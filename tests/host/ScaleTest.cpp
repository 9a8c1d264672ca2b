// A screen laid out at a scale: the scale that fits a window, and controls
// that keep their proportions without overlapping or leaving gaps.
#include "host/Controls.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "support/Wait.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The main screen's play area: start picture, cards, icon bar and product
// picture, with their margins.
const QRect kContent = host::rectTw(0, 0, 12255, 8625);

TEST(FitScale, LargestScaleThatFitsCentredHorizontallyAtTheTop) {
    for (const QSize window : {QSize(1024, 600), QSize(1920, 1080), QSize(3840, 2160), QSize(800, 1280),
                               QSize(817, 575)}) {
        const host::Fit fit = host::fitScale(kContent, window);
        const double w = kContent.width() * fit.scale, h = kContent.height() * fit.scale;
        // fits, and fills one direction
        EXPECT_LE(w, window.width() + 1e-6) << window.width();
        EXPECT_LE(h, window.height() + 1e-6) << window.width();
        EXPECT_TRUE(std::abs(w - window.width()) < 1e-6 || std::abs(h - window.height()) < 1e-6) << window.width();
        // the same margin left and right, none above
        const double left = fit.offset.x(), right = window.width() - (fit.offset.x() + w);
        EXPECT_NEAR(left, right, 1.0) << window.width();
        EXPECT_EQ(fit.offset.y(), 0);
    }
    EXPECT_LT(host::fitScale(kContent, QSize(1024, 540)).scale, 1.0);
    EXPECT_NEAR(host::fitScale(kContent, QSize(3840, 2160)).scale,
                2 * host::fitScale(kContent, QSize(1920, 1080)).scale, 1e-9);

    // Content that does not start at the origin is moved to the window's edge.
    const host::Fit fit = host::fitScale(QRect(100, 50, 400, 300), QSize(800, 600));
    EXPECT_DOUBLE_EQ(fit.scale, 2.0);
    EXPECT_EQ(QPoint(100, 50) * fit.scale + fit.offset, QPoint(0, 0));
}

// A small screen: a grid of cards with gaps, three labels that touch, a frame
// with a choice and a button inside, and a label that sizes itself.
struct Screen {
    QWidget root;
    std::vector<QWidget*> topLevel;
    QGroupBox* frame;
    QRadioButton* option;
    QPushButton* inner;
    QLabel* autoLabel;

    Screen() {
        root.resize(host::sizeTw(19080, 13740));
        for (int row = 0; row < 2; ++row)
            for (int col = 0; col < 5; ++col)
                topLevel.push_back(host::makeImage(&root, QStringLiteral("card"),
                                                   host::rectTw(240 + col * 1320, 840 + row * 1680, 1095, 1455)));
        const QFont f = host::font(QStringLiteral("Arial"), 15.75, true);
        int left = 240;
        for (int width : {555, 1110, 615}) {
            topLevel.push_back(host::makeLabel(&root, QStringLiteral("touch"), host::rectTw(left, 4320, width, 375),
                                               QStringLiteral("0"), f, Qt::black));
            left += width;
        }
        frame = host::makeFrame(&root, QStringLiteral("fra"), host::rectTw(3000, 5160, 3015, 2055),
                                QStringLiteral("welk getal ? "), host::font(QStringLiteral("Arial"), 14.25),
                                QColor(0xFFFFC0), QColor(0x0000C0));
        topLevel.push_back(frame);
        option = host::makeOption(frame, QStringLiteral("opt"), host::rectTw(120, 480, 2655, 390),
                                  QStringLiteral("tussen 1 en 10"), f, Qt::red, QColor(0xFFFFC0));
        inner = host::makeButton(frame, QStringLiteral("cmd"), host::rectTw(960, 1440, 1095, 495),
                                 QStringLiteral("Sluiten"), host::font(QStringLiteral("Arial"), 15.75), Qt::green);
        autoLabel = host::makeLabel(&root, QStringLiteral("auto"), host::rectTw(240, 240, 5505, 360),
                                    QStringLiteral("Klik op de kaarten en maak het getal"), f, Qt::blue);
        host::autoSize(autoLabel);
        // A control made without a helper.
        auto* strip = new QWidget(&root);
        strip->setGeometry(host::rectTw(240, 7440, 4455, 855));
        host::setDesignPlace(strip, strip->geometry());
        topLevel.push_back(strip);
    }
};

TEST(ApplyScale, ScaleOneWithoutOffsetIsTheDesign) {
    Screen s;
    std::vector<QRect> before;
    for (QWidget* w : s.topLevel)
        before.push_back(w->geometry());
    const QString sheet = s.inner->styleSheet();
    const QSize autoSize = s.autoLabel->size();
    host::applyScale(&s.root, 1.0);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(s.topLevel[i]->geometry(), before[i]) << i;
    EXPECT_EQ(s.inner->styleSheet(), sheet);
    EXPECT_EQ(s.autoLabel->size(), autoSize);
    EXPECT_EQ(s.option->font().pixelSize(), 21);
}

TEST(ApplyScale, KeepsProportionsWithoutOverlapsOrGaps) {
    for (double scale : {0.62, 1.37, 1.93, 2.5, 3.86}) {
        Screen s;
        const QPoint offset(83, 0);
        std::vector<QRect> design;
        for (QWidget* w : s.topLevel)
            design.push_back(host::designPlace(w));
        host::applyScale(&s.root, scale, offset);

        for (size_t i = 0; i < design.size(); ++i) {
            const QRect got = s.topLevel[i]->geometry();
            // in place and in size, within a pixel of the exact figure
            EXPECT_NEAR(got.x(), design[i].x() * scale + offset.x(), 1.0) << scale << " #" << i;
            EXPECT_NEAR(got.y(), design[i].y() * scale + offset.y(), 1.0) << scale << " #" << i;
            EXPECT_NEAR(got.width(), design[i].width() * scale, 1.0) << scale << " #" << i;
            EXPECT_NEAR(got.height(), design[i].height() * scale, 1.0) << scale << " #" << i;
            for (size_t j = 0; j < design.size(); ++j) {
                if (i == j)
                    continue;
                const QRect other = s.topLevel[j]->geometry();
                // apart at the design, apart now; touching at the design, touching now
                if (!design[i].intersects(design[j])) {
                    EXPECT_FALSE(got.intersects(other)) << scale << " #" << i << " #" << j;
                }
                if (design[i].x() + design[i].width() == design[j].x() && design[i].y() == design[j].y()) {
                    EXPECT_EQ(got.x() + got.width(), other.x()) << scale << " #" << i << " #" << j;
                }
            }
        }
        // The gaps between cards stay equal to one another.
        for (int col = 1; col < 4; ++col) {
            const int gapA = s.topLevel[col]->x() - (s.topLevel[col - 1]->x() + s.topLevel[col - 1]->width());
            const int gapB = s.topLevel[col + 1]->x() - (s.topLevel[col]->x() + s.topLevel[col]->width());
            EXPECT_LE(std::abs(gapA - gapB), 1) << scale;
        }
        // Children of a frame lie within it, placed from its corner, not moved by the offset.
        EXPECT_NEAR(s.option->x(), 8 * scale, 1.0) << scale;
        EXPECT_TRUE(QRect(QPoint(), s.frame->size()).contains(s.inner->geometry())) << scale;
        // Fonts follow, and a label that sizes itself fits its text at the new font.
        EXPECT_EQ(s.option->font().pixelSize(), std::lround(21 * scale)) << scale;
        EXPECT_EQ(s.inner->font().pixelSize(), std::lround(21 * scale)) << scale;
        EXPECT_EQ(s.autoLabel->size(), s.autoLabel->sizeHint()) << scale;
        EXPECT_NEAR(s.autoLabel->x(), 16 * scale + offset.x(), 1.0) << scale;
        // Lengths in style sheets follow too.
        EXPECT_TRUE(s.inner->styleSheet().contains(QStringLiteral("border:%1px").arg(std::lround(2 * scale))))
            << qPrintable(s.inner->styleSheet());
    }
}

TEST(ScaledLayout, FollowsTheWindowAndAFixedScale) {
    Screen s;
    host::ScaledLayout layout(&s.root, kContent);
    s.root.show();
    s.root.resize(1920, 1080);
    const host::Fit fit = host::fitScale(kContent, QSize(1920, 1080));
    EXPECT_DOUBLE_EQ(layout.scale(), fit.scale);
    EXPECT_EQ(s.topLevel[0]->geometry(), host::scaledRect(host::designPlace(s.topLevel[0]), fit.scale).translated(fit.offset));

    s.root.resize(1024, 540);
    EXPECT_LT(layout.scale(), 1.0);
    for (QWidget* w : s.topLevel)
        EXPECT_TRUE(QRect(QPoint(), s.root.size()).contains(w->geometry())) << w->metaObject()->className();

    layout.setFixedScale(1.5);
    EXPECT_DOUBLE_EQ(layout.scale(), 1.5);
    EXPECT_EQ(layout.windowSizeAt(1.5), QSize(std::lround(std::ceil(kContent.width() * 1.5)),
                                              std::lround(std::ceil(kContent.height() * 1.5))));
    EXPECT_EQ(s.option->font().pixelSize(), std::lround(21 * 1.5));
}

struct RiseCase {
    const char* text;
    double points;
    bool rises;
};

class TextRise : public ::testing::TestWithParam<RiseCase> {};

// Only marks above the line make room over a text: the Dutch, German and
// Ukrainian captions stay where they are.
TEST_P(TextRise, OnlyMarksAboveTheLineMakeRoom) {
    const RiseCase& c = GetParam();
    const int rise = host::textRise(QString::fromUtf8(c.text), host::font(QStringLiteral("Arial"), c.points));
    if (c.rises)
        EXPECT_GE(rise, 2) << c.text;
    else
        EXPECT_EQ(rise, 0) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Captions, TextRise,
                         ::testing::Values(RiseCase{"tegen de tijd ", 14.25, false},
                                           RiseCase{"welk getal ? ", 14.25, false},
                                           RiseCase{"Wil je de top 10 zien ?", 9, false},
                                           RiseCase{"welche Zahlen ? ", 14.25, false},
                                           RiseCase{"Обери музику :", 12, false},
                                           RiseCase{"أي أعداد ؟ ", 14.25, true},
                                           RiseCase{"للمعلّم أو المعلّمة ", 14.25, true},
                                           // A madda no higher than the line, but the line,
                                           // centred in the caption's place, starts above it.
                                           RiseCase{"آخر مرة", 14.25, true},
                                           RiseCase{"Laatste keer", 14.25, false},
                                           RiseCase{"زمن المسألة", 9.75, true},
                                           RiseCase{"tijd per som", 9.75, false},
                                           RiseCase{"Éénmaal", 9.75, false}));

} // namespace

// The windows of a fixed size take the main screen's scale once it is
// maximised on their screen; before and after it, the scale it would have there.
TEST(ScreenScale, FollowsTheMaximisedMainScreenAndNothingElse) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const double fitted = host::fitScale(host::mainScreenContent(), screen->availableGeometry().size()).scale;
    host::ScreenScale scales;
    EXPECT_DOUBLE_EQ(scales.on(screen), fitted);
    {
        QWidget main;
        auto* layout = new host::ScaledLayout(&main, host::mainScreenContent());
        scales.setMainLayout(layout);
        EXPECT_DOUBLE_EQ(scales.on(screen), fitted) << "not shown yet";
        main.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        ASSERT_TRUE(testsupport::becomesTrue([&] { return main.isMaximized(); }));
        layout->setFixedScale(0.5);  // told apart from the fitted scale
        EXPECT_DOUBLE_EQ(scales.on(screen), 0.5);

        QWidget window;
        auto* fixed = new host::ScaledLayout(&window, QRect(0, 0, 100, 50));
        fixed->followScreenScale(&scales);
        EXPECT_EQ(window.size(), QSize(50, 25));
        // Another program's scales are not these.
        host::ScreenScale other;
        EXPECT_DOUBLE_EQ(other.on(screen), fitted);
    }
    EXPECT_DOUBLE_EQ(scales.on(screen), fitted) << "the main screen is gone";
}
