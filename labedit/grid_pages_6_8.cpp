// Grid pages 6 to 8: not laid out yet; they draw as pages without rows.
#include "labedit/grid_pages.h"

namespace qv::labedit::grid {

const Page& page_6() { return page_without_rows(); }
const Page& page_7() { return page_without_rows(); }
const Page& page_8() { return page_without_rows(); }

}  // namespace qv::labedit::grid
