// Grid pages 2 to 5: not laid out yet; they draw as pages without rows.
#include "labedit/grid_pages.h"

namespace qv::labedit::grid {

const Page& page_2() { return page_without_rows(); }
const Page& page_3() { return page_without_rows(); }
const Page& page_4() { return page_without_rows(); }
const Page& page_5() { return page_without_rows(); }

}  // namespace qv::labedit::grid
