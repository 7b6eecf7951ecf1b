// Windows that have closed, kept a moment before they are deleted.
#pragma once

class QWidget;

namespace rf {

// A window that closes (a window unloaded, a message box answered) stays,
// hidden, for a moment before it is deleted: an assistive client told that
// it closed may still ask for its name and role, and a window already gone
// would leave Qt warning about each such question on stderr.
void retire_window(QWidget* window);
// Deletes the closed windows still waiting; for the end of the program.
void delete_retired_windows();

}  // namespace rf
