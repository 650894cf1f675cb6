# Pieces of the desktop backend that need no window or sound device (the mixer, the PNG
# writer, the primitive shapes, the choice of video driver)
# live in the platform library, so tests and the headless programs can use them too.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/desktop/PngWriter.cpp
  platform/desktop/ShapeMesh.cpp
  platform/desktop/SoftwareMixer.cpp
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

# The PNG encoder of screenshots is stb_image_write, from Debian's libstb-dev (header only, in
# the system's include folder).
find_path(GLZ_STB_INCLUDE_DIR stb/stb_image_write.h)
if(NOT GLZ_STB_INCLUDE_DIR)
  message(FATAL_ERROR "stb/stb_image_write.h not found: install libstb-dev (scripts/bootstrap does)")
endif()
