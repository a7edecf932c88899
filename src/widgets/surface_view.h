#pragma once

#include <functional>

#include <QWidget>

#include "picture/surface.h"

namespace pictavo {

// Shows a surface of the model at its own size; repaints when the surface's revision moves.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    using Source = std::function<const Surface*()>;
    SurfaceView(const QString& name, Source source, QWidget* parent);

    // Repaints when the model's surface changed since the last paint.
    void SyncFromModel();

signals:
    void clicked(Qt::MouseButton button, QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

    Source mSource;
    uint64_t mShownRevision = ~0ull;
    const Surface* mShownSurface = nullptr;
};

}  // namespace pictavo
