// Whole-file writes, synced to the disk or not, replace a file at once and keep its mode.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "picture/atomic_write.h"

using namespace pictavo;

namespace {
// The mask drops the file type and keeps the permission bits. A file that cannot be examined gives
// 0, which matches none of the expected modes.
mode_t Mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

class WholeFile : public ::testing::TestWithParam<Flush> {};

TEST_P(WholeFile, ReplacesTheFileKeepsItsModeAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    // With a mask of 022 a new file's usual 0666 becomes 0644 whatever the caller's setting. The
    // mask is process-wide, so it is restored below.
    const mode_t oldMask = ::umask(022);
    const QString fresh = dir.filePath("fresh.png");
    EXPECT_TRUE(WriteWholeFile(fresh, "new bytes", GetParam()));
    EXPECT_EQ(Read(fresh), "new bytes");
    EXPECT_EQ(Mode(fresh), mode_t(0644));

    const QString old = dir.filePath("old.png");
    // The old content is longer than the new, so a write in place without truncation would leave a
    // tail. Mode 0640 differs from the 0644 of a new file and shows that the old mode was kept.
    ASSERT_TRUE(WriteWholeFile(old, "a longer old content", GetParam()));
    ::chmod(QFile::encodeName(old).constData(), 0640);
    EXPECT_TRUE(WriteWholeFile(old, "short", GetParam()));
    EXPECT_EQ(Read(old), "short");
    EXPECT_EQ(Mode(old), mode_t(0640));
    ::umask(oldMask);

    EXPECT_FALSE(WriteWholeFile(dir.filePath("missing/x.png"), "bytes", GetParam()));
    // Hidden files are listed too, so a temporary file left by a successful or a failed write
    // would turn up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({"fresh.png", "old.png"}));
}

INSTANTIATE_TEST_SUITE_P(Flushes, WholeFile, ::testing::Values(Flush::ToDisk, Flush::ToSystem),
                         [](const ::testing::TestParamInfo<Flush>& info) {
                             return info.param == Flush::ToDisk ? "ToDisk" : "ToSystem";
                         });

TEST(WholeFileToSystem, ReplacesALinkInsteadOfWritingThroughIt) {
    QTemporaryDir dir;
    const QString target = dir.filePath("target");
    // The target gets its own text and mode 0600, so both writing through the link and copying the
    // target's mode would be noticed.
    ASSERT_TRUE(WriteWholeFile(target, "keep me", Flush::ToSystem));
    ::chmod(QFile::encodeName(target).constData(), 0600);
    const QString link = dir.filePath("temp.bmp");
    ASSERT_TRUE(QFile::link(target, link));
    const mode_t oldMask = ::umask(022);
    EXPECT_TRUE(WriteWholeFile(link, "exchange", Flush::ToSystem));
    ::umask(oldMask);
    EXPECT_EQ(Read(target), "keep me");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Read(link), "exchange");
    EXPECT_EQ(Mode(link), mode_t(0644)) << "a new file's mode, not the target's";
}
