#pragma once

#include "support/Singleton.h"

// Put on a scene object to keep it alive across scene loads.
class DontDestroyOnLoad : public PersistentSingleton<DontDestroyOnLoad> {};
