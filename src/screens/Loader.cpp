/*
 * Builds a scene whose single object loads "mainmenu" from its Start.
 */
#include "screens/Loader.h"

#include "engine/Engine.h"

void Loader::Start() {
    engine::Engine::Current().LoadScene("mainmenu");
}

void Loader::BuildScene(engine::Engine& e) {
    e.CreateObject("Loader")->AddComponent<Loader>();
}
