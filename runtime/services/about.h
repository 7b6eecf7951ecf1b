// Who the program is: its names, the desktop's id for it, its version and
// who makes it. The game fills one in and hands it down; the runtime names
// the program only through it (the window titles, --version, the lines
// that refuse an argument, what the desktop and the X server are told).
#pragma once

#include <string>

namespace rf {

struct AboutProgram {
    std::string display_name;         // the name people read: message boxes' titles, the application's name
    std::string program_name;         // the command that runs it: --version, the one-line messages
    std::string app_id;               // the desktop entry's name (without .desktop): Wayland's app id
    std::string version;              // --version's
    std::string organization_name;    // who makes it
    std::string organization_domain;  // their domain, for what the toolkit keeps per organisation
};

}  // namespace rf
