/*
 * Runs a callback at once and again at each LanguageChange event of a widget, through an event
 * filter that the widget owns as its child.
 */
#include "widgets/translated.h"

#include <QEvent>
#include <QWidget>

namespace pictavo {

namespace {
// Lives as the widget's child and hears its LanguageChange events.
class LanguageFollower : public QObject {
public:
    LanguageFollower(QWidget* widget, std::function<void()> show)
        : QObject(widget), mShow(std::move(show)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::LanguageChange) mShow();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> mShow;
};
}  // namespace

void ShowTranslated(QWidget* widget, std::function<void()> show) {
    show();
    // Comes after the first call because the move gives `show` away.
    new LanguageFollower(widget, std::move(show));
}

}  // namespace pictavo
