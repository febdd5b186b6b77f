/*
 * Checks the order in which the engine calls a component's methods, and when creating, destroying,
 * activating and loading take effect. Recorder components append their tag and the method name to
 * one shared list, and the tests compare that list after stepping the engine with Frames. Most
 * lists are cleared first, so that only the calls of the step under test remain. Further tests
 * cover world positions, scene changes, errors for unknown names and scaled time.
 */
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/tween/Shortcuts.h"

namespace {

// Shared by all recorders so that calls of different components keep their order relative to each
// other. The LifecycleTest constructor empties it for each test.
std::vector<std::string> calls;

class Recorder : public engine::Component {
  public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { calls.push_back(tag_ + ".Start"); }
    void Update() override { calls.push_back(tag_ + ".Update"); }
    void OnDisable() override { calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(tag_ + ".OnDestroy"); }

  private:
    std::string tag_;
};

class LifecycleTest : public EngineFixture {
  protected:
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, StepsRunInOrderAndUpdatesFollowCreationOrder) {
    engine.CreateObject("a")->AddComponent<Recorder>("a");
    engine.CreateObject("b")->AddComponent<Recorder>("b");
    // Awake and OnEnable run inside AddComponent when the object is active; no frame is needed.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    calls.clear();
    Frames(1);
    // All the Starts come before the first Update, so an Update can rely on every component
    // started in that pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesRefs) {
    engine::GameObject* object = engine.CreateObject("doomed");
    auto* recorder = object->AddComponent<Recorder>("d");
    engine::Ref<Recorder> ref(recorder);
    engine::Ref<engine::GameObject> objectRef(object);
    Frames(1);
    calls.clear();

    engine.Destroy(object);
    EXPECT_TRUE(objectRef);  // still there until the frame ends
    // Disabling happens at once, while OnDestroy waits for the end of the frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"d.OnDisable"}));
    // A doomed object is no longer found by type, although references to it still hold.
    EXPECT_TRUE(engine.FindObjectsOfType<Recorder>().empty());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(calls.back(), "d.OnDestroy");
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
    engine::GameObject* parent = engine.CreateObject("parent");
    engine::GameObject* child = engine.CreateObject("child", &parent->transform());
    engine::Ref<engine::GameObject> childRef(child);
    engine.Destroy(parent);
    Frames(1);
    EXPECT_FALSE(childRef);
    // Only the parent was destroyed by name, so an empty list shows that the child went with it.
    EXPECT_TRUE(engine.objects().empty());
}

TEST_F(LifecycleTest, InactiveObjectsAreNotUpdatedAndWakeWhenActivated) {
    engine::GameObject* object = engine.CreateObject("sleeper");
    // Made inactive before the component is added, so that even Awake is put off until the object
    // is activated.
    object->SetActive(false);
    object->AddComponent<Recorder>("s");
    Frames(1);
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update"}));
}

// Wakes other objects from its Start, as a menu opening a panel does.
class Waker : public Recorder {
  public:
    Waker(std::string tag, std::vector<engine::GameObject*> sleepers)
        : Recorder(tag), sleepers_(std::move(sleepers)) {}
    void Start() override {
        // Logs its own Start first, so the calls of the woken objects follow "w.Start" in the
        // list.
        Recorder::Start();
        for (engine::GameObject* sleeper : sleepers_)
            sleeper->SetActive(true);
    }

  private:
    std::vector<engine::GameObject*> sleepers_;
};

TEST_F(LifecycleTest, ComponentsWokenByAStartStartInCreationOrderAndUpdateInIt) {
    // "old" is made before the waker, "new" after it: only "new" is still ahead in the pass.
    engine::GameObject* older = engine.CreateObject("old");
    older->SetActive(false);
    older->AddComponent<Recorder>("old");
    engine::GameObject* newer = engine.CreateObject("new");
    newer->SetActive(false);
    engine::GameObject* waker = engine.CreateObject("waker");
    waker->SetActive(false);
    waker->AddComponent<Waker>("w", std::vector<engine::GameObject*>{older, newer});
    // Its object is older than the waker's, but its component is added later. The order of calls
    // follows the components: old, w, new, f.
    newer->AddComponent<Recorder>("new");
    // Made inactive again before its first frame: it must start once, when it comes back.
    engine::GameObject* flicker = engine.CreateObject("flicker");
    flicker->AddComponent<Recorder>("f");
    // Awake and OnEnable have already run for this one, but Start is still owed.
    flicker->SetActive(false);
    // Activated before the list is cleared, so the waker's own Awake and OnEnable do not appear
    // below.
    waker->SetActive(true);
    calls.clear();

    Frames(1);
    // While w starts, the pass has already gone by "old", so "old" wakes now but starts on the
    // next frame, and has no Update until then. "new" lies ahead and still starts in this pass.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"w.Start", "old.Awake", "old.OnEnable", "new.Awake",
                                        "new.OnEnable", "new.Start", "w.Update", "new.Update"}));
    calls.clear();
    flicker->SetActive(true);
    Frames(1);
    // "f" gets OnEnable again but no second Awake. The Start that "old" was owed comes before that
    // of "f", as its component is older.
    EXPECT_EQ(calls, (std::vector<std::string>{"f.OnEnable", "old.Start", "f.Start", "old.Update",
                                               "w.Update", "new.Update", "f.Update"}));
}

