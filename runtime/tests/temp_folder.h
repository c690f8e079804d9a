#pragma once
// The Qt front's tests name testsupport's scratch folder by its earlier name.
#include "testsupport/scratch_folder.h"

namespace testing_support {
using TempFolder = qv::testsupport::ScratchFolder;
}  // namespace testing_support
