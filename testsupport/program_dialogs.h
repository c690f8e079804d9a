#pragma once
// The dialog script entries of the messages that programbase shows for every program, so that each
// program's tests expect them without repeating their texts.
#include "runtime/test_driver.h"

#include <string>

namespace qv::testsupport {

// The text of "ＢＵＳＹ" before the files it names, each on a line of its own.
inline constexpr const char* kNetworkBusyText =
    "現在ネットワークがビジー状態です。\r\n\r\nもう一度あらためてアクセスして下さい。";
// The same up to the first file it names: the files follow it, one a line.
inline const std::string kNetworkBusyBeforeFiles = std::string(kNetworkBusyText) + "\r\n";

// "PREVINSTANCE !": another copy of the program runs.
void expect_second_instance(TestDriver& d);
// "ＢＵＳＹ": a file stayed held by another workstation.
void expect_network_busy(TestDriver& d);

}  // namespace qv::testsupport
