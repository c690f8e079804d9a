// Every write that a person's action makes (a setting, an option box, a default text, a table, a mark, the writes of
// leaving), in every program, on the demonstration folder while another workstation holds the record it writes. A
// hold given up during the busy retry is waited for: the files end as without the hold, nothing told. A hold past the
// retry is told ＢＵＳＹ naming the file, nothing is written, the window shows (and the program uses) the value
// stored, and the program runs on where it was, its lock kept.
#include "common/layouts_sheet.h"
#include "common/layouts_visit.h"
#include "common/lock_records.h"
#include "common/record_file.h"
#include "common/settings_files.h"
#include "labedit/labedit_module.h"
#include "menuhub/menuhub_module.h"
#include "programbase/busy_retry.h"
#include "programbase/report_module.h"
#include "reportone/reportone_module.h"
#include "reportwide/reportwide_module.h"
#include "runtime/form_resource.h"
#include "runtime/qt/qt_front.h"
#include "runtime/qt/qt_termination.h"
#include "runtime/test_driver.h"
#include "saltreport/saltreport_module.h"
#include "sheetgen/sheetgen_module.h"
#include "sheetspec/sheetspec_module.h"
#include "sheetwork/sheetwork_module.h"
#include "testsupport/busy_wait.h"
#include "testsupport/demo_folder.h"
#include "testsupport/folder_state.h"
#include "testsupport/held_record.h"
#include "testsupport/program_dialogs.h"
#include "testsupport/program_folder.h"
#include "testsupport/qt/qt_application.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qv::Answer;
using qv::TestDriver;
using qv::testsupport::HeldRecord;

using qv::testsupport::kNetworkBusyBeforeFiles;

struct Running;

struct Program {
    const char* name;
    std::function<qv::Module&(TestDriver&, const fs::path&)> start;
    const char* main;  // the main window
};

template <class M>
qv::Module& start(TestDriver& d, const fs::path& folder) {
    d.install_program("menuhub");
    return d.start<M>(folder);
}

qv::Module& start_menu(TestDriver& d, const fs::path& folder) {
    qv::testsupport::install_runtime_support(folder / "system");
    return d.start<qv::menuhub::MenuModule>(qv::menuhub::MenuEnvironment{folder, {}, folder / "system"});
}

const Program kLabedit{"labedit", start<qv::labedit::Labedit>, "MAINFORM"};
const Program kReportone{"reportone", start<qv::reportone::Reportone>, "MAINFORM"};
const Program kReportwide{"reportwide", start<qv::reportwide::Reportwide>, "MAINFORM"};
const Program kSaltreport{"saltreport", start<qv::saltreport::Saltreport>, "MAINFORM"};
const Program kSheetwork{"sheetwork", start<qv::sheetwork::Sheetwork>, "MAINFORM"};
const Program kSheetspec{"sheetspec", start<qv::sheetspec::Sheetspec>, "MAINFORM"};
const Program kSheetgen{"sheetgen", start<qv::sheetgen::Sheetgen>, "MAINFORM"};
const Program kMenuhub{"menuhub", start_menu, "MAINFORM"};

// Whether the action's record is held past the retry: the action then expects ＢＵＳＹ where its write comes.
enum class Held { No, PastTheRetry };

// One write: the program, the control, the file (from the program folder) and the record it takes.
struct Write {
    const Program* program;
    std::string control;
    std::string file;  // "LABFILES/KENSUU_JIG", or a file of the program folder
    long record = 1;
    std::size_t length = 4096;                        // bytes of the hold from the record's start
    std::function<void(Running&)> open;               // the window the write is made in, before the hold
    std::function<void(Running&, Held)> act;          // the action, its dialogs expected
    std::function<std::string(Running&)> shown = {};  // what the window shows, and the program uses, of the value
    // The action writes other files before this one (leaving stores the texts, then frees the lock): those stay
    // stored where this one is held.
    bool after_other_writes = false;
    std::string told() const { return fs::path(file).filename().string(); }
};

struct Running {
    qv::testsupport::ScratchFolder tmp{"qv-action-held"};
    TestDriver d;
    qv::Module* module = nullptr;
    const Write& write;
    long record = 0;  // the record held, where the window chose it (else the write's)

    explicit Running(const Write& w) : write(w) {
        qv::testsupport::build_demo_folder(tmp, 12);
        // The file the action writes is there to be held (a missing setting file reads as its default all the same).
        if (!fs::exists(path())) qv::testsupport::put_bytes(path(), "");
        module = &w.program->start(d, tmp.path);
        if (w.open) w.open(*this);
    }
    fs::path path() const { return tmp.path / write.file; }
    std::unique_ptr<HeldRecord> hold() {
        return std::make_unique<HeldRecord>(path(), record > 0 ? record : write.record, write.length);
    }
    void busy(Held held) {
        if (held == Held::PastTheRetry) d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + write.told());
    }
    template <class M>
    M& as() {
        return dynamic_cast<M&>(*module);
    }
    qv::testsupport::FolderFiles files() const { return qv::testsupport::folder_files(tmp.path); }
};

// The files an action changed, and what they hold after it.

// Where a settings file lies, from the program folder.
std::string setting(const qv::SettingsFile& file) {
    return (file.place == qv::SettingsPlace::DataFolder ? "LABFILES/" : "") + std::string(file.name);
}

// --- the actions -------------------------------------------------------------------------------------------------

