#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "editor/editor.h"
#include "editor/scripted_host.h"
#include "shell/shell.h"

namespace pictavo {

// The current document differs from its file, as after a change its history no longer holds.
inline void MarkModified(Editor& editor) {
    editor.CurrentIcon().history->resetClean();
    editor.DocumentChanged(editor.mCurrIcon);
}

// An editor after start-up, its app folder a fresh temporary folder, driven through the
// scripted host.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("PICTAVO_HOME", home.path().toUtf8());
        StartUp(editor);
    }
    void TearDown() override { qunsetenv("PICTAVO_HOME"); }

    QString AppFile(const QString& name) const { return home.filePath(name); }

    // Named so that no "ico" hides in the folder's path (the document commands look for it).
    QTemporaryDir home{QDir::tempPath() + QStringLiteral("/pictavo-XXXXXX")};
    ScriptedHost host;
    Editor editor{host};
};

}  // namespace pictavo
