# The on-screen joystick control.
list(APPEND GLZ_ENGINE_TESTS
  tests/engine/joystick/JoystickTest.cpp
)
