# Stand-in remote configuration: the values document, its sources (a file, HTTP through
# libcurl, none), the hub both remote stand-ins fetch through, and the service itself.
list(APPEND GLZ_PLATFORM_SOURCES
  platform/sim/remote/HttpGet.cpp
  platform/sim/remote/RemoteSource.cpp
  platform/sim/remote/RemoteValuesDocument.cpp
  platform/sim/remote/RemoteValuesHub.cpp
  platform/sim/remote/SimRemoteConfig.cpp
)
# The stand-ins keep their outbox in SQLite, read JSON and fetch over HTTP. The platform
# library is made after the fragments are read, so its links are added once it exists.
find_package(CURL REQUIRED)
function(glz_sim_services_link)
  target_link_libraries(glz_platform PUBLIC CURL::libcurl SQLite::SQLite3 nlohmann_json::nlohmann_json)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL glz_sim_services_link)
