# Text without a window: the font files found and checked, their glyphs rasterised into a
# distance-field atlas by stb_truetype (Debian's libstb-dev, header only), the built-in pixel
# font, and the layout. No SDL or GL here, so any backend can draw from it.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/text/BitmapFont.cpp
  platform/text/DistanceField.cpp
  platform/text/Font.cpp
  platform/text/FontBuild.cpp
  platform/text/FontCheck.cpp
  platform/text/FontLoad.cpp
  platform/text/TextLayout.cpp
)
