// One frame step of a busy scene: 100 objects, 64 colour fades and 100 position tweens.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Shortcuts.h"

namespace {

class Spinner : public engine::Component {
  public:
    void Update() override { transform().localEulerAngles.z += 1; }
};

void BM_EngineFrameStep(benchmark::State& state) {
    engine::Engine e;
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* o = e.CreateObject("object " + std::to_string(i));
        o->AddComponent<Spinner>();
        o->AddComponent<engine::SpriteRenderer>();
        objects.push_back(o);
    }
    // Endless yoyo loops keep the load steady for as long as the benchmark runs.
    for (int i = 0; i < 64; ++i) {
        auto* r = objects[static_cast<size_t>(i)]->GetComponent<engine::SpriteRenderer>();
        engine::DOColor(*r, engine::Color::Black(), 1)->SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (engine::GameObject* o : objects) {
        engine::DOLocalMove(o->transform(), {100, 50, 0}, 2)->SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) {
        e.Step(1.0f / 60);
    }
    state.counters["tweens"] = static_cast<double>(e.tweens.activeCount());
}
BENCHMARK(BM_EngineFrameStep);

}  // namespace
