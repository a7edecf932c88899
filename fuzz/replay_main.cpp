// Replays seed files through a fuzz target in the normal build:
//   fuzz_replay TARGET FILE_OR_FOLDER...
// Each file is fed once; a crash or a hang fails the test that runs it.

#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "fuzz_targets.h"

namespace {
// The name must match exactly, case included; null when no target has it.
const pictavo::fuzz::NamedTarget* FindTarget(const char* name) {
    for (const auto& target : pictavo::fuzz::kTargets)
        if (std::strcmp(target.name, name) == 0) return &target;
    return nullptr;
}

// Returns 0 once the target has come back and 1 when the file cannot be read; the target itself
// reports nothing.
int Feed(const pictavo::fuzz::NamedTarget& target, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const QByteArray bytes = file.readAll();
    std::printf("%s < %s\n", target.name, qPrintable(QFileInfo(path).fileName()));
    // Flushed before the target runs: after a crash or a hang, the last line printed names the
    // seed that caused it.
    std::fflush(stdout);
    target.run({reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())});
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    // Too few arguments and an unknown target both end in the usage message.
    const pictavo::fuzz::NamedTarget* target = argc >= 3 ? FindTarget(argv[1]) : nullptr;
    if (!target) {
        std::fprintf(stderr, "usage: fuzz_replay TARGET FILE_OR_FOLDER...\n");
        return 64;
    }
    int fed = 0;
    for (int i = 2; i < argc; ++i) {
        const QFileInfo info(QString::fromLocal8Bit(argv[i]));
        QStringList files;
        if (info.isDir()) {
            // Only files directly in the folder, sorted by name, so that each run feeds them in
            // the same order.
            for (const QString& name : QDir(info.filePath()).entryList(QDir::Files, QDir::Name))
                files << QDir(info.filePath()).filePath(name);
        } else {
            // A path that does not exist comes here as well; Feed then fails to open it.
            files << info.filePath();
        }
        for (const QString& file : files) {
            // The first unreadable file ends the run, and later seeds are not fed.
            if (Feed(*target, file) != 0) return 1;
            ++fed;
        }
    }
    // Without this an empty seed folder would pass as a successful replay.
    if (fed == 0) {
        std::fprintf(stderr, "no seeds for %s\n", target->name);
        return 1;
    }
    std::printf("%d seeds replayed\n", fed);
    return 0;
}
