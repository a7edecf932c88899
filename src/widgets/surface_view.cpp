#include "widgets/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

namespace pictavo {

SurfaceView::SurfaceView(const QString& name, Source source, QWidget* parent)
    : QWidget(parent), mSource(std::move(source)) {
    setObjectName(name);
    setAccessibleName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SurfaceView::SyncFromModel() {
    const Surface* s = mSource();
    if (!s) return;
    if (s != mShownSurface || s->Revision() != mShownRevision) update();
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    const Surface* s = mSource();
    QPainter painter(this);
    if (!s) return;
    painter.drawImage(event->rect().topLeft(), s->Image(), event->rect());
    mShownSurface = s;
    mShownRevision = s->Revision();
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    emit clicked(event->button(), event->position().toPoint());
}

}  // namespace pictavo
