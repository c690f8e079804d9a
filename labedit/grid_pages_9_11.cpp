// Grid pages 9 to 11: not laid out yet; they draw as pages without rows.
#include "labedit/grid_pages.h"

namespace qv::labedit::grid {

const Page& page_9() { return page_without_rows(); }
const Page& page_10() { return page_without_rows(); }
const Page& page_11() { return page_without_rows(); }

}  // namespace qv::labedit::grid
