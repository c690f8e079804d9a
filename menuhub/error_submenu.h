#pragma once
// The error-handling sub-menu (FORM5): the release of the suite's in-use locks, the routine-file
// destination re-set and initialised, and the data-drive reset.
#include <filesystem>
#include <optional>

namespace qv {
class Form;
struct SuiteLock;
}  // namespace qv

namespace qv::menuhub {

class MenuContext;
class MenuModule;

class ErrorSubmenu {
public:
    ErrorSubmenu(MenuModule& module, MenuContext& cx);

    void FORM5_START();
    void BUTTON8_ON();   // lock release
    void BUTTON17_ON();  // routine-file destination re-set
    void BUTTON66_ON();  // routine-file destination initialised
    void BUTTON89_ON();  // data-drive reset

private:
    Form& form() const;
    // The lock file in the folder that DATA_B or DATA_C points to, when there is one to blank.
    std::optional<std::filesystem::path> pointed_lock_file(const SuiteLock& lock) const;

    MenuContext& cx_;
};

}  // namespace qv::menuhub