// The list count typed into the input box: 3 rows of the 12 visits.
Write list_count(const Program& p, std::string file, const char* rebuild) {
    return {&p,
            "KENSUU",
            std::move(file),
            1,
            4096,
            {},
            [](Running& r, Held held) {
                r.d.expect_input("リスト表示件数", "3");
                r.busy(held);
                r.d.menu("KENSUU");
            },
            [rebuild](Running& r) {
                r.d.click(rebuild);
                return std::to_string(r.d.rows("MAINFORM.LIST1").size()) + " rows";
            }};
}

std::string box_look(Running& r, const std::string& control) {
    const qv::Control& box = r.d.control(control);
    return std::to_string(box.value()) + (box.font().bold ? " bold" : "");
}

// A click on a check box or a radio that writes its file at once.
Write click(const Program& p, std::string control, std::string file, std::vector<std::string> shown_controls,
            std::function<void(Running&)> open = {}) {
    return {&p,
            control,
            std::move(file),
            1,
            4096,
            std::move(open),
            [control](Running& r, Held held) {
                r.busy(held);
                r.d.click(control);
            },
            [shown_controls](Running& r) {
                std::string look;
                for (const std::string& c : shown_controls) look += c + ": " + box_look(r, c) + "; ";
                return look;
            }};
}

// A default text typed and entered: told where it cannot be stored, and kept in its box as typed.
Write default_text(const Program& p, std::string box, std::string file) {
    return {&p, box, std::move(file), 1, 4096, {}, [box](Running& r, Held held) {
                r.d.focus(box);
                r.d.control(box).user_edit("", 0);
                r.busy(held);
                r.d.type_line(box, "ABC");
            }};
}

Write default_clear(const Program& p, std::string file, std::vector<std::string> boxes) {
    return {&p,
            "BUTTON44",
            std::move(file),
            1,
            4096,
            [boxes](Running& r) {
                for (const std::string& box : boxes) r.d.control(box).set_text("TEXT OF " + box);
            },
            [](Running& r, Held held) {
                r.d.expect_message("DEFAULT CLEAR", qv::piece("よろしいですか？"), Answer::Yes);
                r.busy(held);
                r.d.click("BUTTON44");
            },
            [boxes](Running& r) {
                std::string texts;
                for (const std::string& box : boxes) texts += r.d.text(box) + "; ";
                return texts;
            }};
}

// The first check-up list set to another check-up.
Write checkup_list(const Program& p, std::string file) {
    return {&p,
            "COMBO4",
            std::move(file),
            1,
            4096,
            {},
            [](Running& r, Held held) {
                r.busy(held);
                const int now = r.d.control("COMBO4").list_index();
                r.d.choose("COMBO4", now == 1 ? 2 : 1);
            },
            [](Running& r) {
                std::string look;
                for (const char* combo : {"COMBO4", "COMBO5"})
                    look += std::to_string(r.d.control(combo).list_index()) + " ";
                r.d.click("BUTTON57");
                return look + std::to_string(r.d.rows("MAINFORM.LIST1").size()) + " rows";
            }};
}

// Leaving stores the default texts first, then frees the lock.
enum class Written { First, AfterTheTexts };
Write leaving(const Program& p, std::string file, Written written = Written::First) {
    return {&p,
            "BUTTON56",
            std::move(file),
            1,
            4096,
            [](Running& r) { r.d.control(r.write.program == &kSheetgen ? "EDIT32" : "EDIT29").set_text("LEFT"); },
            [](Running& r, Held held) {
                r.busy(held);
                r.d.click("BUTTON56");
            },
            {},
            written == Written::AfterTheTexts};
}

Write criteria(const Program& p) {
    return {&p,
            "FORM6.BUTTON40",
            "LABFILES/METABO_H",
            1,
            4096,
            [](Running& r) { r.d.click("BUTTON38"); },
            [](Running& r, Held held) {
                r.d.control("FORM6.EDIT38").set_text("91");
                r.busy(held);
                r.d.click("FORM6.BUTTON40");
            },
            [](Running& r) {
                // What was typed stays in the dialog, for another ＯＫ; the main window waits behind it.
                const qv::Form* dialog = r.d.rt().find_form("FORM6");
                return std::string(dialog ? "the dialog open" : "the dialog closed") +
                       (r.d.form("MAINFORM").enabled() ? ", the main window enabled" : "");
            }};
}

// The B4 report mark of the visit open in the data-entry window that a report program carries, on a window made
// with its radios: the newest listed visit, its stored mark blank (not reported).
Write report_mark(const Program& p) {
    return {&p,
            "FORM7.RADIO3",
            "LABFILES/TUKETA",
            0,
            qv::companion::RECORD_LENGTH,
            [](Running& r) {
                qv::FormSpec spec{.resource = "carried", .name = "FORM7", .caption = "carried", .width = 400};
                for (const char* radio : {"RADIO3", "RADIO4"})
                    spec.controls.push_back(qv::control_spec({qv::ControlKind::Radio, radio, 8, 8, 80, 24}));
                spec.controls.push_back(qv::control_spec({qv::ControlKind::Check, "CHECK1", 8, 40, 80, 24}));
                r.d.rt().resources().add(std::move(spec));
                r.d.rt().load_form("carried").show();
                qv::ReportState& s = r.as<qv::ReportModule>().s();
                s.CURRENT_RECORD = r.record = r.d.control("MAINFORM.LIST1").items().at(0).data;
                r.d.control("FORM7.RADIO4").set_value(1);
                r.d.control("FORM7.RADIO4").set_bold(true);
            },
            [](Running& r, Held held) {
                r.busy(held);
                r.d.click("FORM7.RADIO3");
            },
            [](Running& r) { return box_look(r, "FORM7.RADIO3") + " " + box_look(r, "FORM7.RADIO4"); }};
}

