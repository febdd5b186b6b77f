/*
 * Holds the single shared dark-world flag, which starts out false.
 */
#include "support/WorldSetting.h"

bool WorldSetting::darkWorld = false;
