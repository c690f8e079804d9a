#pragma once
// The twelve page tables of the result grid; each page's file defines its own.
#include "labedit/grid_engine.h"

namespace qv::labedit::grid {

// The note of pages 5 and 6: their Gram stain and general rows print in the B4 report's comments.
inline constexpr const char* kGramPrintLine1 = "* ｸﾞﾗﾑ染色､一部の一般･細菌検査項目は､総合印刷";
inline constexpr const char* kGramPrintLine2 = "  (B4)ではコメント欄(一般検査)に印刷されます。";

const Page& page_0();
const Page& page_1();
const Page& page_2();
const Page& page_3();
const Page& page_4();
const Page& page_5();
const Page& page_6();
const Page& page_7();
const Page& page_8();
const Page& page_9();
const Page& page_10();
const Page& page_11();

// A page whose rows have no items yet: empty captions and cells.
const Page& page_without_rows();

}  // namespace qv::labedit::grid
