/*
 * Reads and writes test files, queues the answers of the file dialog, paints the editor's layers
 * and compares surfaces. Painting works on the layers directly, then refreshes the icon and marks
 * the document modified.
 */
#include "documents_fixture.h"

#include "document/icon_documents.h"
#include "shell/shell.h"

namespace pictavo::testing {

QByteArray DocumentsTest::ReadBytes(const QString& path) const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DocumentsTest::WriteBytes(const QString& path, const QByteArray& bytes) const {
    QFile f(path);
    // ASSERT_TRUE returns from this helper alone; the calling test runs on after the failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

void DocumentsTest::ChooseFile(const QString& path, int filterIndex) {
    host.files.push_back(FileChoice{path, filterIndex});
}

void DocumentsTest::PaintLayers() {
    Editor& e = editor;
    // Layer l colours about one pixel in l + 3: on layer 0 that takes in (0, 0), (3, 0) and (1,
    // 1), where x + 2y is a multiple of 3.
    for (int l = 0; l < Editor::kLayers; ++l) {
        Surface& layer = e.picLyr[l];
        for (int y = 0; y < layer.Height(); ++y)
            for (int x = 0; x < layer.Width(); ++x)
                if ((x + 2 * y + l) % (l + 3) == 0) layer.SetPixel(x, y, Rgb(40 * l, x * 7, y * 5));
        layer.SetPixel(l, l, kBlack);
        layer.Commit();
    }
    RefreshIcon(e);
    MarkModified(e);
}

::testing::AssertionResult SameImage(const Surface& a, const Surface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return ::testing::AssertionFailure() << "sizes " << a.Width() << "x" << a.Height()
                                             << " and " << b.Width() << "x" << b.Height();
    // Stops at the first difference, searching row by row from the top.
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.GetPixel(x, y) != b.GetPixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << "): " << std::hex << a.GetPixel(x, y)
                       << " and " << b.GetPixel(x, y);
    return ::testing::AssertionSuccess();
}

}  // namespace pictavo::testing
