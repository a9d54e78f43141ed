#include "platform/process/SessionBus.h"

// Elsewhere the accessibility bridge does not go through a session bus.
void SessionBus::neverLaunchOne() {}
