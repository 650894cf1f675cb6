/*
 * Tells cones from popsicles, with the numeric values written out.
 */
#pragma once

enum class IceCreamType { Cone = 0, Popsicle = 1 };
