#pragma once
// How every program of the suite meets the desktop: its window icon, a microscope drawn here at each
// size a desktop asks for, and Qt's Japanese translations, so that Qt's own dialogs (file, print)
// speak as the programs do. The Qt front installs both.
#include <QIcon>

namespace qv {

QIcon program_icon();

// Loads Qt's Japanese translations (qtbase_ja) into the application once; false when the
// translation files are not installed (Qt's dialogs then stay English).
bool install_qt_translations();

}  // namespace qv
