# The engine's core: maths, objects, life events, the main loop and timed sequences.
list(APPEND GLZ_ENGINE_SOURCES
  engine/core/AppEvents.cpp
  engine/core/Log.cpp
  engine/math/Quat.cpp
  engine/scene/Behaviour.cpp
  engine/scene/Component.cpp
  engine/scene/GameObject.cpp
  engine/scene/ObjectIndex.cpp
  engine/scene/PhaseList.cpp
  engine/scene/World.cpp
  engine/scene/WorldFind.cpp
  engine/scene/WorldHierarchy.cpp
  engine/scene/WorldInstantiate.cpp
  engine/scene/WorldLifecycle.cpp
  engine/scene/WorldLoop.cpp
  engine/sequence/Scheduler.cpp
)
