#pragma once

// Gives the board a maker for every kind this folder defines.
class UnitFactory {
  public:
    UnitFactory() = delete;

    // Safe to call again: each kind's maker is simply replaced by the same one.
    static void RegisterAll();
};