// labedit's data-entry window on the newest listed visit.
void open_entry(Running& r) { r.d.double_click_row("LIST1", 0); }

Write menu_action(std::string control, std::string file, std::function<void(Running&)> open,
                  std::function<void(Running&, Held)> act, std::function<std::string(Running&)> shown = {}) {
    return {&kMenuhub, std::move(control), std::move(file), 1, 4096, std::move(open), std::move(act), std::move(shown)};
}

// The two ways a person closes the menu's check-up window, each storing the salt targets first.
struct SaltClose {
    const char* control;
    void (*close)(TestDriver&);
};
const SaltClose kSaltCloses[] = {
    {"FORM3.BUTTON71", [](TestDriver& d) { d.click("FORM3.BUTTON71"); }},
    {"FORM3 close box", [](TestDriver& d) { d.close("FORM3"); }},
};

// The men's target changed from 7.5 to 8.0 in the check-up window, then the window closed.
Write salt_targets(const SaltClose& way) {
    return menu_action(
        way.control, "LABFILES/" + std::string(qv::vorer_mokuhyo::FILE_NAME), [](Running& r) { r.d.click("BUTTON72"); },
        [&way](Running& r, Held held) {
            r.d.control("FORM3.EDIT9").set_text("8.0");
            r.busy(held);
            way.close(r.d);
        });
}

// saltreport's printed-status change, はい: the listed visits chosen (the newest alone, or every one), the newest
// visit's record the one held. The list shows what TUKE_2021 holds once a change is stored and rebuilt.
enum class Chosen { Newest, Every };
Write salt_status(Chosen chosen = Chosen::Newest) {
    return {&kSaltreport,
            "BUTTON33",
            "LABFILES/" + std::string(qv::tuke_2021::FILE_NAME),
            0,
            qv::companion::RECORD_LENGTH,
            [chosen](Running& r) {
                if (chosen == Chosen::Every) r.d.click("BUTTON58");
                else r.d.choose("LIST1", 0);
                r.record = r.d.control("LIST1").items().at(0).data;
            },
            [](Running& r, Held held) {
                r.d.expect_message("報告済みステータス(PRESENT)の変更", qv::piece("報告済(DONE)にする場合は「はい」"),
                                   Answer::Yes);
                r.busy(held);
                r.d.click("BUTTON33");
            },
            [](Running& r) {
                std::string rows;
                for (const qv::ListItem& row : r.d.control("LIST1").items()) rows += row.text + "\n";
                return rows;
            }};
}

