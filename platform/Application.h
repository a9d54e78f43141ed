#pragma once

class QApplication;

// Set-up of the Qt application object that the program's controls rely on.
namespace Application {

// Before the application object exists: the rounding of the screen's scale
// factor, and the handling of a window system that cannot be reached.
void prepare();

// Right after the application object exists: the style, the font stand-ins,
// and Qt's messages passed on again, those held back while it was made first.
void configure(QApplication& application);

} // namespace Application
