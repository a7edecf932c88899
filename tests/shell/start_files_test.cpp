// The files named on the command line take the place of the untouched start-up document.

#include <gtest/gtest.h>

#include <QFile>

#include "document/icon_documents.h"
#include "iconfile/icon_writer.h"
#include "iconfile/recovery.h"
#include "picture/surface.h"
#include "shell/shell.h"
#include "support/editor_fixture.h"

using namespace pictavo;

namespace {
class StartFiles : public EditorTest {
protected:
    // Writes a fully transparent square icon and returns its path. The local QFile flushes and
    // closes when the function returns, so callers can open the file at once.
    QString WriteIcon(const QString& name, int size) {
        QFile file(AppFile(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeIcon(Surface(size, size, kTransparent)));
        return AppFile(name);
    }
    // The path tags of the documents in the strip.
    QStringList Open() const {
        // Hidden slots and slots without a tag are skipped, so the list can be shorter than
        // editor.icons; its order is the slot order.
        QStringList tags;
        for (const IconDocument& doc : editor.icons)
            if (doc.visible && !doc.picIcon.Tag.isEmpty()) tags << doc.picIcon.Tag;
        return tags;
    }
};

TEST_F(StartFiles, FilesReplaceTheUntouchedStartDocument) {
    const QString house = WriteIcon("house.ico", 16);
    const QString tree = WriteIcon("tree.ico", 48);
    RecoveryCopies recovery(editor);
    OpenStartFiles(editor, recovery, {house, tree});
    EXPECT_EQ(Open(), QStringList({house, tree}));
    // The file named last becomes the current document, and the layers take its size: 48, not the
    // 16 of the first file.
    EXPECT_EQ(editor.CurrentIcon().picIcon.Tag, tree);
    EXPECT_TRUE(editor.canvasVisible);
    EXPECT_EQ(editor.picLyr[0].Width(), 48);
    EXPECT_EQ(editor.icons[1].iconPos->y(), 0);
}

TEST_F(StartFiles, TheStartDocumentStaysWhenTouchedOrWhenNothingOpens) {
    RecoveryCopies recovery(editor);
    // A file that cannot be opened costs one message, and the start document must survive because
    // nothing takes its place.
    OpenStartFiles(editor, recovery, {AppFile("missing.ico")});
    EXPECT_EQ(Open(), QStringList({"untitled"}));
    EXPECT_EQ(host.PromptsOf("message").size(), 1u);

    // Once modified, the start document counts as touched, so the next file is added after it
    // instead of replacing it.
    editor.MarkModified();
    const QString house = WriteIcon("house.ico", 16);
    OpenStartFiles(editor, recovery, {house});
    EXPECT_EQ(Open(), QStringList({"untitled", house}));
}
}  // namespace
