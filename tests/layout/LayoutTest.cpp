// Every screen at one scale on three screens, from a netbook to a 4K screen:
// the content fits in the window, every control stands at its design place
// times the scale, and what lies apart in the design lies apart on screen.
#include "app/FarewellScreen.h"
#include "app/InfoScreen.h"
#include "app/SplashScreen.h"
#include "game/Game.h"
#include "game/GameScreen.h"
#include "game/IconBar.h"
#include "help/HelpScreen.h"
#include "host/Controls.h"
#include "host/Dialogs.h"
#include "host/Random.h"
#include "settings/GameSettings.h"
#include "host/Scale.h"
#include "host/Twips.h"
#include "music/MediaPlayer.h"
#include "music/MusicChooser.h"
#include "music/MusicPlayer.h"
#include "scores/TopTenScreen.h"
#include "resultsview/ResultsWindow.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// The window sizes, smallest to largest, that expectFillsEveryWindow resizes each filling screen
// to; every one must give places within a pixel of design times scale.
const QList<QSize> kWindows{{1024, 600}, {1920, 1080}, {3840, 2160}};

// A media player that makes no sound: it keeps only whether play or stop came last, so the music
// player reads back a state that matches its own calls; file name and play count are ignored.
class SilentPlayer : public music::MediaPlayer {
public:
    void setFileName(const QString&) override {}
    void setPlayCount(int) override {}
    int playState() override { return state_; }
    void play() override { state_ = kPlaying; }
    void stop() override { state_ = kStopped; }

private:
    int state_ = kStopped;
};

QString describe(const QWidget* w) {
    // The label in failure messages: the object name, or the class name when the widget has none.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Every control under root that has a design place.
QList<QWidget*> placed(QWidget* root) {
    QList<QWidget*> out;
    // findChildren searches the whole tree by default, so controls inside frames are included; the
    // order it returns is what expectScreenScaleOnEveryScreen uses to pair the controls of two
    // windows built alike.
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!host::designPlace(w).isNull())
            out.append(w);
    return out;
}

// The geometry of every control as laid out now.
std::map<QWidget*, QRect> geometries(QWidget* root) {
    std::map<QWidget*, QRect> out;
    for (QWidget* w : placed(root))
        out[w] = w->geometry();
    return out;
}

// The checks of one layout: places in proportion, the content inside the
// window, and no overlap that the layout at scale 1 does not have.
void expectInProportion(QWidget* root, const QRect& designContent, double scale, QPoint offset,
                        const std::map<QWidget*, QRect>& atOne) {
    const QString where = QStringLiteral("%1 at %2x%3, scale %4")
                              .arg(describe(root))
                              .arg(root->width())
                              .arg(root->height())
                              .arg(scale);
    // The root's own rectangle from its origin; direct children designed inside the content must
    // end up in it.
    const QRect window(QPoint(), root->size());
    for (QWidget* w : placed(root)) {
        const QRect design = host::designPlace(w);
        // Only direct children of root carry the fit offset; a control inside a frame is placed
        // relative to its frame, which already carries it.
        const QPoint shift = w->parentWidget() == root ? offset : QPoint();
        const QRect got = w->geometry();
        // within a pixel of the exact figure
        EXPECT_NEAR(got.x(), design.x() * scale + shift.x(), 1.0) << qPrintable(where) << " " << qPrintable(describe(w));
        EXPECT_NEAR(got.y(), design.y() * scale + shift.y(), 1.0) << qPrintable(where) << " " << qPrintable(describe(w));
        // A control that sizes itself has only its position checked, never its width or height.
        if (!host::designAutoSize(w)) {
            EXPECT_NEAR(got.width(), design.width() * scale, 1.0) << qPrintable(where) << " " << qPrintable(describe(w));
            EXPECT_NEAR(got.height(), design.height() * scale, 1.0) << qPrintable(where) << " " << qPrintable(describe(w));
        }
        // A control whose design place lies outside the design content may stay outside the
        // window; only those designed inside it must fit.
        if (w->parentWidget() == root && designContent.contains(design))
            EXPECT_TRUE(window.contains(got)) << qPrintable(where) << " " << qPrintable(describe(w)) << " cut off";
        // Leaving its frame counts as a failure only for a control that lay inside its frame at
        // scale 1.
        if (w->parentWidget() != root && !w->parentWidget()->rect().contains(got) &&
            w->parentWidget()->rect().contains(atOne.at(w)))
            ADD_FAILURE() << qPrintable(where) << " " << qPrintable(describe(w)) << " outside its frame";
    }
    const QList<QWidget*> all = placed(root);
    for (QWidget* a : all)
        for (QWidget* b : all) {
            // Each unordered pair is seen once through the pointer comparison, and only siblings
            // are compared because their geometries share a coordinate system.
            if (a >= b || a->parentWidget() != b->parentWidget())
                continue;
            // Only overlaps new to this scale fail; pairs that already overlap at scale 1 are
            // allowed.
            if (!atOne.at(a).intersects(atOne.at(b)) && a->geometry().intersects(b->geometry()))
                ADD_FAILURE() << qPrintable(where) << ": " << qPrintable(describe(a)) << " overlaps "
                              << qPrintable(describe(b));
        }
}

