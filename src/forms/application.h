// What the run time sets up once per process, before any form is built: the classic look of the
// controls and the font stand-ins.
#pragma once

class QApplication;

namespace forms {

// Call before the application is made: a fatal platform error (no display to connect to, no
// platform plugin) then ends the program with Qt's message and status 1, not with a crash.
void ExitOnFatalErrors();

void PrepareApplication(QApplication &app);

} // namespace forms
