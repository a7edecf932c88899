#include "shell/ui/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>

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

std::optional<FileChoice> Choice(const QString& path, const QStringList& filters,
                                 const QString& selected) {
    if (path.isEmpty()) return std::nullopt;
    return FileChoice{path, int(filters.indexOf(selected)) + 1};
}
}  // namespace

QStringList QtHost::QtFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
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
    QString selected = filters.value(filterIndex - 1);
    const QString path =
        QFileDialog::getOpenFileName(mParent, title, startPath, filters.join(";;"), &selected);
    return Choice(path, filters, selected);
}

std::optional<FileChoice> QtHost::SaveFileDialog(const QString& title, const QString& filter,
                                                 const QString& presetName, int filterIndex) {
    const QStringList filters = QtFilters(filter);
    QString selected = filters.value(filterIndex - 1);
    const QString path =
        QFileDialog::getSaveFileName(mParent, title, presetName, filters.join(";;"), &selected);
    return Choice(path, filters, selected);
}

std::optional<Colour> QtHost::ChooseColour(Colour initial) {
    const QColor chosen = QColorDialog::getColor(QColor(ToQRgb(initial)), mParent);
    if (!chosen.isValid()) return std::nullopt;
    return FromQRgb(chosen.rgb());
}

std::optional<QString> QtHost::InputBox(const QString& prompt, const QString& title,
                                        const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(mParent, title, DisplayText(prompt),
                                               QLineEdit::Normal, defaultText, &ok);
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
    ++mProcessing;
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --mProcessing;
}

bool QtHost::Busy() const {
    return mProcessing > 0 || QApplication::activeModalWidget() != nullptr;
}

void QtHost::ShowProgress(const QString& title, int maximum) {
    mProgress = std::make_unique<QProgressDialog>(title, QString(), 0, maximum, mParent);
    mProgress->setWindowTitle(title);
    mProgress->setWindowModality(Qt::ApplicationModal);
    mProgress->setMinimumDuration(0);
    mProgress->show();
}

void QtHost::AdvanceProgress(int value) {
    if (mProgress) mProgress->setValue(value);
}

void QtHost::HideProgress() {
    mProgress.reset();
}

bool QtHost::StartProgram(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments, QStringLiteral("/"));
}

NamedWindows QtHost::OpenWindows() {
    NamedWindows windows;
    windows.push_back(WidgetWindow(mParent, mMainControls));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        if (widget == mParent || widget->objectName().isEmpty() ||
            (type != Qt::Window && type != Qt::Dialog && type != Qt::Tool))
            continue;
        windows.push_back(WidgetWindow(widget));
    }
    return windows;
}

}  // namespace pictavo