// A screen that fills its window: at scale 1 at its normal size, then
// fitted into each window size.
void expectFillsEveryWindow(QWidget* root, const QRect& designContent) {
    root->show();
    // The design size in whole pixels, the size at which the screen's layout should give scale 1.
    root->resize(qRound(designContent.width() * 1.0), qRound(designContent.height() * 1.0));
    // The baseline for the overlap and frame checks of every later window size.
    const std::map<QWidget*, QRect> atOne = geometries(root);
    for (const auto& [w, g] : atOne) {
        if (w->parentWidget() != root)
            continue;
        // Design places are in design coordinates; shifting by the content's top-left makes them
        // relative to the screen, which matters where the content does not start at the origin, as
        // on the farewell screen.
        const QRect design = host::designPlace(w).translated(-designContent.topLeft());
        if (host::designAutoSize(w))
            EXPECT_EQ(g.topLeft(), design.topLeft()) << qPrintable(describe(w)) << " not at its design place at scale 1";
        else
            EXPECT_EQ(g, design) << qPrintable(describe(w)) << " not at its design place at scale 1";
    }
    for (const QSize window : kWindows) {
        root->resize(window);
        // fitScale gives the expected scale and offset; the layout must reproduce exactly these.
        const host::Fit fit = host::fitScale(designContent, window);
        expectInProportion(root, designContent, fit.scale, fit.offset, atOne);
        // It fills the window in one direction.
        EXPECT_TRUE(qAbs(designContent.width() * fit.scale - window.width()) < 1.0 ||
                    qAbs(designContent.height() * fit.scale - window.height()) < 1.0);
    }
}

class Layout : public ::testing::Test {
protected:
    // Each test fails at once unless the test platform offers exactly three screens.
    void SetUp() override { ASSERT_EQ(QGuiApplication::screens().size(), 3); }
    // A temporary program folder and scripted dialogs per test; the dialogs are what the game
    // screen is given.
    testsupport::TempProgramFolder folder;
    testsupport::ScriptedDialogs dialogs;
};

TEST_F(Layout, MainScreenInPlayWithSettingsAndChooser) {
    host::Random random;
    settings::GameSettings settings;
    game::Game game(random);
    music::MusicPlayer player(std::make_unique<SilentPlayer>());
    game::GameScreen screen(game, settings, dialogs);
    // Created before the layout checks so the chooser's controls are among the ones checked.
    new music::MusicChooser(&screen, screen.scaledLayout(), screen.iconBar().musicChooserIcon(), player);
    EXPECT_EQ(screen.size(), host::mainScreenContent().size());
    // Before any resize the screen stands at its design size and scale 1.
    EXPECT_DOUBLE_EQ(screen.scaledLayout()->scale(), 1.0);
    expectFillsEveryWindow(&screen, host::mainScreenContent());
    // The cards stay in their two rows with equal gaps, on the biggest screen too.
    const QWidget* first = screen.findChild<QWidget*>(QStringLiteral("imgKaart(0)"));
    const QWidget* second = screen.findChild<QWidget*>(QStringLiteral("imgKaart(3)"));
    // Read after the loop, whose last resize was to 3840 x 2160, so this is the scale of the
    // largest window.
    const double scale = screen.scaledLayout()->scale();
    // Two cards lie 1320 design units apart horizontally; the gap must grow exactly with the
    // scale.
    EXPECT_NEAR(second->x() - first->x(), host::px(1320) * scale, 1.0);
    // The share of the window the play area covers at 1920 x 1080.
    screen.resize(1920, 1080);
    // The scaled content's area over the window's area; it must cover more than three quarters of
    // a 1920 x 1080 window.
    const double share = host::mainScreenContent().width() * screen.scaledLayout()->scale() *
                         host::mainScreenContent().height() * screen.scaledLayout()->scale() / (1920.0 * 1080.0);
    EXPECT_GT(share, 0.75);
}

