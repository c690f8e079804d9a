// Compact control rows of a resource table become the controls a person sees.
#include "runtime/form_resource.h"

#include <array>

#include <gtest/gtest.h>

namespace {

using qv::ControlKind;
namespace flag = qv::control_flag;

// Expands compact ControlRow values with control_spec and compares the resulting ControlSpec field
// by field. A full row checks geometry, caption and font, and a short one checks what omitted
// members become. A table of flags then goes through the same function one flag at a time.
TEST(ControlRowTest, RowsGiveGeometryCaptionFontAndFlags) {
    constexpr qv::ControlRow button{ControlKind::Button, "BUTTON7", 32, 96, 272, 56, "受 付", "ＭＳ 明朝", 18};
    const qv::ControlSpec b = qv::control_spec(button);
    EXPECT_EQ(b.name, "BUTTON7");
    EXPECT_EQ((std::array{b.x, b.y, b.width, b.height}), (std::array{32, 96, 272, 56}));
    EXPECT_EQ(b.caption, "受 付");
    ASSERT_TRUE(b.font.has_value());
    EXPECT_EQ(*b.font, (qv::Font{"ＭＳ 明朝", 18}));
    EXPECT_TRUE(b.visible && b.enabled && b.list_only);

    const qv::ControlSpec plain = qv::control_spec({ControlKind::Edit, "EDIT1", 1, 2, 3, 4});
    EXPECT_FALSE(plain.font.has_value()) << "no face: the form's font";
    EXPECT_EQ(plain.caption, "");

    // Each flag sets its own field and no other.
    struct Case {
        unsigned flag;
        bool qv::ControlSpec::*field;
        // The value the field takes with its flag on; the opposite is its default. The hidden flag
        // turns visible to false, while read_only turns its field to true.
        bool when_set;
    };
    const Case cases[] = {
        {flag::hidden, &qv::ControlSpec::visible, false},
        {flag::disabled, &qv::ControlSpec::enabled, false},
        {flag::read_only, &qv::ControlSpec::read_only, true},
        {flag::multi_line, &qv::ControlSpec::multi_line, true},
        {flag::select_on_focus, &qv::ControlSpec::select_on_focus, true},
        {flag::upper_case, &qv::ControlSpec::upper_case, true},
        {flag::digits_only, &qv::ControlSpec::digits_only, true},
        {flag::password, &qv::ControlSpec::password, true},
        {flag::editable, &qv::ControlSpec::list_only, false},
        {flag::multi_select, &qv::ControlSpec::multi_select, true},
        {flag::three_state, &qv::ControlSpec::three_state, true},
    };
    for (const Case& c : cases) {
        const qv::ControlSpec spec =
            qv::control_spec({ControlKind::Edit, "EDIT1", 0, 0, 10, 10, "", nullptr, 0, c.flag});
        for (const Case& other : cases) {
            // Rows are told apart by address, so just the flag's own field is expected to change.
            // With disabled set, enabled must be false while visible stays true and read_only
            // false.
            const bool expected = &other == &c ? other.when_set : !other.when_set;
            EXPECT_EQ(spec.*other.field, expected) << "flag " << c.flag << ", field of flag " << other.flag;
        }
    }
}

}  // namespace
