# Remote configuration: the service's interface, its values and the process-wide slot.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/remote/RemoteConfig.cpp
)