std::vector<Write> writes() {
    std::vector<Write> rows = {
        list_count(kLabedit, setting(qv::settings::LABEDIT_KENSUU), "BUTTON57"),
        click(kLabedit, "RADIO5", setting(qv::settings::INSATU_MAIN), {"RADIO5", "RADIO6"}),
        click(kLabedit, "FORM4.CHECK2", "LABFILES/LBQ_F_DIA", {"FORM4.CHECK2"}, open_entry),
        click(kLabedit, "FORM4.CHECK3", "LABFILES/MESSE_OT", {"FORM4.CHECK3"}, open_entry),
        // Leaving frees the lock.
        click(kLabedit, "BUTTON56", "LABFILES/" + std::string(qv::lock_files::LABEDIT), {}),
    };
    for (const Program* p : {&kReportone, &kReportwide}) {
        rows.push_back(list_count(*p, setting(qv::settings::REPORT_KENSUU), "BUTTON16"));
        rows.push_back(click(*p, "CHECK1", "LDH_INS", {"CHECK1"}));
        rows.push_back(click(*p, "CHECK2", "LABFILES/SAIK_MK", {"CHECK2"}));
        rows.push_back(click(*p, "CHECK3", "ZERO_INS", {"CHECK3"}));
        rows.push_back(report_mark(*p));
    }
    rows.push_back(list_count(kSaltreport, setting(qv::settings::KENSUU_EN), "BUTTON16"));
    rows.push_back(salt_status());
    for (const auto& [p, count, choice, texts] :
         {std::tuple{&kSheetwork, &qv::settings::KENSUU_JIG, qv::checkup_choice::KENSIN_JIG.name,
                     qv::dantaimei_5::FILE_NAME},
          std::tuple{&kSheetspec, &qv::settings::KENSUU_KEN, qv::checkup_choice::KENSIN_TOK.name,
                     qv::dantaimei_4::FILE_NAME}}) {
        const std::string labfiles = "LABFILES/";
        rows.push_back(list_count(*p, setting(*count), "BUTTON57"));
        rows.push_back(default_text(*p, "EDIT29", labfiles + std::string(texts)));
        rows.push_back(default_clear(*p, labfiles + std::string(texts), {"EDIT29", "EDIT49", "EDIT37"}));
        rows.push_back(checkup_list(*p, labfiles + std::string(choice)));
        rows.push_back(leaving(*p, labfiles + std::string(texts)));
        rows.push_back(leaving(
            *p, labfiles + std::string(p == &kSheetwork ? qv::lock_files::SHEETWORK : qv::lock_files::SHEETSPEC),
            Written::AfterTheTexts));
    }
    for (const auto& [check, file] : {std::pair{"CHECK1", "LABFILES/ZENKAI_JIG"},
                                      {"CHECK2", "HANDA_ISI_JIG"},
                                      {"CHECK3", "SOUGOU_INS_JIG"},
                                      {"CHECK4", "HANDA_SAN_JIG"},
                                      {"CHECK5", "HANTEIKIJUN_JIG"}})
        rows.push_back(click(kSheetwork, check, file, {check}));
    for (const auto& [check, file] :
         {std::pair{"CHECK1", "LABFILES/ZENKAI_TOKU"}, {"CHECK2", "HANDA_ISI"}, {"CHECK3", "SOUGOU_INS"}})
        rows.push_back(click(kSheetspec, check, file, {check}));
    rows.push_back(criteria(kSheetspec));
    rows.push_back(list_count(kSheetgen, setting(qv::settings::KENSUU_KEN), "BUTTON57"));
    for (const auto& check : {"CHECK2", "CHECK3", "CHECK4", "CHECK5", "CHECK6"}) {
        const char* files[] = {"ZENKAI_JUU", "SIND_KAI_H", "INSATU_SAIKATU", "RIST_HYO_POI", "HYO_HIMA"};
        rows.push_back(click(kSheetgen, check, "LABFILES/" + std::string(files[check[5] - '2']), {check}));
    }
    rows.push_back(default_text(kSheetgen, "EDIT32", "LABFILES/KIKANMEI_1"));
    rows.push_back(default_text(kSheetgen, "EDIT29", "LABFILES/DANTAIMEI"));
    rows.push_back(leaving(kSheetgen, "LABFILES/KIKANMEI_1"));
    rows.push_back(leaving(kSheetgen, "LABFILES/" + std::string(qv::lock_files::SHEETGEN), Written::AfterTheTexts));
    rows.push_back(criteria(kSheetgen));

    // The menu: the facility name, the entry mode, and its sub-menus' settings.
    const auto facility = [](std::string control) {
        return menu_action(control, setting(qv::settings::SISETUMEI), {}, [control](Running& r, Held held) {
            r.d.control("EDIT2").set_text("新しい施設");
            r.busy(held);
            if (control == "EDIT2") r.d.enter("EDIT2");
            else r.d.click(control);
        });
    };
    rows.push_back(facility("EDIT2"));
    rows.push_back(facility("BUTTON5"));
    rows.push_back(click(kMenuhub, "RADIO2", setting(qv::settings::IN_DATA), {"RADIO1", "RADIO2"}));
    rows.push_back(click(kMenuhub, "FORM2.RADIO3", setting(qv::settings::INSATU_MAIN), {"FORM2.RADIO3", "FORM2.RADIO4"},
                         [](Running& r) { r.d.click("BUTTON42"); }));
    rows.push_back(click(kMenuhub, "FORM3.CHECK1", setting(qv::settings::KENSIN_MIKA), {"FORM3.CHECK1"},
                         [](Running& r) { r.d.click("BUTTON72"); }));
    for (const SaltClose& way : kSaltCloses) rows.push_back(salt_targets(way));
    const auto errors = [](Running& r) { r.d.click("BUTTON69"); };
    // The lock release names the locks it could not free, in its own message; it frees the others.
    Write release = menu_action(
        "FORM5.BUTTON8", "LABFILES/" + std::string(qv::lock_files::LABEDIT),
        [errors](Running& r) {
            qv::testsupport::put_bytes(r.path(), qv::lock_record::record(true));
            errors(r);
        },
        [](Running& r, Held held) {
            const char* title = "ﾁｪｯｸｲﾝ･ﾁｪｯｸｱｳﾄのﾛｯｸ解除";
            r.d.expect_message(title, qv::piece("実行してよろしいですか？"), Answer::Yes);
            if (held == Held::No) r.d.expect_message(title, "ロックは解除されました。      ");
            else r.d.expect_message(title, qv::piece(r.path().string()));
            r.d.click("FORM5.BUTTON8");
        });
    release.after_other_writes = true;
    rows.push_back(release);
    rows.push_back(menu_action("FORM5.BUTTON17", setting(qv::settings::DATA_T), errors, [](Running& r, Held held) {
        r.d.expect_message("ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の再設定", qv::piece("実行してよろしいですか？"), Answer::Yes);
        r.d.expect_open_file("ﾙｰﾃｨﾝ運用ﾌｧｲﾙ の転送先の再設定", "/srv/qc/chemlink");
        r.busy(held);
        if (held == Held::No) r.d.expect_message("ﾙｰﾃｨﾝ運用ﾌｧｲﾙ の転送先の再設定", "転送先が再設定されました。      ");
        r.d.click("FORM5.BUTTON17");
    }));
    rows.push_back(menu_action("FORM5.BUTTON66", setting(qv::settings::DATA_T), errors, [](Running& r, Held held) {
        r.d.expect_message("ルーティン運用ファイルの転送先の初期化", qv::piece("実行してよろしいですか？"),
                           Answer::Yes);
        r.busy(held);
        if (held == Held::No) r.d.expect_message("ﾙｰﾃｨﾝ運用ﾌｧｲﾙの転送先の初期化", "初期化されました。      ");
        r.d.click("FORM5.BUTTON66");
    }));
    rows.push_back(menu_action("FORM5.BUTTON89", setting(qv::settings::DDRR), errors, [](Running& r, Held held) {
        r.d.expect_message("データ・ドライブの初期化", qv::piece("実行してよろしいですか？"), Answer::Yes);
        r.busy(held);
        if (held == Held::No)
            r.d.expect_message("デ－タ・ドライブの初期化", "デ－タ・ドライブは初期化されました。      \r\n ");
        r.d.click("FORM5.BUTTON89");
    }));
    return rows;
}

