/*
 * Shows a model surface in a widget. The surface reports changed rectangles, which gather in
 * mPending until paintEvent copies the exposed part of the image and starts the gathering afresh.
 * Painting asks mSource for the surface each time, while mWatched remembers which one has this
 * view as its observer, so that Rewatch and the destructor can detach.
 */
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
    if (mWatched) mWatched->Watch(nullptr);
}

void SurfaceView::Rewatch() {
    const Surface* s = mSource();
    if (mWatched && mWatched != s) mWatched->Watch(nullptr);
    mWatched = s;
    if (!s) return;
    s->Watch(this);
    FollowSize(*s);
    mPending = rect();
    update();
}

void SurfaceView::StoppedWatching(const Surface& surface) {
    // A notice from a surface already replaced must not clear the current one.
    if (&surface == mWatched) mWatched = nullptr;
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
    // Single pixels at (0, 0) and (9, 9) merge into one 10 x 10 rectangle.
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
