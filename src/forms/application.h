// What the run time sets up once per process, before any form is built: the classic look of the
// controls and the font stand-ins.
#pragma once

class QApplication;

namespace forms {

void PrepareApplication(QApplication &app);

} // namespace forms