TEST_F(LifecycleTest, WorldPositionFollowsParentsScaleAndRotation) {
    engine::GameObject* parent = engine.CreateObject("parent");
    parent->transform().localPosition = {100, 0, 0};
    parent->transform().localScale = {2, 2, 2};
    parent->transform().localEulerAngles = {0, 0, 90};
    engine::GameObject* child = engine.CreateObject("child", &parent->transform());
    child->transform().localPosition = {10, 0, 0};
    // Scale applies first, then rotation, then position: 10 along x becomes 20, the quarter turn
    // about z points it along y, and adding 100 to x gives (100, 20).
    const engine::Vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 20, 1e-3);

    // Reparenting keeps the world position by default.
    engine::GameObject* other = engine.CreateObject("other");
    other->transform().localPosition = {-50, 5, 0};
    // The child's local position has to change for this: measured from (-50, 5), the point (100,
    // 20) is (150, 15).
    child->transform().SetParent(&other->transform());
    EXPECT_NEAR(child->transform().position().x, 100, 1e-3);
    EXPECT_NEAR(child->transform().position().y, 20, 1e-3);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(LifecycleTest, SceneLoadReplacesSceneObjectsAndKeepsPersistentOnes) {
    int built = 0;
    engine.RegisterScene("first", [&](engine::Engine& e) { e.CreateObject("from first"); });
    engine.RegisterScene("second", [&](engine::Engine& e) {
        ++built;
        e.CreateObject("from second");
    });
    engine.LoadScene("first");
    Frames(1);
    engine::GameObject* keeper = engine.CreateObject("keeper");
    // Exempts the object from the clearing that the next scene load does.
    engine.DontDestroyOnLoad(keeper);
    engine::Ref<engine::GameObject> keeperRef(keeper);
    engine::Ref<engine::GameObject> old(engine.Find("from first"));

    engine.LoadScene("second");
    // LoadScene only notes the request; the builder runs when the frame ends, so code later in the
    // same frame still sees the old scene.
    EXPECT_EQ(built, 0);  // not before the frame ends
    Frames(1);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(engine.activeScene(), "second");
    EXPECT_FALSE(old);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(engine.Find("from second"), nullptr);
}

TEST_F(LifecycleTest, UnknownSceneAndTemplateLogErrors) {
    engine.LoadScene("nowhere");
    EXPECT_TRUE(Logged("Scene \"nowhere\" is not registered"));
    // An unknown name gives a null pointer and a logged error instead of an exception.
    EXPECT_EQ(engine.resources.Instantiate(engine, "Nothing"), nullptr);
    EXPECT_EQ(engine.resources.GetSprite("no-such-sprite"), nullptr);
    EXPECT_TRUE(Logged("Unknown template \"Nothing\""));
    EXPECT_TRUE(Logged("Unknown sprite \"no-such-sprite\""));
}

TEST_F(LifecycleTest, TimeScaleSplitsScaledAndUnscaledTime) {
    engine.SetTimeScale(0.25f);
    Frames(60);
    EXPECT_NEAR(engine.time.time, 0.25, 1e-4);
    EXPECT_NEAR(engine.time.unscaledTime, 1.0, 1e-4);
    EXPECT_NEAR(engine.time.realtimeSinceStartup, 1.0, 1e-4);
    // Sixty frames of 1/60 second make one unscaled second. At a scale of 0.25 the game's clock
    // moves a quarter of that, and each frame's deltaTime is scaled in the same way.
    EXPECT_FLOAT_EQ(engine.time.deltaTime, 0.25f / 60);
}

}  // namespace
