// Handler classes over one module: handlers bound from a window's own class, a name taken twice, the
// check that a handler names a control and an event, and form look-ups that never give a null form.
#include "common/runtime_error.h"
#include "runtime/test_driver.h"
#include "runtime/test_handler_check.h"
#include "runtime/tests/sample_module.h"

#include <gtest/gtest.h>

namespace {

// A window's handler class: its handlers and its state live here, not in the module.
class SubWindow {
public:
    SubWindow(qv::Module& module, std::vector<std::string>& log) : log_(log) {
        module.bind(*this, {{"FORM3_START", &SubWindow::FORM3_START}, {"BUTTON5_ON", &SubWindow::BUTTON5_ON}});
    }
    void FORM3_START() { log_.push_back("sub start"); }
    void BUTTON5_ON(qv::Event& e) { log_.push_back("sub " + e.handler + " " + std::to_string(++presses_)); }

private:
    std::vector<std::string>& log_;
    int presses_ = 0;
};

class Program : public qv::Module {
public:
    explicit Program(qv::Runtime& rt) : qv::Module(rt), sub(*this, log) {
        rt.resources().add(sample::main_form_spec());
        rt.resources().add(sample::sub_form_spec());
        handlers<Program>({{"BUTTON1_ON", &Program::BUTTON1_ON}});
    }
    void BUTTON1_ON() { rt().load_form("form3").show(); }
    std::vector<std::string> log;
    SubWindow sub;
};

TEST(HandlerClasses, AWindowClassGetsTheEventsOfItsControls) {
    qv::TestDriver d;
    auto& p = d.start<Program>();
    d.click("BUTTON1");
    d.click("FORM3.BUTTON5");
    d.click("FORM3.BUTTON5");
    EXPECT_EQ(p.log, (std::vector<std::string>{"sub start", "sub BUTTON5_ON 1", "sub BUTTON5_ON 2"}));
}

TEST(HandlerClasses, ANameRegisteredTwiceIsRefusedWhicheverClassRegistersIt) {
    struct Twice : qv::Module {
        explicit Twice(qv::Runtime& rt) : qv::Module(rt) {
            handlers<Twice>({{"BUTTON1_ON", &Twice::press}});
            bind(*this, {{"button1_on", &Twice::press}});  // names match without regard to case
        }
        void press() {}
    };
    qv::TestDriver d;
    EXPECT_THROW(Twice(d.rt()), std::logic_error);
}

TEST(HandlerClasses, TheCheckNamesEveryHandlerWithoutAControlOrAnEvent) {
    struct Misspelt : qv::Module {
        explicit Misspelt(qv::Runtime& rt) : qv::Module(rt) {
            rt.resources().add(sample::main_form_spec());
            rt.resources().add(sample::sub_form_spec());
            handlers<Misspelt>({{"BUTTON1_ON", &Misspelt::h},        // a control of the main form
                                {"FORM3_QUERYCLOSE", &Misspelt::h},  // a form
                                {"KENSUU_ON", &Misspelt::h},         // a menu item
                                {"EDIT9_CHANGE", &Misspelt::h},      // a control of another form
                                {"BUTON1_ON", &Misspelt::h},         // no such control
                                {"BUTTON2_PRESS", &Misspelt::h},     // no such event
                                {"B_FONTO", &Misspelt::h},           // raised by the program itself
                                {"NOUNDERSCORE", &Misspelt::h}});
        }
        void h() {}
    };
    qv::TestDriver d;
    Misspelt m(d.rt());
    EXPECT_EQ(qv::handlers_without_control(m, d.rt().resources(), {"B_FONTO"}),
              (std::vector<std::string>{"BUTON1_ON", "BUTTON2_PRESS", "NOUNDERSCORE"}));
}

TEST(HandlerClasses, AFormThatIsNotLoadedIsAnErrorNotANullForm) {
    qv::TestDriver d;
    d.start<Program>();
    EXPECT_EQ(d.rt().form("MAINFORM").name(), "MAINFORM");
    try {
        d.rt().form("FORM3");
        FAIL() << "a form that is not loaded must be refused";
    } catch (const qv::RuntimeError& e) {
        EXPECT_EQ(e.code(), qv::err::illegal_call);
    }
    d.click("BUTTON1");
    EXPECT_TRUE(d.rt().form("form3").is_window());
}

}  // namespace
