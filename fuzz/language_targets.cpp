// The expression language and the two kinds of program written in it: filters and brushes.

#include <QDir>

#include "brushes/brush_program.h"
#include "document/icon_documents.h"
#include "filter/expression.h"
#include "filter/filter_runner.h"
#include "fuzz_support.h"
#include "fuzz_targets.h"
#include "picture/surface.h"
#include "tools/tool_set.h"

namespace pictavo::fuzz {

void FuzzExpression(std::span<const uint8_t> input) {
    SetUpOnce();
    // Built once and shared by all inputs, as it is const. Red grows with x and green with y:
    // pixel (15, 2) is (240, 32, 128), so each pixel has its own colour.
    static const Surface picture = [] {
        Surface s(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) s.SetPixel(x, y, Rgb(x * 16, y * 16, 128));
        return s;
    }();
    static_cast<void>(EvalExpression(QString::fromUtf8(Bytes(input)), PixelsOf(picture)));
}

void FuzzFilter(std::span<const uint8_t> input) {
    SetUpOnce();
    // Parts after the third are dropped.
    const QList<QByteArray> files = Bytes(input).split('\0');
    const QString folder = FiltersFolder();
    QDir().mkpath(folder);
    const char* const names[] = {"f", "g", "h"};
    // All three files are written each time, a missing part as an empty file. With the input "a",
    // zero byte, "b", h.ccf becomes empty, so an h from an earlier input cannot run.
    for (int i = 0; i < 3; ++i)
        WriteFile(QDir(folder).filePath(QLatin1String(names[i]) + QStringLiteral(".ccf")),
                  i < files.size() ? files[i] : QByteArray());
    FuzzEditor fuzz;
    CreateIconSlot(fuzz.editor, 16);
    // Rows 0 to 7 get one colour and the rest stay as the new slot made them, which gives a filter
    // an edge to work on.
    fuzz.editor.CurrentLayer().FillBox(0, 0, 15, 7, Rgb(200, 100, 50));
    static_cast<void>(RunFilter(fuzz.editor, folder, QStringLiteral("f")));
}

void FuzzBrushProgram(std::span<const uint8_t> input) {
    SetUpOnce();
    // The first byte is read below, so there must be one.
    if (input.empty()) return;
    FuzzEditor fuzz;
    Editor& editor = fuzz.editor;
    editor.mToolType = kToolCustomBrush;
    // Bit 0 picks the kind and bit 1 the button: a first byte of 3 is a pen with button 2, a first
    // byte of 0 a box with button 1.
    editor.mBrushType = input[0] & 1 ? kBrushPen : kBrushBox;
    editor.mBrushData = QString::fromUtf8(Bytes(input.subspan(1)));
    // The drag is in canvas coordinates, which RunBrushProgram divides by the zoom, rounding down.
    // At a zoom of 10 it would run from pixel (2, 3) to (15, 9).
    editor.mX1 = 25;
    editor.mY1 = 35;
    editor.mX2 = 155;
    editor.mY2 = 95;
    RunBrushProgram(editor, 1 + (input[0] >> 1 & 1));
}

}  // namespace pictavo::fuzz
