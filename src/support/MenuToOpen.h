#pragma once

// The sub-screen the main menu opens when a match returns to it.
enum class MenuToOpen { Main = 0, Level = 1, Bonus = 2 };
