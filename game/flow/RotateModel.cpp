/*
 * Scales the per-axis angles by speed and frame time, so the turn rate does not depend on the
 * frame rate.
 */
#include "game/flow/RotateModel.h"

void RotateModel::Update() { gameObject().Rotate(rotaionAngles * (speed * DeltaTime())); }
