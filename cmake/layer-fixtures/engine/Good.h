#pragma once
// Fixture: only allowed includes.
#include <thread>
#include <nlohmann/json.hpp>
#include "platform/Window.h"
