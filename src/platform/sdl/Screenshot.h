#pragma once

#include <SDL_render.h>

#include <filesystem>

namespace platform {

// Writes what the renderer holds now as a PNG file. Reports failures to the log.
bool SaveRendererPng(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace platform
