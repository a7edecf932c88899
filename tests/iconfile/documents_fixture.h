#pragma once

// An editor started in a temporary app folder, driven through the scripted host.

#include <gtest/gtest.h>

#include "picture/surface.h"
#include "support/editor_fixture.h"

namespace pictavo::testing {

// The shared editor fixture with helpers for files and layers.
class DocumentsTest : public pictavo::EditorTest {
protected:
    QString Path(const QString& name) const { return home.filePath(name); }
    QByteArray ReadBytes(const QString& path) const;
    void WriteBytes(const QString& path, const QByteArray& bytes) const;
    // The next file dialog answers with this path and filter index.
    void ChooseFile(const QString& path, int filterIndex = 1);
    // Fills a working layer with a pattern that differs per layer and leaves most pixels
    // transparent, then refreshes the icon.
    void PaintLayers();
    std::vector<ScriptedHost::Prompt> Messages() const { return host.PromptsOf("message"); }
};

// Pixel-for-pixel equality of two surfaces' images.
::testing::AssertionResult SameImage(const Surface& a, const Surface& b);

}  // namespace pictavo::testing
