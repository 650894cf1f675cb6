#pragma once
#include "content/idle/IdleScene.h"

namespace content {

// One decoration with its unlock pad, built live under `parent` at the pad's place.
ItemIdle* BuildIdleItem(eng::World& world, eng::GameObject parent, const IdleItemDesign& design, int index);

}  // namespace content
