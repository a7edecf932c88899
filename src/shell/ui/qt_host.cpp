/*
 * Carries out the editor's requests for dialogs, clipboard access, progress, timers and program
 * starts with Qt calls. Both file dialogs turn a `|`-separated filter string into Qt name filters
 * with QtFilters, and Choice turns the filter the user ended on back into a 1-based index. Saving
 * goes through SaveDialog, which can extend the typed name before Qt checks it. ProcessEvents and
 * modal widgets both feed Busy, so a callback that runs inside a nested event loop can find out
 * that other work is still under way.
 */
#include "shell/ui/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include "editor/file_filter.h"
#include "shell/ui/system_clipboard.h"
#include "widgets/display_text.h"
#include "widgets/named_widgets.h"

namespace pictavo {

namespace {
QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Warning:
            return QMessageBox::Warning;
        case MessageIcon::Critical:
            return QMessageBox::Critical;
        default:
            return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons QtButtons(Buttons buttons) {
    switch (buttons) {
        case Buttons::OkCancel:
            return QMessageBox::Ok | QMessageBox::Cancel;
        case Buttons::YesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case Buttons::YesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        default:
            return QMessageBox::Ok;
    }
}

// Qt's own dialog, whose accept step is ours to extend: Qt adds the default suffix only to a
// name without any, so a name such as "my.house" gets the chosen type's extension here, before
// the dialog checks whether the file exists and asks to replace it.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(QWidget* parent, const QString& title, const QString& preset,
               const QStringList& filters)
        : QFileDialog(parent, title, preset, filters.join(QStringLiteral(";;"))) {
        setAcceptMode(QFileDialog::AcceptSave);
        // The accept step and the name field it edits belong to Qt's widget dialog; a platform
        // dialog would not take the extension from here.
        setOption(QFileDialog::DontUseNativeDialog);
        setObjectName(QStringLiteral("SaveDialog"));
    }

    // Without this call mFilter stays empty and accept leaves the typed name alone.
    void AddSuffixOf(const QString& filter) {
        mFilter = filter;
        auto follow = [this] {
            // value(0) is an empty string when the type has no extension, and an empty default
            // suffix makes Qt add none.
            setDefaultSuffix(FilterExtensions(mFilter, ChosenIndex()).value(0));
        };
        follow();
        connect(this, &QFileDialog::filterSelected, this, follow);
    }

    void accept() override {
        const QStringList files = selectedFiles();
        // Accepting a folder opens it instead of saving, so its name must not gain an extension.
        if (!mFilter.isEmpty() && files.size() == 1 && !QFileInfo(files.first()).isDir()) {
            const QString path = WithChosenSuffix(files.first(), mFilter, ChosenIndex());
            // selectFile leaves the name field alone while it has the focus, as it has when
            // the user pressed Return in it; the field of Qt's dialog is set directly then.
            auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (path != files.first() && field)
                field->setText(path);
            else if (path != files.first())
                selectFile(path);
        }
        QFileDialog::accept();
    }

private:
    // Counts from 1 like the host's filter indexes; a type missing from the list gives -1 + 1 = 0.
    int ChosenIndex() const { return int(nameFilters().indexOf(selectedNameFilter())) + 1; }

    QString mFilter;
};

// An empty path stands for a cancelled dialog. The filter is found again by its text, so of two
// identical entries the first is reported, and an unknown one gives index 0.
std::optional<FileChoice> Choice(const QString& path, const QStringList& filters,
                                 const QString& selected) {
    if (path.isEmpty()) return std::nullopt;
    return FileChoice{path, int(filters.indexOf(selected)) + 1};
}
}  // namespace

QStringList QtHost::QtFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Takes description and pattern in pairs: "Images|*.png;*.bmp" becomes "Images (*.png *.bmp)".
    // The bound `i + 1` drops a last description that has no pattern, and an empty filter gives an
    // empty list.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}

Answer QtHost::MessageBox(const QString& text, const QString& title, Buttons buttons,
                          MessageIcon icon) {
    QMessageBox box(QtIcon(icon), title, DisplayText(text), QtButtons(buttons), mParent);
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Cancel:
            return Answer::Cancel;
        default:
            return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
    }
}

