#pragma once
#include <QString>

#include <functional>

// Opens a URL or a file with the desktop's default application (xdg-open). `failed` is delivered as an event
// of its own when there is no opener, or when it says that nothing could open the target.
void openWithDefaultApplication(const QString& target, std::function<void()> failed);
