#pragma once
// The pieces the panels of the screens after a level are made of. A panel is laid out in a
// portrait phone's reference of 540 x 960 units (origin at the centre, y up) and scaled as a
// whole to fit the rectangle it is put in, so it reads the same on any canvas.
#include <functional>
#include <string>

#include "content/palette/Palette.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Behaviour;
class Button;
class Image;
class Text;
class World;
}  // namespace eng

namespace content::panels {

inline constexpr eng::Vec2 kReference{540, 960};

// Colours of the panels: the screen's own colours, and a few that only the panels use.
inline constexpr eng::Color kDim{0.12f, 0.06f, 0.16f, 0.86f};
inline constexpr eng::Color kCard = ui::kSolidPanel;
inline constexpr eng::Color kInk = ui::kInk;
inline constexpr eng::Color kWhite{1, 1, 1, 1};
inline constexpr eng::Color kGold = ui::kGold;
inline constexpr eng::Color kGo{0.30f, 0.78f, 0.36f, 1};
inline constexpr eng::Color kAd{1.0f, 0.55f, 0.15f, 1};
inline constexpr eng::Color kPink = ui::kBar;
inline constexpr eng::Color kTrack = ui::kBarTrack;
inline constexpr eng::Color kMuted{0.85f, 0.82f, 0.88f, 1};

// A panel's root, 540 x 960, scaled to fit its parent's rectangle, hidden: behaviours added
// to it wake only when it is shown, after the builder has set every reference.
eng::GameObject PanelRoot(eng::World& w, eng::GameObject parent, std::string name);
// A rectangle at an anchored position.
eng::GameObject Widget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size);
// A hidden widget.
eng::GameObject HiddenWidget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size);
// A plain coloured image; decoration lets presses through.
eng::Image* Fill(eng::GameObject o, eng::Color color, bool catchesPresses = false);
eng::Text* Label(eng::GameObject o, std::string text, int fontSize, eng::Color color, bool bold = true);
// A full-panel dark backdrop that catches presses, so the run below takes none.
void Backdrop(eng::World& w, eng::GameObject panel, eng::Color color = kDim);
// A button: a coloured face with child 0 "Label".
eng::Button* ButtonWidget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size,
                          eng::Color face, std::string label, int fontSize = 34);
// The same with child 1 "AdIcon", a second button (the "watch an ad" badge) that shares the
// first one's handler.
eng::Button* AdButtonWidget(eng::World& w, eng::GameObject parent, std::string name, eng::Vec2 at, eng::Vec2 size,
                            std::string label, int fontSize = 34);
// Binds a press of the button (and of its child 1 badge, if any) to a method of a behaviour.
void OnPress(eng::Button* button, eng::Behaviour* target, const char* method, int arg = 0);
// Binds a press to a plain call that needs no object (a gameplay-manager operation).
void OnPress(eng::Button* button, eng::GameObject owner, std::function<void()> call);

}  // namespace content::panels
