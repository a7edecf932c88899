#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "shell/ui/main_window.h"

// QTRY_COMPARE for GoogleTest: lets events run until `actual` equals `expected` (five seconds
// at most), then compares them, so a slow machine waits longer and a fast one not at all. A
// timeout shows in the comparison, with both values.
#define EXPECT_EVENTUALLY_EQ(actual, expected)                                      \
    do {                                                                            \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); })); \
        EXPECT_EQ(actual, expected);                                                \
    } while (false)

namespace pictavo {

// The real main window, shown, with a fresh temporary app folder.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        window.reset();
        qunsetenv("PICTAVO_HOME");
    }

    template <typename T = QWidget>
    T* Find(const QString& name) {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
};

}  // namespace pictavo
