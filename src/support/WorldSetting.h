#pragma once

// Which world is being played. The match settings expose it as Game::darkWorld; support code
// that must not know the match reads it here.
struct WorldSetting {
    static bool darkWorld;
};
