# Trigger volumes, rigid bodies and the broadphase.
list(APPEND GLZ_ENGINE_SOURCES
  engine/physics/BoxCollider.cpp
  engine/physics/Collider.cpp
  engine/physics/PhysicsWorld.cpp
  engine/physics/PhysicsWorld_Bodies.cpp
  engine/physics/PhysicsWorld_Contacts.cpp
  engine/physics/PhysicsWorld_Queries.cpp
  engine/physics/Rigidbody.cpp
  engine/physics/Shapes.cpp
  engine/physics/SphereCollider.cpp
  engine/physics/StaticVolumes.cpp
)
