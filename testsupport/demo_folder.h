#pragma once
// The demonstration program folder and data folder built in a test's scratch folder, for the tests that
// run a program on realistic data (their test program links the demonstration builder).
#include "demo/demo_builder.h"
#include "testsupport/scratch_folder.h"

namespace qv::testsupport {

// The demonstration data of `examinees` examinees in `folder`, with `folder` as its data-drive prefix.
inline demo::Summary build_demo_folder(const ScratchFolder& folder, long examinees = demo::Options{}.examinees) {
    demo::Options options;
    options.examinees = examinees;
    options.prefix = folder.str() + "/";
    return demo::build_demo(folder.path, options);
}

}  // namespace qv::testsupport
