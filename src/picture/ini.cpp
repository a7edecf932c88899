/*
 * Reads and updates settings files made of [section] lines and key=value lines. Load parses a file
 * once into a map, a snapshot that later writes do not change, while IniRead parses the file anew
 * at each call. IniWrite works on the list of lines instead, so that comments, order and unrelated
 * entries survive, and then replaces the whole file. An unreadable file looks empty to the reading
 * side but is an error to IniWrite.
 */
#include "picture/ini.h"

#include <QFileInfo>

#include "picture/atomic_write.h"
#include "picture/whole_file.h"

namespace pictavo {

namespace {
// The longest value Load keeps, in UTF-16 units; IniWrite does not cut what it writes.
constexpr int kValueLimit = 749;
// Settings files hold a few lines; a far larger one is refused rather than read.
constexpr qint64 kMaxIniFileBytes = qint64(16) << 20;

// The file's lines; none when there is no file yet, a failure when one cannot be read.
Result<QList<QByteArray>> ReadLines(const QString& file) {
    if (!QFileInfo::exists(file)) return QList<QByteArray>{};
    const Result<QByteArray> bytes = ReadWholeFile(file, kMaxIniFileBytes);
    if (!bytes) return bytes.Error();
    QList<QByteArray> lines = bytes->split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    // Text that ends in a newline splits into one empty piece too many; kept, it would add a blank
    // line at each IniWrite.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The section name of a "[name]" line, or a null string for other lines.
QString SectionOf(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (t.size() < 2 || !t.startsWith('[') || !t.endsWith(']')) return {};
    return QString::fromUtf8(t.mid(1, t.size() - 2).trimmed());
}

// Lines are split at newlines, so no name from a file holds one, and the joint is unambiguous:
// "ab" with "c" differs from "a" with "bc".
QString LookupKey(const QString& section, const QString& key) {
    return section.toCaseFolded() + QLatin1Char('\n') + key.toCaseFolded();
}

bool KeyIs(const QByteArray& line, const QString& key) {
    const int eq = line.indexOf('=');
    return eq > 0 &&
           QString::fromUtf8(line.left(eq).trimmed()).compare(key, Qt::CaseInsensitive) == 0;
}
}  // namespace

IniFile IniFile::Load(const QString& file) {
    IniFile ini;
    QString section;
    bool inSection = false;
    for (const QByteArray& line : ReadLines(file).ValueOr({})) {
        const QString name = SectionOf(line);
        if (!name.isNull()) {
            section = name;
            inSection = true;
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inSection || eq <= 0) continue;
        const QString key = LookupKey(section, QString::fromUtf8(line.left(eq).trimmed()));
        // The first of several equal keys wins, even across repeated sections of one name.
        if (!ini.mValues.contains(key))
            ini.mValues.insert(key,
                               QString::fromUtf8(line.mid(eq + 1).trimmed()).left(kValueLimit));
    }
    return ini;
}

QString IniFile::Read(const QString& section, const QString& key) const {
    return mValues.value(LookupKey(section, key));
}

QString IniRead(const QString& section, const QString& key, const QString& file) {
    return IniFile::Load(file).Read(section, key);
}

Result<void> IniWrite(const QString& section, const QString& key, const QString& value,
                      const QString& file, const std::function<void()>& letEventsRun) {
    // A file that exists but cannot be read is left alone, not replaced by this one entry.
    Result<QList<QByteArray>> read = ReadLines(file);
    if (!read) return read.Error();
    QList<QByteArray>& lines = *read;
    const QByteArray entry = key.toUpper().toUtf8() + '=' + value.toUtf8();
    int sectionStart = -1;
    int insertAt = -1;
    bool written = false;
    for (int i = 0; i < lines.size() && !written; ++i) {
        const QString name = SectionOf(lines[i]);
        if (!name.isNull()) {
            // The next header ends the search, so only the first section of that name is changed.
            if (sectionStart >= 0) break;
            if (name.compare(section, Qt::CaseInsensitive) == 0) sectionStart = insertAt = i + 1;
        } else if (sectionStart >= 0) {
            if (KeyIs(lines[i], key)) {
                lines[i] = entry;
                written = true;
            } else if (!lines[i].trimmed().isEmpty()) {
                // Blank lines do not move insertAt, so a new entry goes before the gap that ends a
                // section: in "[A]", "X=1", "", "[B]" it is inserted at index 2.
                insertAt = i + 1;
            }
        }
    }
    if (!written) {
        if (sectionStart < 0) {
            lines.append('[' + section.toUtf8() + ']');
            lines.append(entry);
        } else {
            lines.insert(insertAt, entry);
        }
    }
    QByteArray bytes;
    // Each line is written with CRLF, whatever ending it had.
    for (const QByteArray& line : lines) bytes += line + "\r\n";
    Result<void> saved = WriteWholeFile(file, bytes);
    // Runs after a failed write as well.
    if (letEventsRun) letEventsRun();
    return saved;
}

bool FileExists(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && info.isFile();
}

}  // namespace pictavo
