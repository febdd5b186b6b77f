/*
 * These tests compare two ways of finding components by type: FindObjectsOfType, which uses lists
 * kept per type, and ScanObjectsOfType, which serves as the reference. Each case is a series of
 * steps that creates, destroys, hides or reloads objects. Every case runs twice, with the lists
 * first asked for before the steps or only after them, and the results are compared again one
 * frame later.
 */
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

class Base : public engine::Component {};
class Derived : public Base {};
// Not a component: reached from one by a cross cast.
struct Tag {
    virtual ~Tag() = default;
};
class Tagged : public engine::Component, public Tag {};
// Matches all five types asked for below: Component, Base and Derived through its first parent,
// Tag through its second.
class TaggedDerived : public Derived, public Tag {};

using Steps = std::function<void(engine::Engine&)>;

struct Case {
    std::string name;
    Steps steps;
};

engine::GameObject* Make(engine::Engine& e, const std::string& name,
                         engine::Transform* parent = nullptr) {
    return e.CreateObject(name, parent);
}

const std::vector<Case> kCases = {
    {"components added to older objects come before newer objects' ones",
     [](engine::Engine& e) {
         engine::GameObject* a = Make(e, "a");
         engine::GameObject* b = Make(e, "b");
         // Components are added in the order b, a, b, a, c, a. A list that only appended would put
         // b's first component ahead of those of the older a.
         b->AddComponent<Derived>();
         a->AddComponent<Tagged>();
         b->AddComponent<TaggedDerived>();
         a->AddComponent<Base>();
         Make(e, "c")->AddComponent<Derived>();
         a->AddComponent<TaggedDerived>();
     }},
    {"an object waiting to be destroyed is left out, then gone",
     [](engine::Engine& e) {
         Make(e, "a")->AddComponent<Derived>();
         engine::GameObject* b = Make(e, "b");
         b->AddComponent<TaggedDerived>();
         Make(e, "child", &b->transform())->AddComponent<Base>();
         Make(e, "c")->AddComponent<Tagged>();
         // The child goes with its parent. The comparison after the steps sees both waiting for
         // destruction, and the one after a frame sees them gone.
         e.Destroy(b);
     }},
    {"a destroyed component stays until the end of the frame",
     [](engine::Engine& e) {
         engine::GameObject* a = Make(e, "a");
         a->AddComponent<Base>();
         // Destroys one component and not its object, then adds another behind it while it is
         // still waiting.
         e.Destroy(a->AddComponent<TaggedDerived>());
         a->AddComponent<Derived>();
     }},
    {"destroyed at once",
     [](engine::Engine& e) {
         Make(e, "a")->AddComponent<Tagged>();
         engine::GameObject* b = Make(e, "b");
         b->AddComponent<Derived>();
         e.DestroyImmediate(b);
         Make(e, "c")->AddComponent<Derived>();
     }},
    {"a deactivated parent hides its children; added while inactive",
     [](engine::Engine& e) {
         engine::GameObject* parent = Make(e, "parent");
         parent->AddComponent<Base>();
         engine::GameObject* child = Make(e, "child", &parent->transform());
         child->AddComponent<TaggedDerived>();
         parent->SetActive(false);
         // Added under a parent that is already inactive, so the list must handle a component that
         // arrives hidden.
         child->AddComponent<Derived>();
         Make(e, "other")->AddComponent<Derived>();
     }},
    {"reactivated",
     [](engine::Engine& e) {
         engine::GameObject* a = Make(e, "a");
         a->AddComponent<Derived>();
         a->SetActive(false);
         Make(e, "b")->AddComponent<Derived>();
         // The object returns after a newer one has joined the lists, and must take its earlier
         // place again.
         a->SetActive(true);
     }},
    {"a scene load keeps persistent objects in place",
     [](engine::Engine& e) {
         e.RegisterScene("next", [](engine::Engine& s) {
             Make(s, "from next")->AddComponent<TaggedDerived>();
         });
         Make(e, "scene")->AddComponent<Derived>();
         // Created between two objects of the scene being left, so both its neighbours vanish from
         // the lists around it. The component added after the load must still sort by this
         // object's age, ahead of the new scene's.
         engine::GameObject* kept = Make(e, "kept");
         kept->AddComponent<Tagged>();
         e.DontDestroyOnLoad(kept);
         Make(e, "scene too")->AddComponent<Base>();
         e.LoadScene("next");
         e.Step(1.0f / 60);
         kept->AddComponent<Derived>();
     }},
};

// Takes the parameter interface on its own because EngineFixture is already the test base.
class TypeIndexTest : public EngineFixture, public ::testing::WithParamInterface<Case> {
  protected:
    // Compares whole results, order included. Asking is not neutral: the first request for a type
    // also sets up its list.
    void ExpectSameAsScan(const std::string& when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(engine.FindObjectsOfType<engine::Component>(),
                  engine.ScanObjectsOfType<engine::Component>());
        EXPECT_EQ(engine.FindObjectsOfType<Base>(), engine.ScanObjectsOfType<Base>());
        EXPECT_EQ(engine.FindObjectsOfType<Derived>(), engine.ScanObjectsOfType<Derived>());
        EXPECT_EQ(engine.FindObjectsOfType<Tag>(), engine.ScanObjectsOfType<Tag>());
        EXPECT_EQ(engine.FindObjectsOfType<TaggedDerived>(),
                  engine.ScanObjectsOfType<TaggedDerived>());
    }
    void Run(bool askFirst) {
        // Asked before the steps, a type's list is kept up as they run; asked after, it is
        // filled from what is there.
        if (askFirst) ExpectSameAsScan("before");
        GetParam().steps(engine);
        ExpectSameAsScan("after the steps");
        Frames(1);
        ExpectSameAsScan("after a frame");
    }
};

TEST_P(TypeIndexTest, ListsKeptFromTheStartMatchAScan) {
    Run(true);
}

TEST_P(TypeIndexTest, ListsFilledLateMatchAScan) {
    Run(false);
}

INSTANTIATE_TEST_SUITE_P(Cases, TypeIndexTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names may hold only letters, digits and underscores, so each
                             // run of other characters becomes one underscore: "children; added"
                             // turns into "children_added". Case names must still differ after
                             // that.
                             std::string name;
                             for (char c : info.param.name) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can have.
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                                 else if (!name.empty() && name.back() != '_')
                                     name += '_';
                             }
                             return name;
                         });

}  // namespace