std::string trace(const Write& w) { return std::string(w.program->name) + ", " + w.control + ", " + w.file; }

// Each program's rows apart, so that the programs' holds run side by side.
class EveryPersonsWrite : public ::testing::TestWithParam<std::string_view> {
protected:
    static std::vector<Write> rows() {
        std::vector<Write> mine;
        for (Write& w : writes())
            if (w.program->name == GetParam()) mine.push_back(std::move(w));
        if (mine.empty()) ADD_FAILURE() << "no write of " << GetParam() << " in the table";
        return mine;
    }
};

INSTANTIATE_TEST_SUITE_P(Programs, EveryPersonsWrite,
                         ::testing::Values("labedit", "reportone", "reportwide", "saltreport", "sheetwork", "sheetspec",
                                           "sheetgen", "menuhub"),
                         [](const ::testing::TestParamInfo<std::string_view>& row) { return std::string(row.param); });

// A hold given up at the retry's first wait: the action waits for it and stores what it stores without a hold.
TEST_P(EveryPersonsWrite, AHoldGivenUpDuringTheRetryIsWaitedForAndTheWriteStored) {
    for (const Write& w : rows()) {
        SCOPED_TRACE(trace(w));
        Running plain(w);
        const auto plain_before = plain.files();
        w.act(plain, Held::No);
        const auto stored = qv::testsupport::changes(plain_before, plain.files());
        EXPECT_TRUE(stored.contains(w.file)) << "the action writes its file";

        Running r(w);
        const auto before = r.files();
        std::unique_ptr<HeldRecord> held = r.hold();
        int waits = 0;
        r.d.platform().clock.set_on_sleep([&](int) {
            ++waits;
            held.reset();
        });
        w.act(r, Held::No);
        r.d.platform().clock.set_on_sleep({});
        EXPECT_GE(waits, 1) << "the action met the hold";
        EXPECT_EQ(qv::testsupport::changes(before, r.files()), stored) << "stored as without the hold";
        EXPECT_EQ(r.d.ended(), plain.d.ended());
    }
}

// A hold past the retry: ＢＵＳＹ naming the file, nothing written, the value shown and used as stored, and the
// program runs on, its windows as they were.
TEST_P(EveryPersonsWrite, AHoldPastTheRetryIsToldAndNothingIsWrittenNorShown) {
    for (const Write& w : rows()) {
        SCOPED_TRACE(trace(w));
        Running r(w);
        const auto before = r.files();
        const std::string shown = w.shown ? w.shown(r) : std::string();
        const auto dialogs = r.d.dialogs_shown().size();
        std::unique_ptr<HeldRecord> held = r.hold();
        w.act(r, Held::PastTheRetry);
        const auto changed = qv::testsupport::changes(before, r.files());
        if (w.after_other_writes) {
            EXPECT_FALSE(changed.contains(w.file)) << "the held file as it was";
        } else {
            EXPECT_TRUE(changed.empty()) << "nothing written, the lock as it was";
        }
        held.reset();
        EXPECT_FALSE(r.d.ended()) << "the program runs";
        EXPECT_TRUE(r.d.started().empty()) << "no program started";
        EXPECT_EQ(r.d.form(w.program->main).pointer(), qv::Pointer::Arrow);
        if (w.shown) {
            EXPECT_EQ(w.shown(r), shown) << "the value shown and used is the one stored";
        }
        EXPECT_GT(r.d.dialogs_shown().size(), dialogs);
    }
}

// --- the menu's check-up window: its salt targets are stored before it closes --------------------------------------

// The one retry of a record held all through, on the test clock: 49 waits of 0.1 s (50 attempts).
constexpr int kRetryWaits = 49;

long waits_since(const Running& r, std::size_t from) {
    const auto& sleeps = r.d.sleeps();
    return std::count(sleeps.begin() + static_cast<std::ptrdiff_t>(from), sleeps.end(), qv::kBusyWait);
}

// A close refused by a hold past the retry keeps the window open with what was typed, over the menu it keeps
// disabled; the next close, the hold gone, stores it and returns to the menu.
TEST(SaltTargets, AClosePastTheRetryKeepsTheTypedTargetsOpenForTheNextClose) {
    for (const SaltClose& way : kSaltCloses) {
        const Write w = salt_targets(way);
        SCOPED_TRACE(trace(w));
        Running r(w);
        {
            const auto held = r.hold();
            w.act(r, Held::PastTheRetry);
        }
        ASSERT_NE(r.d.rt().find_form("FORM3"), nullptr) << "the window stays";
        EXPECT_EQ(r.d.text("FORM3.EDIT9"), "8.0") << "as typed";
        EXPECT_FALSE(r.d.form("MAINFORM").enabled());
        way.close(r.d);
        EXPECT_EQ(r.d.rt().find_form("FORM3"), nullptr) << "closed once stored";
        EXPECT_TRUE(r.d.form("MAINFORM").enabled());
        r.d.click("BUTTON72");
        EXPECT_EQ(r.d.text("FORM3.EDIT9"), "8.0") << "stored";
    }
}

