#pragma once
#include "QtSession.h"
#include "qt/SoleInstance.h"

#include <chrono>
#include <future>

// A later start of the program, made beside this process's event loop, which must run for a running copy
// in this process to answer it.
inline SoleInstance::Outcome laterLaunch(const FolderItem& storeFile) {
    auto launch = std::async(std::launch::async, [=] { return SoleInstance::claim(storeFile, [] {}).outcome; });
    waitFor([&] { return launch.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 15000);
    return launch.get();
}
