#pragma once

// An editor started in a temporary app folder, driven through the scripted host.

#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/surface.h"
#include "shell/editor.h"
#include "shell/scripted_host.h"

namespace pictavo::testing {

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString Path(const QString& name) const { return mHome.filePath(name); }
    QByteArray ReadBytes(const QString& path) const;
    void WriteBytes(const QString& path, const QByteArray& bytes) const;
    // The next file dialog answers with this path and filter index.
    void ChooseFile(const QString& path, int filterIndex = 1);
    // Fills a working layer with a pattern that differs per layer and leaves most pixels
    // transparent, then refreshes the icon.
    void PaintLayers();
    std::vector<ScriptedHost::Prompt> Messages() const { return mHost.PromptsOf("message"); }

    // Named so that no "ico" hides in the folder's path.
    QTemporaryDir mHome{QDir::tempPath() + QStringLiteral("/pictavo-docs-XXXXXX")};
    ScriptedHost mHost;
    std::unique_ptr<Editor> mEditor;
};

// Pixel-for-pixel equality of two surfaces' images.
::testing::AssertionResult SameImage(const Surface& a, const Surface& b);

}  // namespace pictavo::testing
