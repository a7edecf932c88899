#include "widgets/named_widgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>

#include "editor/menu_model.h"

namespace pictavo {

namespace {
std::optional<int> IndexOf(int index) {
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

class WidgetControl : public NamedControl {
public:
    explicit WidgetControl(QWidget* widget) : mWidget(widget) {
        const auto [base, index] = SplitIndexedName(widget->objectName());
        mName = base;
        mIndex = IndexOf(index);
    }

    QString Name() const override { return mName; }
    std::optional<int> Index() const override { return mIndex; }

    bool SetCaption(const QString& caption) override {
        if (auto* label = qobject_cast<QLabel*>(mWidget))
            label->setText(caption);
        else if (auto* button = qobject_cast<QAbstractButton*>(mWidget))
            button->setText(caption);
        else if (auto* frame = qobject_cast<QGroupBox*>(mWidget))
            frame->setTitle(caption);
        else
            return false;
        return true;
    }

    bool SetText(const QString& text) override {
        if (auto* line = qobject_cast<QLineEdit*>(mWidget))
            line->setText(text);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(mWidget))
            plain->setPlainText(text);
        else if (auto* rich = qobject_cast<QTextEdit*>(mWidget))
            rich->setPlainText(text);
        else if (auto* list = qobject_cast<QComboBox*>(mWidget); list && list->isEditable())
            list->setEditText(text);
        else
            return false;
        return true;
    }

    bool SetFontName(const QString& name) override {
        if (!mWidget || name.isEmpty()) return false;
        QFont font = mWidget->font();
        font.setFamily(name);
        mWidget->setFont(font);
        return true;
    }

    bool SetFontSize(int size) override {
        if (!mWidget || size <= 0) return false;
        QFont font = mWidget->font();
        font.setPointSize(size);
        mWidget->setFont(font);
        return true;
    }

private:
    QPointer<QWidget> mWidget;
    QString mName;
    std::optional<int> mIndex;
};

// Tab `tab` (0-based) of a tab bar, element tab + 1 of the bar's family.
class TabControl : public NamedControl {
public:
    TabControl(QTabBar* bar, int tab) : mBar(bar), mTab(tab) {}

    QString Name() const override { return mBar ? mBar->objectName() : QString(); }
    std::optional<int> Index() const override { return mTab + 1; }
    bool SetCaption(const QString& caption) override {
        if (!mBar || mTab >= mBar->count()) return false;
        mBar->setTabText(mTab, caption);
        return true;
    }
    bool SetText(const QString&) override { return false; }
    bool SetFontName(const QString&) override { return false; }
    bool SetFontSize(int) override { return false; }

private:
    QPointer<QTabBar> mBar;
    int mTab;
};

bool Listed(const QWidget* widget) {
    const QString name = widget->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_")) &&
           !qobject_cast<const QMenu*>(widget);
}

class TopLevelWindow : public NamedWindow {
public:
    TopLevelWindow(QWidget* window, std::function<NamedControls()> leading)
        : mWindow(window), mLeading(std::move(leading)) {}

    QString Name() const override { return mWindow ? mWindow->objectName() : QString(); }
    NamedControls Controls() override {
        NamedControls out = mLeading ? mLeading() : NamedControls();
        if (!mWindow) return out;
        for (auto& control : WidgetControls(mWindow)) out.push_back(std::move(control));
        return out;
    }

private:
    QPointer<QWidget> mWindow;
    std::function<NamedControls()> mLeading;
};
}  // namespace

NamedControls WidgetControls(QWidget* window) {
    NamedControls out;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!Listed(widget)) continue;
        out.push_back(std::make_unique<WidgetControl>(widget));
        if (auto* bar = qobject_cast<QTabBar*>(widget))
            for (int tab = 0; tab < bar->count(); ++tab)
                out.push_back(std::make_unique<TabControl>(bar, tab));
    }
    return out;
}

std::unique_ptr<NamedWindow> WidgetWindow(QWidget* window, std::function<NamedControls()> leading) {
    return std::make_unique<TopLevelWindow>(window, std::move(leading));
}

}  // namespace pictavo
