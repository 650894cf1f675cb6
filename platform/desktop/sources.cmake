# Pieces of the desktop backend that need no window or sound device (the mixer, the PNG
# writer, the built-in font and its layout, the primitive shapes, the choice of video driver)
# live in the platform library, so tests and the headless programs can use them too.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/desktop/BitmapFont.cpp
  platform/desktop/PngWriter.cpp
  platform/desktop/ShapeMesh.cpp
  platform/desktop/SoftwareMixer.cpp
  platform/desktop/TextLayout.cpp
  platform/desktop/VideoPlan.cpp
)

# The SDL2 + OpenGL backend itself.
list(APPEND GLZ_DESKTOP_SOURCES
  platform/desktop/DesktopDevice.cpp
  platform/desktop/GlFunctions.cpp
  platform/desktop/GlRenderer.cpp
  platform/desktop/GlRenderer_Ui.cpp
  platform/desktop/GlRenderer_Warm.cpp
  platform/desktop/GlShaders.cpp
  platform/desktop/SdlApp.cpp
  platform/desktop/SdlAudioOut.cpp
  platform/desktop/SdlInput.cpp
)
