#include "framework/FolderNames.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

std::vector<std::string> ReadItemNames(int folder) {
    // A folder stream takes the descriptor it is given, and reads from where it stands: read a copy
    // from the start.
    const int copy = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return {};
    DIR* entries = fdopendir(copy);
    if (entries == nullptr) {
        close(copy);
        return {};
    }
    rewinddir(entries);
    std::vector<std::string> names;
    while (const dirent* entry = readdir(entries))
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
            names.emplace_back(entry->d_name);
    closedir(entries);
    return names;
}
