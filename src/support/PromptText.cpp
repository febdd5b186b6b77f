/*
 * Rebuilds the object's text from the bindings and the last device, doing nothing until a compose
 * function is set.
 */
#include "support/PromptText.h"

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

PromptText* PromptText::Attach(engine::GameObject& object, Compose compose) {
    auto* prompt = object.AddComponent<PromptText>();
    prompt->compose_ = compose;
    prompt->Refresh();
    return prompt;
}

void PromptText::Refresh() {
    auto* mesh = gameObject().GetComponent<engine::TextMesh>();
    if (!mesh || !compose_) return;
    const engine::Engine& e = gameObject().engine();
    std::string text = compose_(e.bindings, e.lastDevice);
    // Refresh runs every frame, so the mesh is written only when the wording changes.
    if (mesh->text != text) mesh->text = std::move(text);
}
