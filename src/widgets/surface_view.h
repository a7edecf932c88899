#pragma once

#include <functional>

#include <QWidget>

#include "picture/surface.h"

namespace pictavo {

// Shows a surface of the model at the surface's size. It watches the surface and repaints
// only the rectangles that the surface reports as changed.
class SurfaceView : public QWidget, public SurfaceObserver {
    Q_OBJECT
public:
    using Source = std::function<const Surface*()>;
    SurfaceView(const QString& name, Source source, QWidget* parent);
    ~SurfaceView() override;

    // Watches the source's surface again and repaints whole: due when the surface moved, as
    // the documents' pictures do when a document is added.
    void Rewatch();

    void SurfaceChanged(const Surface& surface, const QRect& changed) override;
    void StoppedWatching(const Surface& surface) override;

signals:
    void clicked(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    Source mSource;

private:
    void FollowSize(const Surface& surface);

    const Surface* mWatched = nullptr;  // cleared when the surface goes or another view takes it
    QRect mPending;  // reported but not yet painted, so that updates merge into one rectangle
};

}  // namespace pictavo
