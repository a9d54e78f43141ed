#pragma once

class QApplication;

// Set-up of the Qt application object that the program's controls rely on.
namespace Application {

// Before the application object exists: the scale policy takes over from
// Qt's own scaling, and the handling of a window system that cannot be reached.
void prepare();

// Right after the application object exists: the fixed look (style and
// palette), the font stand-ins, and Qt's messages passed on again, those held
// back while it was made first.
void configure(QApplication& application);

} // namespace Application
