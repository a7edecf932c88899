#pragma once

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include "shell/ui/main_window.h"

namespace pictavo {

// The real main window over a fresh app folder, shown, with `documents` open (the start-up
// document and new 32x32 ones).
class WindowWithDocuments {
public:
    explicit WindowWithDocuments(int documents) {
        qputenv("PICTAVO_HOME", mHome.path().toUtf8());
        mWindow.show();
        for (int i = 1; i < documents; ++i)
            mWindow.action(QStringLiteral("mnuFileNew32"))->trigger();
    }
    ~WindowWithDocuments() { qunsetenv("PICTAVO_HOME"); }

    MainWindow& window() { return mWindow; }

private:
    // Made before the window, which reads the app folder at its first show.
    QTemporaryDir mHome;
    MainWindow mWindow;
};

}  // namespace pictavo
