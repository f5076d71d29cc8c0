// Starts the desktop's handler for a URL and watches it from the event loop, never waiting for it.
#pragma once

#include <QObject>
#include <functional>

class QUrl;

namespace zolvane {

// Runs xdg-open, found on the PATH, with the encoded URL as its one argument, without a shell.
// Throws ServiceFailure when it cannot be started. When it later exits with any status but 0,
// or is killed, the event loop calls `onFailure`. A handler that stays open, as xdg-open does
// while the browser it started runs, is neither waited for nor ended, not even when the program
// ends. The watch ends with `owner`.
void StartUrlHandler(const QUrl& url, QObject& owner, std::function<void()> onFailure);

}  // namespace zolvane
