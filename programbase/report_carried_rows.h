#pragma once
// The first ten result rows of the data-entry window that every report program carries. No window of a
// report program raises them; each acts on the window that raised it, like the window it was made for.
// On Enter a row commits what was typed into the visit being entered, as the item that the grid page on
// view gives the row, shows it in its display form and passes the focus to the row below.
#include "runtime/event.h"

namespace qv {

class ReportModule;

class ReportCarriedRows {
public:
    explicit ReportCarriedRows(ReportModule& m);

    // EDIT247_CHANGE ... EDIT256_CHANGE: row r of the grid is the box EDIT(246 + r).
    template <int Row>
    void EDIT_CHANGE(Event& event) {
        row_change(event, Row);
    }

private:
    void row_change(Event& event, int row);
    ReportModule& m_;
};

}  // namespace qv
