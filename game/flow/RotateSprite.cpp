/*
 * Turns the object by speed times the frame time each frame, so 50 gives 50 degrees a second at
 * any frame rate.
 */
#include "game/flow/RotateSprite.h"

void RotateSprite::Update() { gameObject().Rotate({0, 0, speed * DeltaTime()}); }
