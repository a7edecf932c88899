#pragma once

#include <functional>

#include "document/layers.h"

class QToolBar;

namespace pictavo {

// Puts the seven layer commands, with their pictures and tool tips, on tbLyr.
void FillLayerToolBar(QToolBar* tbLyr, std::function<void(LayerCommand)> run);

}  // namespace pictavo