// A log-off with the window open: the targets take the one retry, and whatever it answers the window goes with no
// message and the menu ends.
TEST(SaltTargets, ALogOffWritesTheTargetsOnTheOneRetryWithoutAMessageAndEnds) {
    for (const Held held_for : {Held::No, Held::PastTheRetry}) {
        const bool past = held_for == Held::PastTheRetry;
        SCOPED_TRACE(past ? "held past the retry" : "held until the first wait");
        const Write w = salt_targets(kSaltCloses[0]);
        Running r(w);
        r.d.control("FORM3.EDIT9").set_text("8.0");
        const std::string stored_before = qv::testsupport::get_bytes(r.path());
        const std::string typed = qv::vorer_mokuhyo::record("8.0", r.d.text("FORM3.EDIT10"));
        const auto dialogs = r.d.dialogs_shown().size();
        const auto sleeps = r.d.sleeps().size();
        std::unique_ptr<HeldRecord> held = r.hold();
        if (!past) r.d.platform().clock.set_on_sleep([&](int) { held.reset(); });
        r.d.log_off();
        r.d.platform().clock.set_on_sleep({});
        held.reset();
        EXPECT_TRUE(r.d.ended());
        EXPECT_EQ(r.d.rt().find_form("FORM3"), nullptr);
        EXPECT_EQ(r.d.dialogs_shown().size(), dialogs) << "no message";
        EXPECT_EQ(waits_since(r, sleeps), past ? kRetryWaits : 1) << "one retry";
        EXPECT_EQ(qv::testsupport::get_bytes(r.path()), past ? stored_before : typed);
    }
}

// --- labedit's visit opening --------------------------------------------------------------------------------------

// The opening meets the visit's records held past the retry: one retry in all, and ＢＵＳＹ names each file it waited
// for, the exam day's KENS with the columns' files.
TEST(LabeditOpening, RecordsHeldPastTheRetryAreToldNamingEveryFileItWaitedFor) {
    // The visit's companion records, and its DATA record, which the opening reads first to choose the visit (and
    // which the double click's first click, opening the row's memo board, meets first as an action of its own).
    const std::vector<const qv::Layout*> companions = {&qv::tuketa::LAYOUT, &qv::tuketa_2::LAYOUT,
                                                       &qv::tuke_2021::LAYOUT, &qv::kens::LAYOUT};
    struct Case {
        std::vector<const qv::Layout*> files;
        std::string told;
        int actions;  // each told once after one retry
    };
    for (const auto& [files, told, actions] :
         {Case{companions, "TUKETA\r\nTUKETA_2\r\nTUKE_2021\r\nKENS", 1}, Case{{&qv::data_file::LAYOUT}, "DATA", 2}}) {
        SCOPED_TRACE(told);
        const Write opening{&kLabedit, "LIST1", "LABFILES/TUKETA"};
        Running r(opening);
        const long visit = r.d.control("MAINFORM.LIST1").items().at(0).data;
        std::vector<std::unique_ptr<HeldRecord>> held;
        for (const qv::Layout* layout : files)
            held.push_back(
                std::make_unique<HeldRecord>(r.tmp.path / "LABFILES" / layout->name, visit, layout->record_length));
        const auto sleeps = r.d.sleeps().size();
        for (int k = 0; k < actions; ++k) r.d.expect_message("ＢＵＳＹ", kNetworkBusyBeforeFiles + told);
        open_entry(r);
        held.clear();
        EXPECT_EQ(waits_since(r, sleeps), kRetryWaits * actions) << "one retry an action";
        EXPECT_EQ(r.d.rt().find_form("FORM4"), nullptr) << "back to the list";
        EXPECT_TRUE(r.d.form("MAINFORM").visible());
        EXPECT_FALSE(r.d.ended());
    }
}

// --- leaving with the lock record held: the entry form's close, and the session's end ----------------------------

// How long another workstation holds the record: given up at the retry's first wait, or past the retry.
struct LockHold {
    const char* what;
    int given_up_at;  // 0: held all through
    int waits;
    bool past() const { return given_up_at == 0; }
};
constexpr LockHold kLockHolds[] = {{"held a moment", 1, 1}, {"held past the retry", 0, kRetryWaits}};

std::string lock_text(const Running& r) { return qv::testsupport::get_bytes(r.path()).substr(0, 5); }

// Every box of a form as it shows, by name.
std::map<std::string, std::string> texts(const qv::Form& form) {
    std::map<std::string, std::string> shown;
    for (const auto& control : form.controls()) shown[control->name()] = control->text();
    return shown;
}

// The entry form's close box on a screen lower than the form (the form keeps its close box there), a value typed
// into it, and はい to 終了しますか.
TEST(LeavingWithTheLockHeld, TheEntryFormsCloseFreesTheLockOnTheRetryOrStaysWithItAndTheFormAsTyped) {
    const Write entry_close{&kLabedit,
                            "FORM4 close",
                            "LABFILES/" + std::string(qv::lock_files::LABEDIT),
                            1,
                            4096,
                            [](Running& r) {
                                r.d.set_screen_size(1366, 768);
                                r.d.expect_message("Bad PC-system for this program", qv::piece("1280×1024"));
                                open_entry(r);
                                r.d.control("FORM4.EDIT251").set_text("");
                                r.d.type("FORM4.EDIT251", "123");
                            },
                            {}};
    for (const LockHold& hold : kLockHolds) {
        SCOPED_TRACE(hold.what);
        Running r(entry_close);
        ASSERT_EQ(lock_text(r), "CHECH") << "labedit took its lock";
        const auto before = r.files();
        const auto typed = texts(r.d.form("FORM4"));
        ASSERT_EQ(typed.at("EDIT251"), "123");
        const auto dialogs = r.d.dialogs_shown().size();
        r.d.expect_message("CAUTION!", qv::piece("終了しますか？"), Answer::Yes);
        if (hold.past()) r.busy(Held::PastTheRetry);
        {
            qv::testsupport::WaitWatch watch(r.d, {{r.path(), 1, 4096, hold.given_up_at}}, {"FORM4"});
            r.d.close("FORM4");
            EXPECT_EQ(watch.waits(), hold.waits) << "the one retry";
            EXPECT_TRUE(watch.paused()) << "the form paused, with the wait pointer, while the release waits";
        }
        EXPECT_EQ(r.d.dialogs_shown().size(), dialogs + (hold.past() ? 2 : 1)) << "the question, and ＢＵＳＹ if held";
        EXPECT_TRUE(r.d.started().empty()) << "the entry form's close starts no menu";
        const auto changed = qv::testsupport::changes(before, r.files());
        if (hold.past()) {
            EXPECT_TRUE(changed.empty()) << "nothing written, the lock as it was";
            EXPECT_FALSE(r.d.ended()) << "labedit stays, with its lock";
            ASSERT_TRUE(qv::is_window(r.d.rt().find_form("FORM4")));
            EXPECT_EQ(texts(r.d.form("FORM4")), typed) << "the form as typed";
            EXPECT_EQ(r.d.form("FORM4").pointer(), qv::Pointer::Arrow);
        } else {
            EXPECT_EQ(changed.size(), 1u) << "the lock alone";
            EXPECT_EQ(lock_text(r), "     ") << "the lock freed";
            EXPECT_TRUE(r.d.ended());
        }
    }
}