TEST_F(Layout, InfoScreen) {
    app::InfoScreen info(nullptr, app::ContactInfo());
    expectFillsEveryWindow(&info, host::rectTw(0, 0, 12255, 8415));
}

TEST_F(Layout, FarewellScreen) {
    app::FarewellScreen farewell(QStringLiteral("Roos"));
    // Stopped so the timer cannot fire while the layout is checked.
    farewell.timer()->stop();
    // Its content rectangle does not start at the left edge, so the translation in
    // expectFillsEveryWindow is exercised.
    expectFillsEveryWindow(&farewell, host::rectTw(2520, 0, 6735, 8055));
}

// A school year of a class: the widest figures the grown-ups' view shows.
class YearSource : public resultsview::ResultsSource {
public:
    // Fixed statistics with seven-digit totals, 190 days and 19 targets, whatever child is asked
    // for.
    results::Statistics statistics(const std::optional<QString>&) override {
        results::Statistics st;
        st.daysPlayed = 190;
        st.total = {1'000'000, 666'666, 10'000, 75'500};
        st.perLevel = {st.total, st.total};
        st.perClock = {st.total, st.total};
        for (int d = 0; d < 190; ++d)
            st.days.push_back({QDate(2025, 9, 1).addDays(d), 5263, 3500});
        for (int t = 2; t <= 20; ++t)
            st.targets.push_back({t, 52'000, 35'000, 3050 + t * 100});
        return st;
    }
    QStringList children() override { return {QStringLiteral("Sanne"), QStringLiteral("Bram")}; }
    // The store reports Ok with no message.
    results::StoreStatus status() override { return {results::StoreState::Ok, {}}; }
};

TEST_F(Layout, ResultsWindow) {
    YearSource source;
    resultsview::ResultsWindow window(source);
    expectFillsEveryWindow(&window, host::mainScreenContent());
    // A figure that is too wide is written smaller.
    for (QLabel* figure : window.findChildren<QLabel*>(QStringLiteral("exercises")))
        EXPECT_LE(figure->fontMetrics().horizontalAdvance(figure->text()), figure->width()) << qPrintable(figure->text());
}

// A window of a fixed size on each screen: the main screen's scale there,
// its size following, its controls in proportion.
template <typename Make>
void expectScreenScaleOnEveryScreen(const QSize& designSize, Make make) {
    for (QScreen* screen : QGuiApplication::screens()) {
        const double scale = host::screenScale(screen);
        // A screen's scale is the main screen's content fitted into that screen's available area.
        EXPECT_DOUBLE_EQ(scale, host::fitScale(host::mainScreenContent(), screen->availableGeometry().size()).scale);
        // The same window at scale 1, for reference.
        std::unique_ptr<QWidget> atOneWindow = make(nullptr);
        auto* atOneLayout = atOneWindow->findChild<host::ScaledLayout*>();
        ASSERT_NE(atOneLayout, nullptr);
        atOneLayout->setFixedScale(1.0);
        // The layout is pinned to scale 1 with the window at its scale-1 size, and relaid out so
        // the geometries read next are the design ones.
        atOneWindow->setFixedSize(atOneLayout->windowSizeAt(1.0));
        atOneLayout->relayout();
        const std::map<QWidget*, QRect> atOneByWidget = geometries(atOneWindow.get());
        std::unique_ptr<QWidget> window = make(screen);
        ASSERT_EQ(window->screen(), screen) << qPrintable(screen->name());
        // Design size times scale rounded up; subtracting 1e-9 keeps a product that is whole up to
        // floating-point error, such as 750.0000000001, at 750 rather than 751.
        EXPECT_EQ(window->size(), QSize(qCeil(designSize.width() * scale - 1e-9), qCeil(designSize.height() * scale - 1e-9)))
            << qPrintable(screen->name());
        // Equal minimum and maximum sizes: the window cannot be resized.
        EXPECT_EQ(window->minimumSize(), window->maximumSize());
        // The frame geometry includes the window decoration, which must also stay on the screen.
        EXPECT_TRUE(screen->geometry().contains(window->frameGeometry())) << qPrintable(screen->name());
        // The same controls, matched by their order.
        const QList<QWidget*> a = placed(atOneWindow.get()), b = placed(window.get());
        ASSERT_EQ(a.size(), b.size());
        std::map<QWidget*, QRect> atOne;
        for (qsizetype i = 0; i < a.size(); ++i)
            atOne[b[i]] = atOneByWidget.at(a[i]);
        // Fixed windows have no fit offset; their content is the whole design size from the
        // origin.
        expectInProportion(window.get(), QRect(QPoint(), designSize), scale, QPoint(), atOne);
    }
}

TEST_F(Layout, SplashScreen) {
    expectScreenScaleOnEveryScreen(host::sizeTw(7620, 5385), [](QScreen* screen) {
        auto w = std::make_unique<app::SplashScreen>();
        // The unique_ptr owns the window, so Qt must not delete it on close as well.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->timer()->stop();
        if (screen) {
            w->setScreen(screen);
            w->move(screen->availableGeometry().topLeft());
            w->show();
        }
        return std::unique_ptr<QWidget>(std::move(w));
    });
}

TEST_F(Layout, TopTenScreen) {
    expectScreenScaleOnEveryScreen(host::sizeTw(6435, 4305), [](QScreen* screen) {
        auto w = std::make_unique<scores::TopTenScreen>();
        if (screen) {
            w->setScreen(screen);
            w->show();
        }
        return std::unique_ptr<QWidget>(std::move(w));
    });
}

TEST_F(Layout, HelpScreen) {
    expectScreenScaleOnEveryScreen(host::sizeTw(8415, 4920), [](QScreen* screen) {
        // The help screen is given the screen when built, nullptr for the scale-1 reference.
        auto w = std::make_unique<help::HelpScreen>(screen);
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        if (screen) {
            w->show();
            // The frame is drawn at the size shown, the text at the scale.
            const auto* picture = w->findChild<QWidget*>(QStringLiteral("picEinde"));
            // The text area is grabbed after one scroll step; its image must be exactly the size
            // of the picture.
            w->scrollOneStep();
            EXPECT_EQ(w->textArea()->grab().size(), picture->size());
            // The window's place follows the scale.
            const double scale = host::screenScale(screen);
            // Offsets from the screen's origin: 200 and 160 at scale 1, grown with the scale.
            EXPECT_NEAR(w->x() - screen->geometry().x(), 200 * scale, 1.0);
            EXPECT_NEAR(w->y() - screen->geometry().y(), 160 * scale, 1.0);
        }
        return std::unique_ptr<QWidget>(std::move(w));
    });
}

// The dialogs' text grows with the scale of the screen they come up on.
TEST_F(Layout, DialogsAtTheScaleOfTheirScreen) {
    // The real dialog provider rather than the scripted one, so an actual QMessageBox comes up.
    host::QtDialogProvider real;
    std::map<QString, int> fontPx;
    for (QScreen* screen : QGuiApplication::screens()) {
        // A parent shown on each screen in turn, so the box comes up on that screen.
        QWidget parent;
        parent.setScreen(screen);
        parent.move(screen->availableGeometry().topLeft());
        parent.show();
        ASSERT_EQ(parent.screen(), screen);
        bool answered = false;
        // messageBox returns with the box still open and the answer goes to the callback, so the
        // box can be found as the active modal widget.
        real.messageBox(&parent, QStringLiteral("Wil je de 10 hoogste scores zien ?"), QStringLiteral("EINDE"),
                        host::MsgIcon::Information, host::MsgButtons::Ok, [&](host::Answer) { answered = true; });
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // The box's font in pixels, kept per screen name for the ratio check.
        fontPx[screen->name()] = QFontInfo(box->font()).pixelSize();
        const QSize boxSize = box->size();
        box->accept();
        // The answer may be delivered after accept returns, so the test waits for the callback.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }));
        // The box must fit inside the screen's available area.
        EXPECT_TRUE(screen->availableSize().width() >= boxSize.width() &&
                    screen->availableSize().height() >= boxSize.height());
    }
    double small = 0, uhd = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String("small"))
            small = host::screenScale(screen);
        if (screen->name() == QLatin1String("uhd"))
            uhd = host::screenScale(screen);
    }
    // The font sizes keep the ratio of the scales within 0.15: at scales 0.5 and 2 the font on the
    // "uhd" screen should be about four times that on "small".
    EXPECT_NEAR(double(fontPx[QStringLiteral("uhd")]) / fontPx[QStringLiteral("small")], uhd / small, 0.15)
        << fontPx[QStringLiteral("small")] << " px at " << small << ", " << fontPx[QStringLiteral("uhd")] << " px at " << uhd;
}

} // namespace
