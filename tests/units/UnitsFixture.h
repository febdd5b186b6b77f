#pragma once

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

#include "../match/FreshRun.h"
#include "../match/MatchFixture.h"
#include "board/Actor.h"
#include "board/Board.h"
#include "board/Enemy.h"
#include "board/KorrinCell.h"
#include "engine/audio/AudioClip.h"
#include "match/Game.h"
#include "match/RankManager.h"
#include "support/Sound.h"
#include "support/SoundBank.h"
#include "units/Arrow.h"

// A Light World match scene whose board is emptied and then arranged by hand. A Barracks
// captain in the top-right corner keeps the floor from ending, and a ready Warrior below it
// keeps the player's turn going after a unit's action (and, as an attacking unit, keeps the
// reroll rule from turning the arranged units into others).
class UnitsFixture : public MatchFixture {
  protected:
    static constexpr BoardPoint kCaptainPoint{7, 7};
    static constexpr BoardPoint kReservePoint{7, 5};

    void SetUp() override {
        ResetMatchSettings();
        // Effects that last long enough for a test to read every one it played.
        for (const std::string& name : SoundBank::EffectNames()) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = name;
            clip->sampleRate = 1;
            clip->samples.assign(1000, 0.0f);
            engine.resources.RegisterClip(clip);
        }
        Arrow::RegisterTemplate(engine.resources);
        StartLevel(1);
        ClearBoard();
        captain = Put(ActorType::Barracks, kCaptainPoint);
        captain->SetCaptain(false);
        reserve = Put(ActorType::Warrior, kReservePoint);
        game()->UpdateInventory();
        soundMark = AllSounds().size();
    }

    void ClearBoard() {
        for (const auto& ref : std::vector<engine::Ref<Actor>>(board()->units)) {
            Actor* a = ref.get();
            if (!a) continue;
            if (KorrinCell* c = a->cell.get()) c->RemoveActor();
            engine.DestroyImmediate(&a->gameObject());
        }
        board()->units.clear();
        game()->UpdateInventory();
    }

    // An actor that has been on the board since the floor began.
    Actor* Put(ActorType kind, BoardPoint p) {
        Actor* a = board()->SpawnActor(kind, Cell(p));
        if (a) a->firstTurn = false;
        game()->UpdateInventory();
        return a;
    }
    template <class T>
    T* Put(ActorType kind, BoardPoint p) {
        return dynamic_cast<T*>(Put(kind, p));
    }
    Enemy* PutEnemy(ActorType kind, BoardPoint p) { return Put<Enemy>(kind, p); }

    // One whole enemy phase, as when the player's last unit has acted.
    void EnemyPhase() {
        game()->EndTurn();
        for (int i = 0; i < 60 * 30 && game()->isEnemyTurn; ++i)
            Frames(1);
        Frames(2);
    }

    static bool Contains(const std::vector<BoardPoint>& points, BoardPoint p) {
        return std::find(points.begin(), points.end(), p) != points.end();
    }

    // Off the board without a death, as the board clears a floor.
    void Remove(Actor* a) {
        if (KorrinCell* c = a->cell.get()) c->RemoveActor();
        std::erase(board()->units, engine::Ref<Actor>(a));
        engine.DestroyImmediate(&a->gameObject());
        game()->UpdateInventory();
    }

    KorrinCell* Cell(BoardPoint p) { return board()->CellAt(p); }
    ActorType KindAt(BoardPoint p) { return MatchFixture::KindAt(p.x, p.y); }
    Actor* ActorAt(BoardPoint p) { return MatchFixture::ActorAt(p.x, p.y); }
    void Click(BoardPoint p) { MatchFixture::Click(p.x, p.y); }

    int CountOf(ActorType kind) {
        int n = 0;
        for (const auto& ref : board()->units) {
            if (ref && ref->type == kind) ++n;
        }
        return n;
    }

    // The effects played since the board was arranged, in order.
    std::vector<std::string> Sounds() {
        std::vector<std::string> all = AllSounds();
        return {all.begin() + static_cast<std::ptrdiff_t>(soundMark), all.end()};
    }
    int SoundCount(const std::string& name) {
        int n = 0;
        for (const std::string& s : Sounds())
            n += s == name;
        return n;
    }

    int EnemiesKilled() { return RankManager::GetStat(StatType::EnemyKilled); }

    Actor* captain = nullptr;
    Actor* reserve = nullptr;

  private:
    std::vector<std::string> AllSounds() {
        std::vector<std::string> names;
        for (const auto& object : engine.objects()) {
            Sound* sound = object->GetComponent<Sound>();
            if (sound && sound->audioSource && sound->audioSource->clip) {
                names.push_back(sound->audioSource->clip->name);
            }
        }
        return names;
    }

    size_t soundMark = 0;
};
