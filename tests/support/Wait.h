// Waits in GoogleTest tests: the event loop runs until a condition holds, and
// a timeout is a failure the test reports:
//   ASSERT_TRUE(testsupport::becomesTrue([&] { return box.isNull(); }));
//   ASSERT_TRUE(testsupport::becomesEqual([&] { return label->text(); }, QStringLiteral("9")));
#pragma once

#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace testsupport {

// As long as QTRY_* waited by default.
inline constexpr int kWaitMs = 5000;

namespace detail {
template <class T>
std::string shown(const T& value) {
    if constexpr (std::is_convertible_v<const T&, QString>)
        return '"' + QString(value).toStdString() + '"';
    else
        return ::testing::PrintToString(value);
}
} // namespace detail

// Succeeds once cond() is true; fails when it is still false after timeoutMs.
template <class Cond>
::testing::AssertionResult becomesTrue(Cond cond, int timeoutMs = kWaitMs) {
    if (QTest::qWaitFor(cond, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still false after " << timeoutMs << " ms";
}

// Succeeds once value() equals expected; fails with the last value seen.
template <class Value, class T>
::testing::AssertionResult becomesEqual(Value value, const T& expected, int timeoutMs = kWaitMs) {
    if (QTest::qWaitFor([&] { return value() == expected; }, timeoutMs))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after " << timeoutMs << " ms the value is " << detail::shown(value())
                                         << ", not " << detail::shown(expected);
}

} // namespace testsupport
