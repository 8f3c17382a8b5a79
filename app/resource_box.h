#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ulmix/error.h"
#include "ulmix/ui/resources.h"

namespace app {

// The name of the built-in box, and of the folder in the working directory whose files
// override the box's one by one.
inline constexpr const char* kResourceBoxName = "resources";

// The folder name under which the game's resources give the built-in file alone, even
// where resources/ holds a copy of it: "built-in/fonts/vorlen.ttf".
inline constexpr std::string_view kBuiltInFolder = "built-in/";

// The game's resources: each file from resources/<name> in the working directory when
// it can be opened there, otherwise from the built-in box; kBuiltInFolder<name> from the
// box only. A program built without the box gets the lookup's error.
ulmix::Result<std::unique_ptr<ulmix::ui::Resources>> OpenResources();

// Writes every file of the built-in box to resources/<path> below the working
// directory, replacing what is there. The first failure ends it with its error; the
// files written before it stay, the failing one is left as it was. A quit signal ends it
// with the file being written removed, and the temporary files that extractions of gone
// processes left beside the files are removed.
ulmix::Status CopyBoxToDisk();

// Writes the bytes to path (relative to the working directory) with
// ulmix::WriteFileAtomically, creating the missing folders: a file there, also a link or a
// FIFO, is replaced by the plain file; a folder on the way that is a link is refused.
ulmix::Status CopyFile(const std::string& path, std::span<const std::uint8_t> data);

}  // namespace app
