#include "screens/HelpScreenTip.h"

#include "match/Game.h"
#include "match/GenerationValues.h"
#include "match/RankManager.h"

namespace {
// Pictures and texts usually sit on objects of their own; one on the tip's own object can
// only be switched off by itself.
void SetShown(engine::Component* part, const engine::Component& tip, bool shown) {
    if (!part) return;
    if (&part->gameObject() == &tip.gameObject()) {
        part->SetEnabled(shown);
    } else {
        part->gameObject().SetActive(shown);
    }
}
}  // namespace

void HelpScreenTip::OnEnable() {
    Reveal(IsRevealed(type));
}

bool HelpScreenTip::IsRevealed(ActorType type) {
    const MatchSettings& settings = MatchSettings::Current();
    if (settings.LoadedLevel()) return true;
    const int rank = GenerationValues::RankFor(RankManager::Instance()->mCurrentRank);
    const auto highestUnit = GenerationValues::MaxPlayerUnitActorType(rank, settings.darkWorld);
    if (static_cast<int>(type) <= static_cast<int>(highestUnit)) return true;
    return GenerationValues::NumOfType(type, rank, settings.darkWorld) > 0;
}

void HelpScreenTip::Reveal(bool reveal) {
    mRevealed = reveal;
    SetShown(sRenderer.get(), *this, reveal);
    SetShown(textMesh.get(), *this, reveal);
    if (questionMark && questionMark.get() != &gameObject()) questionMark->SetActive(!reveal);
}
