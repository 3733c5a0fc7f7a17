// The rules that hold between any two events, whatever the player did: the bars inside their
// ranges, the layout rule, the holders hidden with their photographs, the display and the name
// label showing nothing or one and the same bird, and nothing but the scene and the markers moved.
#pragma once

#include "player.h"

#include <QRect>

#include <vector>

namespace robust {

class Invariants {
public:
    // Takes the start state as the one that must last.
    explicit Invariants(const testsupport::Game &game);

    // Checks every rule and the player's expectation; a broken rule fails the current test.
    // `shown` is set to what the display shows.
    void Verify(const Expectation &expect, ShownBird &shown) const;

private:
    void VerifyBars(const Expectation &expect) const;
    void VerifyControls() const;
    void VerifyDisplay(ShownBird &shown) const;

    const testsupport::Game &game_;
    std::int16_t hMax_, vMax_;
    std::vector<QRect> places_;      // every control's place at start; the images' are not kept
    std::vector<bool> hidden_;       // every control's
    std::vector<qint64> holderKeys_; // each holder's photograph, in BirdTable order
};

} // namespace robust
