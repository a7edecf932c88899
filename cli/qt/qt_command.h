#pragma once

// What the commands of the Qt Gui part share (../lean/qt_part.h): their run functions, the output
// helpers for Qt's strings, and the documents the editor's own code works on.

#include <QString>
#include <QStringList>

#include "lean/command.h"
#include "picture/picture.h"
#include "picture/result.h"

namespace pictavo {
class Editor;
}

namespace pictavo::cli {

using pictavo::Editor;
using pictavo::Picture;

// The commands' code, run with the arguments after the command's name.
int RunIcoPack(const QStringList& arguments);
int RunFilter(const QStringList& arguments);
int RunBrush(const QStringList& arguments);

inline void Print(const QString& line) {
    Print(std::string_view(line.toLocal8Bit()));
}
inline int Fail(int status, const QString& reason) {
    return Fail(status, std::string_view(reason.toLocal8Bit()));
}
inline QString QtUsage(const Command& command) {
    return QString::fromLocal8Bit(Usage(command));
}

// An input picture as a document shows it: the first image of an icon file (the editor's
// decoder, mask kept), or any picture ReadPictureFile reads; the empty picture when there is
// none.
Picture ReadInputPicture(const QString& path);

// Makes `picture` the current document of `editor`, on layer 0 with every layer visible, as an
// opened file would be, at zoom 1.
void OpenAsDocument(Editor& editor, const Picture& picture);
// Writes a 24-bit bitmap when `path` ends in ".bmp", otherwise an icon file whose transparent
// pixels become mask bits.
Result<void> WritePicture(const Picture& picture, const QString& path);

}  // namespace pictavo::cli
