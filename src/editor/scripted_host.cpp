/*
 * Plays the part of a user from prepared queues. Each dialog first records its prompt, then takes
 * the next queued answer, and an empty queue counts as a cancel. Time is simulated as well:
 * CallLater stores callbacks with their due time, and only AdvanceTime moves the clock and runs
 * them.
 */
#include "editor/scripted_host.h"

#include <algorithm>

#include "editor/file_filter.h"

namespace pictavo {

namespace {
// An empty queue and a queued empty value give the same result, a cancelled dialog; the queued one
// is used up, so it can stand between two real answers.
template <typename T>
std::optional<T> Take(std::deque<std::optional<T>>& queue) {
    std::optional<T> value;
    if (!queue.empty()) {
        value.swap(queue.front());
        queue.pop_front();
    }
    return value;
}

Answer CancelAnswer(Buttons buttons) {
    switch (buttons) {
        case Buttons::Ok:
            return Answer::Ok;
        case Buttons::YesNo:
            return Answer::No;
        // Any other set of buttons is answered with Cancel.
        default:
            return Answer::Cancel;
    }
}
}  // namespace

Answer ScriptedHost::MessageBox(const QString& text, const QString& title, Buttons buttons,
                                MessageIcon icon) {
    prompts.push_back({"message", text, title, buttons, icon, {}, 1, {}});
    if (answers.empty()) return CancelAnswer(buttons);
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<FileChoice> ScriptedHost::OpenFileDialog(const QString& title, const QString& filter,
                                                       int filterIndex, const QString& startPath) {
    prompts.push_back(
        {"open", startPath, title, Buttons::Ok, MessageIcon::None, filter, filterIndex, {}});
    return Take(files);
}

std::optional<FileChoice> ScriptedHost::SaveFileDialog(const QString& title, const QString& filter,
                                                       const QString& presetName, int filterIndex,
                                                       NameSuffix suffix) {
    prompts.push_back(
        {"save", presetName, title, Buttons::Ok, MessageIcon::None, filter, filterIndex, suffix});
    std::optional<FileChoice> choice = Take(files);
    // The suffix follows the file type in the queued choice, not the filterIndex the dialog was
    // opened with.
    if (choice && suffix == NameSuffix::OfChosenType)
        choice->path = WithChosenSuffix(choice->path, filter, choice->filterIndex);
    return choice;
}

std::optional<Colour> ScriptedHost::ChooseColour(Colour initial) {
    prompts.push_back(
        {"colour", QString::number(initial), {}, Buttons::Ok, MessageIcon::None, {}, 1, {}});
    return Take(colours);
}

std::optional<QString> ScriptedHost::InputBox(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    // A prompt has no field for the default text, so it is recorded in filter.
    prompts.push_back({"input", prompt, title, Buttons::Ok, MessageIcon::None, defaultText, 1, {}});
    return Take(inputs);
}

void ScriptedHost::ShowProgress(const QString& title, int maximum) {
    prompts.push_back({"progress", {}, title, Buttons::Ok, MessageIcon::None, {}, 1, {}});
    progressMaximum = maximum;
    progressValues.clear();
    progressVisible = true;
}

void ScriptedHost::ProcessEvents() {
    ++processEventsCalls;
    // A counter, not a flag, so that Busy stays true after a nested ProcessEvents returns.
    ++mProcessing;
    if (duringProcessEvents) duringProcessEvents();
    --mProcessing;
}

bool ScriptedHost::StartProgram(const QString& program, const QStringList& arguments) {
    started.emplace_back(program, arguments);
    return true;
}

void ScriptedHost::CallLater(int ms, std::function<void()> callback) {
    mLater.emplace_back(now + ms, std::move(callback));
}

void ScriptedHost::AdvanceTime(qint64 ms) {
    const qint64 end = now + ms;
    while (true) {
        // Of callbacks due at the same time, min_element picks the one added first.
        auto due = std::min_element(mLater.begin(), mLater.end(),
                                    [](const auto& a, const auto& b) { return a.first < b.first; });
        if (due == mLater.end() || due->first > end) break;
        // The clock stands at the due time while a callback runs. Advancing from 0 by 100, a
        // callback due at 30 that asks for 50 more is due at 80 and still runs in this call. The
        // max keeps the clock from stepping back.
        now = std::max(now, due->first);
        // Moved out and erased before the call, because the callback may use CallLater, which can
        // reallocate mLater.
        const std::function<void()> callback = std::move(due->second);
        mLater.erase(due);
        callback();
    }
    now = end;
}

std::vector<ScriptedHost::Prompt> ScriptedHost::PromptsOf(const QString& kind) const {
    std::vector<Prompt> out;
    for (const Prompt& p : prompts)
        if (p.kind == kind) out.push_back(p);
    return out;
}

}  // namespace pictavo
