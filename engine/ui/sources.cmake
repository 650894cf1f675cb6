# UI widgets: canvases, rectangles, images, texts, buttons, sliders, the on-screen stick and
# press routing.
list(APPEND GLZ_ENGINE_SOURCES
  engine/ui/Canvas.cpp
  engine/ui/Image.cpp
  engine/ui/Joystick.cpp
  engine/ui/LayoutGroup.cpp
  engine/ui/PressRouter.cpp
  engine/ui/RectTransform.cpp
  engine/ui/Slider.cpp
  engine/ui/Toggle.cpp
)
