#pragma once
// The restart loader between levels: its scene shows a loading cover while the gameplay scene
// is loaded in the background, and hands over as soon as it is ready.
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}

class RestartLoader : public eng::Cloneable<RestartLoader, eng::Behaviour> {
public:
    static constexpr const char* kTypeName = "RestartLoader";

    void Start() override;
};

namespace content {

// The restart loader's scene: a screen canvas with the cover and the loader.
void BuildRestartLoaderScene(eng::World& world);

}  // namespace content
