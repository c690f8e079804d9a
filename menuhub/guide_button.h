#pragma once
// The guide print button of the check-up work sub-menu: the printed check-up result guide, from the
// judgement criteria, the sub-menu's salt targets and the facility line the menu keeps.
namespace qv::menuhub {

class MenuContext;
class MenuModule;

class GuideButton {
public:
    GuideButton(MenuModule& module, MenuContext& cx);

    void BUTTON105_ON();

private:
    MenuContext& cx_;
};

}  // namespace qv::menuhub
