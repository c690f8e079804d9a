#pragma once
// The form resources of the report-comment windows: the comment master (FORM3), the report-comment
// rows (FORM6) and the remarks (FORM7).
#include "runtime/form_resource.h"

namespace qv::labedit {

FormSpec form3_spec();
FormSpec form6_spec();
FormSpec form7_spec();

}  // namespace qv::labedit
