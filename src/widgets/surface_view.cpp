#include "widgets/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace pictavo {

SurfaceView::SurfaceView(const QString& name, Source source, QWidget* parent)
    : QWidget(parent), mSource(std::move(source)) {
    setObjectName(name);
    setAccessibleName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Rewatch();
}

SurfaceView::~SurfaceView() {
    if (Surface* s = mSource(); s && s->Observer() == this) s->Watch(nullptr);
}

void SurfaceView::Rewatch() {
    Surface* s = mSource();
    if (!s) return;
    s->Watch(this);
    FollowSize(*s);
    mPending = rect();
    update();
}

void SurfaceView::FollowSize(const Surface& surface) {
    const QSize size(surface.Width(), surface.Height());
    if (this->size() != size) resize(size);
}

void SurfaceView::SurfaceChanged(const Surface& surface, const QRect& changed) {
    FollowSize(surface);
    // A growing bounding rectangle keeps Qt's dirty region one rectangle, however many
    // pixels a loop sets one by one.
    if (changed.isEmpty() || mPending.contains(changed)) return;
    mPending |= changed;
    update(mPending);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    mPending = QRect();
    const Surface* s = mSource();
    QPainter painter(this);
    if (!s) return;
    painter.drawImage(event->rect().topLeft(), s->Image(), event->rect());
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    emit clicked(event->button(), event->position().toPoint());
}

}  // namespace pictavo
