# The gameplay manager's menus, boosts and dialogs.
list(APPEND GLZ_CONTENT_SOURCES
  content/prefabs/GameManagerMenus.cpp
)