std::optional<FileChoice> QtHost::OpenFileDialog(const QString& title, const QString& filter,
                                                 int filterIndex, const QString& startPath) {
    const QStringList filters = QtFilters(filter);
    // filterIndex counts from 1. value() turns 0 or an index past the end into an empty string,
    // where operator[] would read out of range.
    QString selected = filters.value(filterIndex - 1);
    const QString path =
        QFileDialog::getOpenFileName(mParent, title, startPath, filters.join(";;"), &selected);
    return Choice(path, filters, selected);
}

std::optional<FileChoice> QtHost::SaveFileDialog(const QString& title, const QString& filter,
                                                 const QString& presetName, int filterIndex,
                                                 NameSuffix suffix) {
    const QStringList filters = QtFilters(filter);
    SaveDialog dialog(mParent, title, presetName, filters);
    // Has to precede AddSuffixOf, which reads the selected type at once to set the first default
    // suffix.
    dialog.selectNameFilter(filters.value(filterIndex - 1));
    if (suffix == NameSuffix::OfChosenType) dialog.AddSuffixOf(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Choice(dialog.selectedFiles().first(), filters, dialog.selectedNameFilter());
}

std::optional<Colour> QtHost::ChooseColour(Colour initial) {
    const QColor chosen = QColorDialog::getColor(QColor(ToQRgb(initial)), mParent);
    // A cancelled dialog returns an invalid colour, whose rgb() would otherwise pass for a choice
    // of black.
    if (!chosen.isValid()) return std::nullopt;
    return FromQRgb(chosen.rgb());
}

std::optional<QString> QtHost::InputBox(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(mParent, title, DisplayText(prompt),
                                               QLineEdit::Normal, defaultText, &ok);
    // The flag, not the text, decides: an empty text confirmed with OK is a valid answer and is
    // returned as such.
    if (!ok) return std::nullopt;
    return text;
}

void QtHost::SetClipboardText(const QString& text) {
    QApplication::clipboard()->setText(text);
}
QString QtHost::ClipboardText() {
    return QApplication::clipboard()->text();
}
void QtHost::SetClipboardImage(const QImage& image) {
    PutClipboardImage(image);
}
QImage QtHost::ClipboardImage() {
    return TakeClipboardImage();
}
void QtHost::ProcessEvents() {
    // A count rather than a flag, because a timer or other event handled inside processEvents may
    // call this method again; the inner call's end must not clear Busy for the outer one. Excluded
    // user input is not lost: Qt keeps it until events are next processed without that
    // restriction.
    ++mProcessing;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --mProcessing;
}

bool QtHost::Busy() const {
    // The second test covers dialogs that run their own event loop, and the application-modal
    // progress dialog while it is visible.
    return mProcessing > 0 || QApplication::activeModalWidget() != nullptr;
}

void QtHost::ShowProgress(const QString& title, int maximum) {
    // The null button text leaves out the cancel button, so the user cannot stop the work from
    // here. A second call replaces the previous dialog.
    mProgress = std::make_unique<QProgressDialog>(title, QString(), 0, maximum, mParent);
    mProgress->setWindowTitle(title);
    mProgress->setWindowModality(Qt::ApplicationModal);
    // Qt otherwise waits to see whether the work is long enough to deserve a dialog.
    mProgress->setMinimumDuration(0);
    mProgress->show();
}

void QtHost::AdvanceProgress(int value) {
    // Ignored when no progress is shown. On a modal dialog Qt's setValue may also process pending
    // events, so callbacks can run inside this call. Reaching the maximum hides the dialog by Qt's
    // default, but the object stays until HideProgress.
    if (mProgress) mProgress->setValue(value);
}

void QtHost::HideProgress() {
    mProgress.reset();
}

void QtHost::CallLater(int ms, std::function<void()> callback) {
    // Dropped with the window, which outlives everything that asks.
    QTimer::singleShot(ms, mParent, std::move(callback));
}

bool QtHost::StartProgram(const QString& program, const QStringList& arguments) {
    // The program runs on independently of this process. Its working directory is the root, so
    // relative paths among the arguments do not resolve against the editor's own directory.
    return QProcess::startDetached(program, arguments, QStringLiteral("/"));
}

NamedWindows QtHost::OpenWindows() {
    NamedWindows windows;
    windows.push_back(WidgetWindow(mParent, mMainControls));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        // The main window is already in the list, and unnamed widgets are left out. The type test
        // drops other top-level widgets such as popup menus and tooltips.
        if (widget == mParent || widget->objectName().isEmpty() ||
            (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            continue;
        windows.push_back(WidgetWindow(widget));
    }
    return windows;
}

}  // namespace pictavo
