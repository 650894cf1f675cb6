#pragma once
// Small helpers the prefab builders share: where a prefab's root goes, meshes with their
// materials, trigger volumes and bodies.
#include <string>

#include "engine/components/Material.h"
#include "engine/components/Mesh.h"
#include "engine/math/Vec3.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Animator;
class BoxCollider;
class MeshRenderer;
class Rigidbody;
class World;
}  // namespace eng

namespace content {

// The root of a prefab: a template (in the template scene, where nothing runs) when `parent`
// is none, else a child of `parent`. A live root starts hidden so that nothing wakes before
// every reference is set; Finish shows it.
eng::GameObject NewRoot(eng::World& world, eng::GameObject parent, std::string name);
void Finish(eng::GameObject root);

// A child at a local position.
eng::GameObject Child(eng::World& world, eng::GameObject parent, std::string name,
                      eng::Vec3 localPosition = {});
// The same, hidden: toppings and slots that a part shows later.
eng::GameObject HiddenChild(eng::World& world, eng::GameObject parent, std::string name,
                            eng::Vec3 localPosition = {});

eng::MeshRenderer* AddMesh(eng::GameObject obj, eng::MeshRef mesh, eng::MaterialRef material);

// Primitive meshes sized in world units.
eng::MeshRef BoxMesh(eng::Vec3 size);
eng::MeshRef SphereMesh(float radius);
eng::MeshRef ConeMesh(float radius, float height);
eng::MeshRef CylinderMesh(float radius, float height);
eng::MeshRef TorusMesh(float ringRadius, float tubeRadius);
eng::MeshRef CapsuleMesh(float radius, float height);

// A trigger box of `size` around the local `center`.
eng::BoxCollider* AddTriggerBox(eng::GameObject obj, eng::Vec3 size, eng::Vec3 center = {});
// A solid box (bodies that fall rest on solid volumes without a body of their own).
eng::BoxCollider* AddSolidBox(eng::GameObject obj, eng::Vec3 size, eng::Vec3 center = {});
// A body moved only by the game: it makes its trigger contacts report and does not fall.
eng::Rigidbody* AddKinematicBody(eng::GameObject obj);

}  // namespace content
