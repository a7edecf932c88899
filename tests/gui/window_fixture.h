#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A fresh temporary app folder: the windows made while it lives use it.
class AppFolder {
public:
    AppFolder() { qputenv("PICTAVO_HOME", mDir.path().toUtf8()); }
    ~AppFolder() { qunsetenv("PICTAVO_HOME"); }
    AppFolder(const AppFolder&) = delete;
    AppFolder& operator=(const AppFolder&) = delete;

    bool IsValid() const { return mDir.isValid(); }
    QString Path(const QString& name) const { return mDir.filePath(name); }
    // Writes `bytes` as the file `name` (which may name a subfolder, made as needed).
    bool Write(const QString& name, const QByteArray& bytes) const {
        QFile file(Path(name));
        return QDir().mkpath(QFileInfo(file).path()) && file.open(QIODevice::WriteOnly) &&
               file.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir mDir;
};

// The real main window, shown, with a fresh temporary app folder.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.IsValid());
        window = std::make_unique<MainWindow>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window.reset(); }

    template <typename T = QWidget>
    T* Find(const QString& name) {
        T* w = window->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }

    AppFolder home;
    std::unique_ptr<MainWindow> window;
};

}  // namespace pictavo
