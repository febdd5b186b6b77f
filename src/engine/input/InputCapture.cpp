#include "engine/input/InputCapture.h"

namespace engine {

void InputCapture::Listen(Want want) {
    want_ = want;
    result_.reset();
}

bool InputCapture::OfferKey(const std::string& keyName) {
    if (!listening()) return false;
    if (keyName == "Escape") {
        Finish({true, true, keyName});
    } else if (want_ == Want::Key && !keyName.empty()) {
        Finish({false, true, keyName});
    }
    // An unnamed key or a key while a button is wanted is swallowed, and the listening goes on.
    return true;
}

bool InputCapture::OfferPadButton(const std::string& buttonName) {
    if (!listening()) return false;
    if (want_ == Want::Key) {
        Finish({true, false, buttonName});
    } else if (!buttonName.empty()) {
        Finish({false, false, buttonName});
    }
    return true;
}

std::optional<InputCapture::Result> InputCapture::TakeResult() {
    std::optional<Result> out = std::move(result_);
    result_.reset();
    return out;
}

void InputCapture::Finish(Result result) {
    want_ = Want::Nothing;
    result_ = std::move(result);
}

}  // namespace engine
