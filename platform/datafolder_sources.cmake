# The per-user data folder (command-line flag, environment, XDG rules).
list(APPEND GLZ_PLATFORM_SOURCES
  platform/DataFolder.cpp
)
