#include "content/prefabs/PopupPrefab.h"

#include "content/prefabs/Build.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/runner/ObjectPool.h"

namespace content {

// Sizes are in the world-space label's units, where the label itself is a few units wide.
eng::GameObject BuildPricePopup(eng::World& world, eng::GameObject parent) {
    eng::GameObject root = NewRoot(world, parent, "PricePopup");
    root.AddComponent<eng::RectTransform>()->SetSizeDelta({3, 1});
    eng::GameObject label = Child(world, root, "Text");
    label.AddComponent<eng::RectTransform>()->SetSizeDelta({3, 1});
    auto* text = label.AddComponent<eng::Text>();
    text->fontSize = 1;
    text->bold = true;
    text->raycastTarget = false;
    Finish(root);
    return root;
}

eng::GameObject BuildObjectPool(eng::World& world, eng::GameObject popupTemplate, int amount,
                                eng::GameObject parent) {
    eng::GameObject root = parent ? NewRoot(world, parent, "ObjectPool") : world.CreateObject("ObjectPool");
    if (!parent) root.SetActive(false);
    auto* pool = root.AddComponent<ObjectPool>();
    pool->objectToPool = popupTemplate;
    pool->amountToPool = amount;
    Finish(root);
    return root;
}

}  // namespace content
