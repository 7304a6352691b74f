#pragma once

namespace orvana {

// Starts the desktop host and runs until the main window closes. Returns the exit status.
int runHost(int argc, char** argv);

}  // namespace orvana
