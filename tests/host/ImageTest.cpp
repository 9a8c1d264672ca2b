// The picture control's focus ring: shown to those who play with the keys.
#include "host/Image.h"
#include "host/KeyboardUse.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Two pressable pictures side by side share one keyboard watch, and the first starts with the
// focus.
class FocusRing : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(200, 100);
        first->setGeometry(0, 0, 80, 80);
        second->setGeometry(100, 0, 80, 80);
        first->setPressable(true, host::Image::Ring::Inside, &keys);
        second->setPressable(true, host::Image::Ring::Inside, &keys);
        window.show();
        window.activateWindow();
        // Key and focus events reach the pictures only once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first->setFocus();
    }

    // Declared first, so it outlives the window and the pictures that hold its address.
    host::KeyboardUse keys;
    QWidget window;
    host::Image* first = new host::Image(&window);
    host::Image* second = new host::Image(&window);
};

// Tab moves the focus to the second picture and marks the keys as in use. A press at (190, 90),
// outside both pictures, clears that again.
TEST_F(FocusRing, ShowsOnTheFocusedPictureFromTheFirstKeyUntilTheNextMousePress) {
    EXPECT_FALSE(first->showsRing()) << "nobody used the keys yet";
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(keys.inUse());
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(second->showsRing());
    EXPECT_FALSE(first->showsRing()) << "only the focused one";
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(190, 90));
    EXPECT_FALSE(keys.inUse());
    EXPECT_FALSE(second->showsRing());
}

// The ring needs both a keyboard watch and a pressable picture; dropping either one hides it even
// while the keys are in use.
TEST_F(FocusRing, NeverWithoutAKeyboardWatchOrWhenNotPressable) {
    keys.setInUse(true);
    ASSERT_TRUE(first->showsRing());
    first->setPressable(true, host::Image::Ring::Inside, nullptr);
    EXPECT_FALSE(first->showsRing());
    first->setPressable(false, host::Image::Ring::Inside, &keys);
    EXPECT_FALSE(first->showsRing());
}

} // namespace
