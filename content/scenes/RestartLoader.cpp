/*
 * Runs the short scene between two gameplay scenes. BuildRestartLoaderScene puts up a full cover
 * with a title and adds a RestartLoader, whose Start asks for the gameplay scene asynchronously,
 * so the cover is there while the load goes on.
 */
#include "content/scenes/RestartLoader.h"

#include "content/palette/Palette.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"

// The load activates as soon as it is ready: the progress bar between levels comes with the
// other loading screens.
void RestartLoader::Start() { GetWorld().Scenes().LoadSceneAsync(GameManager::kGameplayScene); }

namespace content {

void BuildRestartLoaderScene(eng::World& world) {
    eng::GameObject ui = world.CreateObject("UI");
    ui.AddComponent<eng::Canvas>();
    ui.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
    // The cover sits on the canvas object itself and the title is its child.
    auto* cover = ui.AddComponent<eng::Image>();
    cover->color = ui::kShade;
    eng::GameObject title = world.CreateObject("Title", ui);
    auto* rt = title.AddComponent<eng::RectTransform>();
    rt->SetSizeDelta({1000, 140});
    rt->SetAnchoredPosition({0, 300});
    auto* text = title.AddComponent<eng::Text>();
    text->SetText("LOADING");
    text->fontSize = 96;
    text->color = ui::kSolidPanel;
    text->bold = true;
    // The loader has an object of its own, outside the UI. Without it the cover would stay up, as
    // nothing else in this scene asks for a load.
    world.CreateObject("RestartLoader").AddComponent<RestartLoader>();
}

}  // namespace content
