#pragma once

// The history of a document: every command that changes its layers is one step, which Undo
// ("撤销") takes back and Redo ("重做") takes again.
//
// 1. BeginStep, before a command touches the layers, keeps the current document's five layers
//    and current layer as they are.
// 2. The command runs; commands it calls join its step.
// 3. EndStep compares the layers with what was kept. When pixels changed, one step joins the
//    document's history holding, for each changed layer, the smallest rectangle around its
//    changes; a command that changed nothing adds no step.
//
// Undoing or redoing a step puts back the pictures of the layers it changed, makes current the
// layer that was current before (undo) or after (redo) the command, hides the selection frame
// and recomposes the strip picture.

#include <cstddef>

#include "editor/menu_model.h"

namespace pictavo {

class Editor;
struct IconDocument;

// What the steps of one document may hold at most; the oldest steps go first.
inline constexpr size_t kHistoryBudget = size_t(16) * 1024 * 1024;

void BeginStep(Editor& editor);
// Ends the step begun last; true when the outermost command's step joined the history.
bool EndStep(Editor& editor);
bool StepOpen(const Editor& editor);

// A command's step for the scope of the command.
class HistoryStep {
public:
    explicit HistoryStep(Editor& editor) : mEditor(editor) { BeginStep(editor); }
    HistoryStep(const HistoryStep&) = delete;
    HistoryStep& operator=(const HistoryStep&) = delete;
    ~HistoryStep() { EndStep(mEditor); }

private:
    Editor& mEditor;
};

// A stroke is a step from a press on the canvas to the release; a stroke whose release never
// came ends at the next press.
void BeginStroke(Editor& editor);
void EndStroke(Editor& editor);

// With the canvas shown. Undo and Redo are ignored while a stroke is under way.
bool CanUndo(const Editor& editor);
bool CanRedo(const Editor& editor);
void Undo(Editor& editor);
void Redo(Editor& editor);

// The document's file now holds what it shows: its history's current step becomes the one at
// which it counts as unmodified.
void MarkSaved(IconDocument& doc);
// The pixels the document's steps hold, in bytes.
size_t HistoryBytes(const IconDocument& doc);

void RegisterUndoCommands(CommandTable& table);

}  // namespace pictavo
