# The finish, the bar and the truck road: stations, sell points, thieves, the bar and its
# stands, ending gates, the truck and the kids.
list(APPEND GLZ_CONTENT_SOURCES
  content/prefabs/BarPrefabs.cpp
  content/prefabs/FinishAnimators.cpp
  content/prefabs/FinishStationPrefabs.cpp
  content/prefabs/KidPrefabs.cpp
  content/prefabs/SellPrefabs.cpp
  content/prefabs/ThiefPrefabs.cpp
  content/prefabs/TruckPrefabs.cpp
)
