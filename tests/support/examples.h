#pragma once

// The worked examples: each button's settings, from the start texts or from
// New as the example says. Their files are in tests/data.
#include "buttonsettings.h"

namespace testsupport {

test::ButtonSettings oneItemExample(); // one-item.txt, filled in after start
test::ButtonSettings subscriptionExample(); // subscription.txt, after New; stop "Yes"
test::ButtonSettings cartExample(); // cart.txt, after New
test::ButtonSettings gardenClubExample(); // garden-club.vok, after New

} // namespace testsupport
