#pragma once

#include "engine/Component.h"

// The base of every popup component; the manager shows one of them at a time.
class Popup : public engine::Component {};
