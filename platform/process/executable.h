// Where the running program lives, for files shipped beside it (message
// catalogues).
#pragma once

#include <filesystem>

namespace platform {

// Directory of the running executable; empty when it cannot be determined.
std::filesystem::path ExecutableDirectory();

}  // namespace platform
