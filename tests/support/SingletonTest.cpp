/*
 * Checks how Singleton finds, creates, holds and gives up the one instance of a type, and how
 * PersistentSingleton keeps its instance across scene loads. The instance is reached through
 * static calls, while the objects behind it live in the fixture's engine, so the tests compare the
 * two views. Instance() does the lookup and, if need be, the creation; HasPrivateInstance() tells
 * whether one is held at the moment. engine::Ref is used where an object's death has to be
 * observed, because it reads as false once its target is destroyed.
 */
#include "support/Singleton.h"

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "support/DontDestroyOnLoad.h"

namespace {

class Solo : public Singleton<Solo> {};
class Quitter : public Singleton<Quitter> {};
class Keeper : public PersistentSingleton<Keeper> {};

class SingletonTest : public EngineFixture {
  protected:
    template <class T>
    T* PlaceIn(const std::string& name) {
        return engine.CreateObject(name)->template AddComponent<T>();
    }
    template <class T>
    size_t Live() const {
        return engine.FindObjectsOfType<T>().size();
    }
};

TEST_F(SingletonTest, FindsTheOneInTheScene) {
    Solo* placed = PlaceIn<Solo>("placed");
    // Placing the component does not yet make it the held instance; the first Instance() call
    // looks it up.
    EXPECT_FALSE(Solo::HasPrivateInstance());
    EXPECT_EQ(Solo::Instance(), placed);
    EXPECT_EQ(Solo::GetPrivateInstance(), placed);
    EXPECT_EQ(Live<Solo>(), 1u);
}

TEST_F(SingletonTest, CreatesOneNamedAfterItsTypeWhenThereIsNone) {
    engine::GameObject* parent = engine.CreateObject("parent");
    // The transform passed in becomes the parent of the object that is created.
    Solo::EnsureExists(&parent->transform());
    Solo* made = Solo::GetPrivateInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name, "Solo");
    EXPECT_EQ(made->transform().parent(), &parent->transform());
    EXPECT_EQ(Solo::Instance(), made);
    EXPECT_EQ(Live<Solo>(), 1u);
}

TEST_F(SingletonTest, TwoInTheSceneLogAndAThirdIsCreated) {
    Solo* first = PlaceIn<Solo>("first");
    Solo* second = PlaceIn<Solo>("second");
    Solo* instance = Solo::Instance();
    EXPECT_TRUE(Logged("Two objects of same type"));
    EXPECT_NE(instance, first);
    EXPECT_NE(instance, second);
    // Neither candidate is picked when the choice is ambiguous, so the two placed ones and the new
    // one make three.
    EXPECT_EQ(Live<Solo>(), 3u);
}

TEST_F(SingletonTest, ADestroyedInstanceReadsAsNoneAndTheNextSceneGetsItsOwn) {
    engine.RegisterScene("one",
                         [](engine::Engine& e) { e.CreateObject("a")->AddComponent<Solo>(); });
    engine.RegisterScene("two",
                         [](engine::Engine& e) { e.CreateObject("b")->AddComponent<Solo>(); });
    engine.LoadScene("one");
    // The requested scene is in place after one frame, which is why each load is followed by one.
    Frames(1);
    Solo* a = Solo::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject().name, "a");

    engine.LoadScene("two");
    Frames(1);
    // The held object went away with scene one, and the one in scene two has not been asked for
    // yet.
    EXPECT_FALSE(Solo::HasPrivateInstance());
    Solo* b = Solo::Instance();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->gameObject().name, "b");
    EXPECT_EQ(Live<Solo>(), 1u);
}

TEST_F(SingletonTest, UnloadDestroysAtOnceOrAtTheEndOfTheFrame) {
    Solo* later = Solo::Instance();
    engine::Ref<Solo> watched(later);
    Solo::Unload(false);
    // The instance is given up at once even though its object lives on until the frame ends.
    EXPECT_FALSE(Solo::HasPrivateInstance());
    EXPECT_TRUE(watched);
    Frames(1);
    EXPECT_FALSE(watched);

    // Nothing is held here, so this call makes a new object for the immediate case.
    engine::Ref<Solo> now(Solo::Instance());
    Solo::Unload(true);
    EXPECT_FALSE(now);
}

TEST_F(SingletonTest, NothingIsCreatedWhileShuttingDown) {
    Quitter* placed = PlaceIn<Quitter>("placed");
    EXPECT_EQ(Quitter::Instance(), placed);
    engine.RunQuitSteps();
    EXPECT_TRUE(Quitter::isShuttingDown);
    // Whatever is held is returned...
    EXPECT_EQ(Quitter::Instance(), placed);
    // ...and once it is gone nothing takes its place.
    engine.DestroyImmediate(&placed->gameObject());
    EXPECT_EQ(Quitter::Instance(), nullptr);
    EXPECT_EQ(Live<Quitter>(), 0u);

    // A new instance in a scene means the game runs again.
    Quitter* fresh = PlaceIn<Quitter>("fresh");
    // The flag is cleared as soon as the component is placed, before Instance() is called.
    EXPECT_FALSE(Quitter::isShuttingDown);
    EXPECT_EQ(Quitter::Instance(), fresh);
}

TEST_F(SingletonTest, PersistentInstancesSurviveSceneLoads) {
    engine.RegisterScene("next", [](engine::Engine&) {});
    Keeper* keeper = Keeper::Instance();
    engine::Ref<Keeper> kept(keeper);
    engine::Ref<DontDestroyOnLoad> marker(PlaceIn<DontDestroyOnLoad>("marker"));
    // The control case: a plain singleton must die in the same load, which proves that the load
    // does clear the scene.
    engine::Ref<Solo> scoped(Solo::Instance());
    engine.LoadScene("next");
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(marker);
    EXPECT_FALSE(scoped);
    EXPECT_EQ(Keeper::Instance(), keeper);
}

}  // namespace
