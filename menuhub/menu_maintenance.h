#pragma once
// The maintenance entries: the programs that keep the suite's data and masters, four of them behind
// the maintenance password, each handed a start token on the clipboard.
#include <span>
#include <string>

namespace qv {
class Form;
}

namespace qv::menuhub {

struct MenuConfig;
class MenuContext;
class MenuModule;

enum class Token { Maintenance, Exchange, StoreWipe, TableCopy };

// How an entry ends after its program has been started.
enum class Ending {
    A,  // the menu ends at once
    B,  // pause 0.3 s, files closed, the menu ends
    C,  // busy pointer over the start, pause 0.3 s, the menu ends
    D,  // the menu waits for the program with its window disabled, then stays
};

// A confirmation or notice shown before or after the password.
struct Notice {
    const char* title;
    const char* text;
    bool yes_no;  // Yes/No with the question (or warning) icon; else OK/Cancel with information
    bool warning = false;
};

struct MaintenanceEntry {
    const char* control;
    const char* form;
    const char* program;
    Token token;
    Ending ending;
    const char* input_title = nullptr;  // the password is asked when set
    const char* wrong_title = nullptr;
    std::span<const Notice> before = {};  // shown before the password; anything but Yes/OK leaves
    std::span<const Notice> after = {};
};

std::span<const MaintenanceEntry> maintenance_entries();
const std::string& token_text(const MenuConfig& config, Token token);

class MaintenanceEntries {
public:
    MaintenanceEntries(MenuModule& module, MenuContext& cx);

private:
    void run_maintenance_entry(const MaintenanceEntry& entry, Form& form);
    bool ASK_MAINTENANCE_PASSWORD(const MaintenanceEntry& entry);
    bool hand_over(const MaintenanceEntry& entry, Form& owner);
    void RUN_AND_WAIT(const MaintenanceEntry& entry);

    MenuContext& cx_;
};

}  // namespace qv::menuhub