// The session's end as the programs meet it: the model's log-off, or SIGTERM through the Qt front.
enum class SessionEnd { LogOff, Sigterm };

void end_session(Running& r, SessionEnd how) {
    if (how == SessionEnd::LogOff) {
        r.d.log_off();
        return;
    }
    qv::testsupport::use_qt_application();
    qv::QtFront front(r.d.rt());
    qv::TerminationSignal termination(r.d.platform().clock, [&front] { front.session_ending(); });
    ASSERT_EQ(std::raise(SIGTERM), 0);
    for (int i = 0; i < 500 && !r.d.ended(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// A log-off or SIGTERM while a file the program's leave writes is held (its lock record, a sheet program's default
// texts, the menu's facility name): the leave stores what it stores without the hold but the held file, on the one
// retry and with no message, and the program ends whatever the retry answered, a lock still held left for the
// menu's lock release, the menu started as at any leave.
TEST(LeavingWithTheLockHeld, TheSessionsEndLeavesOnTheRetryWithNoMessageAndEndsTheProgram) {
    const auto labfile = [](std::string_view name) { return "LABFILES/" + std::string(name); };
    struct Row {
        Write write;       // the held file, and what is typed before the session's end
        std::string lock;  // the program's lock record, where it has one
    };
    const auto sheetwork = [&](std::string file) {
        return Row{{&kSheetwork,
                    "log-off",
                    std::move(file),
                    1,
                    4096,
                    [](Running& r) { r.d.control("EDIT29").set_text("LEFT"); },
                    {}},
                   labfile(qv::lock_files::SHEETWORK)};
    };
    const Row rows[] = {
        // The person at the entry form: its question is not asked at the session's end.
        {{&kLabedit, "log-off", labfile(qv::lock_files::LABEDIT), 1, 4096, open_entry, {}},
         labfile(qv::lock_files::LABEDIT)},
        sheetwork(labfile(qv::lock_files::SHEETWORK)),
        // The texts held: the check-up choice is stored and the lock freed all the same.
        sheetwork(labfile(qv::dantaimei_5::FILE_NAME)),
        {{&kMenuhub,
          "log-off",
          setting(qv::settings::SISETUMEI),
          1,
          4096,
          [](Running& r) { r.d.control("EDIT2").set_text("新しい施設"); },
          {}},
         ""},
    };
    for (const Row& row : rows) {
        const Write& w = row.write;
        const auto lock_of = [&](const Running& r) {
            return qv::testsupport::get_bytes(r.tmp.path / row.lock).substr(0, 5);
        };
        for (const SessionEnd how : {SessionEnd::LogOff, SessionEnd::Sigterm}) {
            Running plain(w);
            const auto plain_before = plain.files();
            end_session(plain, how);
            const auto stored = qv::testsupport::changes(plain_before, plain.files());
            // A sheet program's pause after starting the menu is as long as a wait of the retry.
            const auto& plain_sleeps = plain.d.sleeps();
            const auto own_waits = std::count(plain_sleeps.begin(), plain_sleeps.end(), qv::kBusyWait);
            for (const LockHold& hold : kLockHolds) {
                SCOPED_TRACE(trace(w) + (how == SessionEnd::LogOff ? ", log-off, " : ", SIGTERM, ") + hold.what);
                ASSERT_TRUE(stored.contains(w.file)) << "the leave writes the file";
                Running r(w);
                if (!row.lock.empty()) {
                    ASSERT_EQ(lock_of(r), "CHECH");
                }
                const auto before = r.files();
                const auto dialogs = r.d.dialogs_shown().size();
                {
                    qv::testsupport::WaitWatch watch(r.d, {{r.path(), 1, 4096, hold.given_up_at}}, {w.program->main});
                    end_session(r, how);
                    EXPECT_EQ(watch.waits(), own_waits + hold.waits) << "the one retry, beside the leave's own pause";
                }
                EXPECT_TRUE(r.d.ended());
                EXPECT_EQ(r.d.dialogs_shown().size(), dialogs) << "no message";
                auto expected = stored;
                if (hold.past()) expected.erase(w.file);
                EXPECT_EQ(qv::testsupport::changes(before, r.files()), expected)
                    << "stored as without the hold, but the held file";
                if (!row.lock.empty()) {
                    EXPECT_EQ(lock_of(r), hold.past() && w.file == row.lock ? "CHECH" : "     ")
                        << "a lock still held is left for the menu's lock release, and only then";
                }
                ASSERT_EQ(r.d.started().size(), row.lock.empty() ? 0u : 1u);
                if (!row.lock.empty()) {
                    EXPECT_EQ(r.d.started()[0].program, "menuhub");
                }
            }
        }
    }
}

// saltreport's status change on a record held past the retry, the newest visit's: ＢＵＳＹ naming TUKE_2021 once, no
// print message, after one retry's waits (49 of 0.1 s on the test clock). Chosen alone, nothing is written and the
// list is not rebuilt: the held record is read by the change's attempts alone, and the rows are deselected as after
// any change. Chosen with every other visit, the others are marked and the refresh after the change refuses the held
// record at once, without a second wait or a second ＢＵＳＹ: the rows stored show done, the held one as it was.
TEST(EveryPersonsWriteOfAMark, SaltreportsStatusChangeOnARecordHeldPastTheRetryIsToldOnce) {
    for (const Chosen chosen : {Chosen::Newest, Chosen::Every}) {
        SCOPED_TRACE(chosen == Chosen::Newest ? "the held visit chosen alone" : "every visit chosen");
        const Write w = salt_status(chosen);
        Running r(w);
        const auto before = r.files();
        const std::string shown = w.shown(r);
        const std::vector<qv::ListItem> listed = r.d.control("LIST1").items();
        // A row's columns before its report-done mark, which follows the last separator's blank.
        const auto before_mark = [](const std::string& row) { return row.substr(0, row.rfind('|') + 2); };
        const std::size_t dialogs = r.d.dialogs_shown().size();
        const std::size_t slept = r.d.sleeps().size();
        std::unique_ptr<HeldRecord> held = r.hold();
        std::optional<qv::LockPatienceCount> patiences;
        patiences.emplace();
        w.act(r, Held::PastTheRetry);
        const int patiences_waited = patiences->waits();
        patiences.reset();
        const auto waits =
            std::count(r.d.sleeps().begin() + static_cast<long>(slept), r.d.sleeps().end(), qv::kBusyWait);
        EXPECT_EQ(waits, kRetryWaits) << "one retry in all";
        ASSERT_EQ(r.d.dialogs_shown().size(), dialogs + 2) << "the question, then one ＢＵＳＹ";
        EXPECT_EQ(r.d.dialogs_shown().back().title, "ＢＵＳＹ");
        EXPECT_EQ(r.d.dialogs_shown().back().text, kNetworkBusyBeforeFiles + "TUKE_2021");
        const auto after = r.files();
        const auto changed = qv::testsupport::changes(before, after);
        // The mark of a visit in TUKE_2021 as the files hold it.
        const auto mark = [&](const std::map<std::string, std::string>& files, long record) {
            return files.at(w.file).substr(static_cast<std::size_t>(record - 1) * qv::companion::RECORD_LENGTH +
                                               qv::tuke_2021::SALT_REPORTED.offset,
                                           qv::tuke_2021::SALT_REPORTED.width);
        };
        EXPECT_EQ(mark(after, r.record), mark(before, r.record)) << "the held record as it was";
        if (chosen == Chosen::Newest) {
            EXPECT_TRUE(changed.empty()) << "nothing written";
            EXPECT_EQ(patiences_waited, waits + 1) << "the change's attempts alone read the held record: no rebuild";
            EXPECT_FALSE(r.d.control("LIST1").items().at(0).selected) << "the rows deselected, as after any change";
        } else {
            EXPECT_EQ(changed.size(), 1u) << "TUKE_2021 alone written";
            for (const qv::ListItem& row : r.d.control("LIST1").items())
                if (row.data != r.record) {
                    EXPECT_EQ(mark(after, row.data), "1         ") << "visit " << row.data;
                }
            EXPECT_GT(patiences_waited, waits + 1) << "the refresh met the held record, and waited no more for it";
            // The rows stored show the mark stored; the held one shows what it showed.
            const std::vector<qv::ListItem> rows = r.d.control("LIST1").items();
            ASSERT_EQ(rows.size(), listed.size());
            EXPECT_TRUE(std::ranges::any_of(listed, [&](const qv::ListItem& row) {
                return row.data != r.record && !row.text.ends_with("DONE      ");
            })) << "a visit stored that was not done before";
            for (std::size_t k = 0; k < rows.size(); ++k) {
                SCOPED_TRACE("visit " + std::to_string(rows[k].data));
                EXPECT_FALSE(rows[k].selected) << "deselected";
                if (rows[k].data == r.record) {
                    EXPECT_EQ(rows[k].text, listed[k].text) << "as it was";
                } else {
                    EXPECT_EQ(before_mark(rows[k].text), before_mark(listed[k].text));
                    EXPECT_EQ(rows[k].text.substr(before_mark(rows[k].text).size()), " DONE      ")
                        << "done, as stored";
                }
            }
        }
        if (chosen == Chosen::Newest) {
            EXPECT_EQ(w.shown(r), shown) << "the list as it was";
        }
        held.reset();
        EXPECT_FALSE(r.d.ended());
        EXPECT_TRUE(r.d.started().empty()) << "no program started";
        EXPECT_TRUE(r.d.form("MAINFORM").enabled());
        EXPECT_EQ(r.d.form("MAINFORM").pointer(), qv::Pointer::Arrow);
    }
}

}  // namespace
