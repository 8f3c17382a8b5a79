#pragma once

namespace app {

// Takes out of the process's environment what the XDG base-directory rules say to ignore:
// a relative XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME or
// XDG_RUNTIME_DIR, and the relative entries of XDG_CONFIG_DIRS and XDG_DATA_DIRS. Called
// before SDL or any library starts, so that none of them (the sound client among them)
// writes below the working directory. Nothing on Windows.
void DropRelativeXdgFolders();

}  // namespace app
