#pragma once

#include <memory>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/editor.h"
#include "shell/scripted_host.h"
#include "shell/shell.h"

namespace pictavo {

// An editor after start-up, its app folder a fresh temporary folder.
class EditorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(appDir.isValid());
        qputenv("PICTAVO_HOME", appDir.path().toUtf8());
        editor = std::make_unique<Editor>(host);
        StartUp(*editor);
    }
    void TearDown() override { qunsetenv("PICTAVO_HOME"); }

    QString AppFile(const QString& name) const { return appDir.path() + "/" + name; }

    QTemporaryDir appDir;
    ScriptedHost host;
    std::unique_ptr<Editor> editor;
};

}  // namespace pictavo
