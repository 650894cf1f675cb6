# Our own synthesised sounds and the sound manager's object.
list(APPEND GLZ_CONTENT_SOURCES
  content/audio/GameClips.cpp
  content/audio/SoundManagerPrefab.cpp
  content/audio/SynthBuffer.cpp
)
