/*
 * Spawns each defined unit kind through the board and checks the class, type and side of what
 * comes out, then checks that kinds outside the table produce nothing.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "UnitsFixture.h"
#include "board/ActorFactory.h"
#include "board/Attacker.h"

namespace {

class UnitFactoryTest : public UnitsFixture {};

// The typeid of a reference gives the object's real class. The demangled text is allocated with
// malloc, hence free as the deleter, and the mangled name is returned if demangling fails.
std::string ClassName(const Actor& a) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(a).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(a).name();
}

TEST_F(UnitFactoryTest, TheBoardMakesEveryNamedKindAsTheClassOfThatName) {
    int made = 0;
    for (int n = 1; n < ActorFactory::kindLimit; ++n) {
        if (!IsDefinedActorType(n)) continue;
        const auto kind = static_cast<ActorType>(n);
        SCOPED_TRACE(ActorTypeName(kind));
        // Kinds fill the board row by row, so the tenth one made goes to (1, 1).
        Actor* a = Put(kind, {made % 8, made / 8});
        ASSERT_NE(a, nullptr);
        ++made;
        EXPECT_EQ(ClassName(*a), ActorTypeName(kind));
        EXPECT_EQ(a->type, kind);
        // Player units strike; enemies and board objects move by themselves.
        EXPECT_EQ(dynamic_cast<Attacker*>(a) != nullptr, !a->isEnemy);
        EXPECT_EQ(dynamic_cast<Enemy*>(a) != nullptr, a->isEnemy);
    }
    // Guards against a pass in which the loop skipped every kind.
    EXPECT_GT(made, 0);
}

TEST_F(UnitFactoryTest, KindsBeyondTheTableMakeNothing) {
    // One value below the table, the first past its end, and one far beyond it.
    for (int n : {-1, ActorFactory::kindLimit, 1000}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(board()->SpawnActor(static_cast<ActorType>(n), Cell({0, 0})), nullptr);
        EXPECT_EQ(ActorAt({0, 0}), nullptr);
    }
}

}  // namespace
