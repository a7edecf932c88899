#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "picture/ini.h"
#include "picture/whole_file.h"

using namespace pictavo;

namespace {
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
}  // namespace

TEST(WholeFile, ReadsUpToTheCapAndRefusesMoreOrNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.bin");
    WriteFile(path, "12345");
    EXPECT_EQ(ReadWholeFile(path, 5).ValueOr({}), "12345");
    EXPECT_EQ(ReadWholeFile(path, 4).Error().kind, FailureKind::TooLarge);
    EXPECT_EQ(ReadWholeFile(dir.filePath("missing"), 5).Error().kind, FailureKind::CannotRead);
    EXPECT_EQ(ReadWholeFile(dir.path(), 5).Error().kind, FailureKind::CannotRead);
}

// Opening a named pipe waits for a writer, and reading it need never end: every whole-file
// read refuses it at once, and a settings write leaves it alone.
TEST(WholeFile, ANamedPipeIsRefusedWithoutWaiting) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Result<QByteArray> read = ReadWholeFile(fifo);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Error().kind, FailureKind::CannotRead);
    EXPECT_EQ(read.Error().text, "not a regular file");
    EXPECT_EQ(IniRead("Main", "Grid", fifo), "");
    EXPECT_FALSE(IniWrite("Main", "Grid", "1", fifo));
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}
