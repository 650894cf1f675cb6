/*
 * Small helpers shared by the prefab builders: they create objects, place children and attach
 * meshes, colliders and bodies. A builder calls NewRoot, adds parts with the other helpers, then
 * calls Finish, so a live object stays inactive until it is whole.
 */
#include "content/prefabs/Build.h"

#include "engine/components/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Ids.h"
#include "engine/scene/World.h"

namespace content {

// An empty parent means a template: the object goes into the template scene and its active state
// is left alone. With a parent the object is live and comes back inactive, so the caller must
// activate it.
eng::GameObject NewRoot(eng::World& world, eng::GameObject parent, std::string name) {
    if (!parent) return world.CreateObjectIn(eng::kTemplateScene, std::move(name));
    eng::GameObject root = world.CreateObject(std::move(name), parent);
    root.SetActive(false);
    return root;
}

// Call this last, after all children and components are in place. A builder whose object should
// start hidden, such as BuildBarStand, doesn't call it.
void Finish(eng::GameObject root) { root.SetActive(true); }

eng::GameObject Child(eng::World& world, eng::GameObject parent, std::string name, eng::Vec3 localPosition) {
    eng::GameObject o = world.CreateObject(std::move(name), parent);
    o.SetLocalPosition(localPosition);
    return o;
}

eng::GameObject HiddenChild(eng::World& world, eng::GameObject parent, std::string name,
                            eng::Vec3 localPosition) {
    // The child is placed before it is switched off, so it is already in position when later
    // shown.
    eng::GameObject o = Child(world, parent, std::move(name), localPosition);
    o.SetActive(false);
    return o;
}

eng::MeshRenderer* AddMesh(eng::GameObject obj, eng::MeshRef mesh, eng::MaterialRef material) {
    auto* r = obj.AddComponent<eng::MeshRenderer>();
    r->mesh = std::move(mesh);
    r->SetMaterial(std::move(material));
    return r;
}

eng::MeshRef BoxMesh(eng::Vec3 size) { return eng::Mesh::Cube(size); }

eng::MeshRef SphereMesh(float radius) { return eng::Mesh::Sphere(radius); }

eng::MeshRef ConeMesh(float radius, float height) {
    return eng::Mesh::Round(eng::Mesh::Shape::Cone, "Cone", radius, height);
}

eng::MeshRef CylinderMesh(float radius, float height) {
    return eng::Mesh::Round(eng::Mesh::Shape::Cylinder, "Cylinder", radius, height);
}

eng::MeshRef TorusMesh(float ringRadius, float tubeRadius) {
    // The 1.0f only fills the height slot of Round, so that the tube radius lands in the argument
    // after it.
    return eng::Mesh::Round(eng::Mesh::Shape::Torus, "Torus", ringRadius, 1.0f, tubeRadius);
}

eng::MeshRef CapsuleMesh(float radius, float height) {
    return eng::Mesh::Round(eng::Mesh::Shape::Capsule, "Capsule", radius, height);
}

eng::BoxCollider* AddTriggerBox(eng::GameObject obj, eng::Vec3 size, eng::Vec3 center) {
    // The same box as a solid one, then flagged so that it reports contact without blocking
    // movement. The centre is an offset from the object: size y 2 with centre y 1 covers heights 0
    // to 2.
    eng::BoxCollider* box = AddSolidBox(obj, size, center);
    box->SetIsTrigger(true);
    return box;
}

eng::BoxCollider* AddSolidBox(eng::GameObject obj, eng::Vec3 size, eng::Vec3 center) {
    auto* box = obj.AddComponent<eng::BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

eng::Rigidbody* AddKinematicBody(eng::GameObject obj) {
    auto* rb = obj.AddComponent<eng::Rigidbody>();
    // Kinematic bodies ignore forces, so the object moves only as code moves it.
    rb->isKinematic = true;
    rb->useGravity = false;
    return rb;
}

}  // namespace content
