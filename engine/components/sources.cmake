# Renderers, particles, audio, animators and the path follower: data and state for the
# platform's renderer and mixer.
list(APPEND GLZ_ENGINE_SOURCES
  engine/components/AnimationClip.cpp
  engine/components/Animator.cpp
  engine/components/AnimatorClipPlayback.cpp
  engine/components/AnimatorController.cpp
  engine/components/AudioSource.cpp
  engine/components/ParticleSystem.cpp
  engine/components/Path.cpp
  engine/components/PathFollower.cpp
  engine/components/SkinnedMeshRenderer.cpp
  engine/components/TrailRenderer.cpp
)
