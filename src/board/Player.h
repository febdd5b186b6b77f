#pragma once

#include "engine/Component.h"

// The player's record object; it carries no state of its own.
class Player : public engine::Component {};
