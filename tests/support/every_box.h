// Every message box the game can show, in the language installed for the
// texts (rf::install_translator), as the rules show them: a headless game
// refuses level 6 down to level 1 (five refusals), completes level 1 and
// then the last level.
#pragma once

#include <string>
#include <vector>

namespace rockfling::testing {

std::vector<std::string> every_box_text();

}  // namespace rockfling::testing
