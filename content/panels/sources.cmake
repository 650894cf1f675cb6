# The panels of the screens after a level, the store and the popups.
list(APPEND GLZ_CONTENT_SOURCES
  content/panels/HandArt.cpp
  content/panels/MetaPanels.cpp
  content/panels/PanelKit.cpp
  content/panels/PopupPanels.cpp
  content/panels/StorePanel.cpp
  content/panels/UnlockShapePanel.cpp
  content/panels/WinMultiplierPanel.cpp
)
