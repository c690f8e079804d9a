/*
 * Each helper makes one expect_message call on the given driver, with title and text.
 */
#include "testsupport/program_dialogs.h"

namespace qv::testsupport {

void expect_second_instance(TestDriver& d) {
    d.expect_message("PREVINSTANCE !", "既に同じアプリケ－ションが起動されています。");
}

void expect_network_busy(TestDriver& d) { d.expect_message("ＢＵＳＹ", kNetworkBusyText); }

}  // namespace qv::testsupport
