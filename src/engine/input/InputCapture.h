#pragma once

#include <optional>
#include <string>

namespace engine {

// Hands the next raw key or controller button to whoever asked for it (the Controls page),
// before it means anything: while it listens, a press goes here and nowhere else.
//
// Escape always gives up. A controller's presses are all candidates while a button is wanted,
// B and Back too, since those may be the ones being bound; pressing the button already in that
// place keeps it, which is the controller's way out. While a key is wanted, any controller
// button gives up, so a player who picked a key's place with a controller is never stuck there.
class InputCapture {
  public:
    enum class Want { Nothing, Key, PadButton };
    struct Result {
        bool cancelled = false;
        bool isKey = false;
        std::string name;
    };

    void Listen(Want want);
    void Stop() { want_ = Want::Nothing; }
    bool listening() const { return want_ != Want::Nothing; }
    Want wanted() const { return want_; }

    // For the platform: a raw press by the engine's name. True when it was taken, and must
    // then do nothing else.
    bool OfferKey(const std::string& keyName);
    bool OfferPadButton(const std::string& buttonName);

    // What was caught since the last call, once.
    std::optional<Result> TakeResult();

  private:
    void Finish(Result result);

    Want want_ = Want::Nothing;
    std::optional<Result> result_;
};

}  // namespace engine
