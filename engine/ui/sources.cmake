# UI widgets: canvases, rectangles, images, texts, buttons, sliders and press routing.
list(APPEND GLZ_ENGINE_SOURCES
  engine/ui/Canvas.cpp
  engine/ui/Image.cpp
  engine/ui/LayoutGroup.cpp
  engine/ui/PressRouter.cpp
  engine/ui/RectTransform.cpp
  engine/ui/Slider.cpp
  engine/ui/Toggle.cpp
)
