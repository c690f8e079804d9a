// Opening a visit in the data-entry form: the record chosen (walking past deleted visits), the four
// visit columns from its visit chain, and the visit files of each column read into the result table.
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/result_marks.h"
#include "common/runtime_error.h"
#include "common/sjis_text.h"
#include "common/visit_columns.h"
#include "common/visit_reader.h"
#include "labedit/comment_lines.h"
#include "labedit/entry_form.h"
#include "programbase/busy_retry.h"
#include "programbase/leaving.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv::labedit {

const char* const kCannotOpen =
    "この受診データは読み込めないため、開けません。\r\n(受診履歴が他の記録を指しているか、記録が読めません)";

// The DATA records of one opening, each read once and used by every later step of the same opening (the
// record choice, the visit chain, the columns). Held only while the opening runs: the next opening reads
// the file anew. A step that retries reopens the file before it reads again.
class VisitData {
public:
    explicit VisitData(std::filesystem::path path) : path_(std::move(path)) {}

    // Opens DATA anew; a missing file has no records.
    void reopen() {
        file_ = open_visit_file(path_, data_file::RECORD_LENGTH);
        count_ = file_ ? file_->record_count() : 0;
    }
    // Closed: a record not read yet makes the next read reopen the file.
    void close() { file_.reset(); }
    std::size_t count() const { return count_; }

    // Record n as read before in this opening, else read now; nullptr when it cannot be read. A record
    // held by another program (75) passes to the caller's retry.
    const Record* record(long n) {
        if (n < 1) return nullptr;
        if (auto it = read_.find(n); it != read_.end()) return &it->second;
        if (!file_) reopen();
        Record r(data_file::LAYOUT, {});  // its bytes come from the read
        if (!read_or_blank(file_, n, r)) return nullptr;
        return &read_.emplace(n, std::move(r)).first->second;
    }

private:
    std::filesystem::path path_;
    std::optional<RecordFile> file_;
    std::size_t count_ = 0;
    std::map<long, Record> read_;
};

// The visit opened whole, or refused; a record still held after the opening's retry passes on. A visit whose chain ends
// in another record would show that examinee under this record's number and register it here: it is never opened.
EntryForm::Opening EntryForm::load_visit(BusyAction& opening, std::vector<std::string>& held) {
    VisitData data(cx_.labfile(data_file::FILE_NAME));
    choose_visit(data, opening, held);
    read_columns(data, opening, held);
    return e().loaded ? Opening::Whole : Opening::Refused;
}

void EntryForm::choose_visit(VisitData& data, BusyAction& opening, std::vector<std::string>& held) {
    // A record that cannot be read leaves the visit unchosen; one still held after the opening's retry is the
    // network's, told naming DATA, never a visit that cannot be opened.
    const auto unless_held = [&](auto&& step) {
        try {
            step();
        } catch (const RuntimeError& e) {
            if (e.code() != err::access_refused) return;
            held = {std::string(data_file::FILE_NAME)};
            throw;
        }
    };
    long r = s_.CURRENT_RECORD;
    if (s_.NAV_DIRECTION <= 0) {
        std::string text = s_.CHOSEN_RECORD_TEXT;
        std::erase(text, ' ');
        const double n = val(text);
        r = n >= 1 && n < 2147483647.0 ? static_cast<long>(n) : 0;
        s_.CURRENT_RECORD = r;
    }
    std::vector<long> chain;
    unless_held([&] {
        opening.retry([&] {
            chain.clear();
            data.reopen();
            const long count = static_cast<long>(data.count());
            if (count == 0) return;  // no visit at all: the direction is kept
            long tries = 2 * count + 4;
            int direction = s_.NAV_DIRECTION;
            for (;;) {
                const Record* record = data.record(r);
                if (record == nullptr) break;  // an unreadable record: no visit
                if (!is_deleted_visit(record->view())) {
                    chain = visit_chain(record->view(), ChainStop::FirstZero);
                    break;
                }
                // Every record within reach deleted: the walk ends without a visit.
                if (--tries < 0) break;
                // A visit deleted since the list showed it is passed over as by the next button.
                if (direction == 0) direction = 1;
                r += direction == 1 ? 1 : -1;
                if (r > count) {
                    cx_.refuse();
                    direction = 2;
                    r -= 2;
                }
                if (r < 1) {
                    cx_.refuse();
                    direction = 1;
                    r += 2;
                }
                s_.CURRENT_RECORD = r;
            }
            s_.NAV_DIRECTION = 0;
        });
    });
    e().VREC = {};
    if (chain.empty()) return;
    // The chain's visits that are not deleted, in chain order; the last four become the columns.
    std::vector<std::string> kept;
    bool again = false;
    unless_held([&] {
        opening.retry([&] {
            kept.clear();
            if (again) data.reopen();
            again = true;
            const std::size_t count = data.count();
            if (count == 0) return;
            for (const long link : chain) {
                rt().do_events();
                const long n = link >= 1 && static_cast<std::size_t>(link) <= count ? link : 0;
                const Record* record = data.record(n);
                if (record == nullptr || is_deleted_visit(record->view())) continue;
                kept.push_back(std::to_string(n));
            }
            // The entry that ends a chain lets the window run once more before it is tested.
            if (chain.size() < data_file::VISIT_LINK.count) rt().do_events();
        });
    });
    e().VREC = chain_columns(kept);
}

void EntryForm::clear_visit_state() {
    EntryState& st = e();
    const std::array<std::string, kColumns + 1> vrec = st.VREC;
    const int load_count = st.FORM4_LOAD_COUNT;
    const std::string lipid = st.LIPID_EDIT_FLAG;
    // Copied over from a blank state rather than built anew: the texts keep their buffers.
    static const EntryState kBlank{};
    st = kBlank;
    st.VREC = vrec;
    st.FORM4_LOAD_COUNT = load_count;
    st.LIPID_EDIT_FLAG = lipid;
}

// A record another workstation holds does not stop an attempt: the attempt reads on past it, noting its file and
// reading that file no further, so that it meets every file still held and ＢＵＳＹ names them all; it then fails as
// its first refusal did.
void EntryForm::read_columns(VisitData& data, BusyAction& opening, std::vector<std::string>& held) {
    bool again = false;
    try {
        opening.retry([&] {
            clear_visit_state();
            if (again) data.close();
            again = true;
            held.clear();
            std::exception_ptr refused;
            const auto unless_held = [&](std::string_view file, auto&& read) -> decltype(read()) {
                if (std::ranges::find(held, file) != held.end()) return {};
                try {
                    return read();
                } catch (const RuntimeError& e) {
                    if (e.code() != err::access_refused) throw;
                    held.emplace_back(file);
                    if (!refused) refused = std::current_exception();
                    return {};
                }
            };
            std::array<long, kColumns + 1> records{};
            for (int c = 1; c <= kColumns; ++c)
                records[static_cast<std::size_t>(c)] = record_of(e().VREC[static_cast<std::size_t>(c)], data.count());
            if (std::all_of(records.begin(), records.end(), [](long n) { return n == 0; })) return;
            auto tuketa_f = open_visit_file(cx_.labfile(tuketa::FILE_NAME), companion::RECORD_LENGTH);
            auto tuketa_2f = open_visit_file(cx_.labfile(tuketa_2::FILE_NAME), companion::RECORD_LENGTH);
            auto tuke_2021f = open_visit_file(cx_.labfile(tuke_2021::FILE_NAME), companion::RECORD_LENGTH);
            auto kens_f = open_visit_file(cx_.labfile(kens::FILE_NAME), kens::RECORD_LENGTH);
            // Each read fills its record, or leaves it blank.
            Record t1(tuketa::LAYOUT, {}), t2(tuketa_2::LAYOUT, {}), t3(tuke_2021::LAYOUT, {}), k(kens::LAYOUT, {});
            for (int c = 1; c <= kColumns; ++c) {
                const long n = records[static_cast<std::size_t>(c)];
                // A column whose visit record cannot be read shows nothing.
                const Record* d = unless_held(data_file::FILE_NAME, [&] { return data.record(n); });
                if (d == nullptr) continue;
                for (auto [file, record] : {std::pair{&tuketa_f, &t1}, {&tuketa_2f, &t2}, {&tuke_2021f, &t3}})
                    if (!unless_held(record->layout().name, [&] { return read_or_blank(*file, n, *record); }))
                        record->clear();
                std::vector<std::string> wbcc(wbcc::VALUE_COUNT);
                const std::string wbcc_file = wbcc::relative_path(n);
                const std::filesystem::path wbcc_path = cx_.labfile(wbcc_file);
                bool wbcc_read = true;
                if (std::filesystem::exists(wbcc_path))
                    unless_held(wbcc_file, [&] {
                        try {
                            wbcc = wbcc::read_values(wbcc_path);
                        } catch (const RuntimeError& e) {
                            if (held_elsewhere(e)) throw;
                            wbcc_read = false;
                        }
                        return true;
                    });
                fill_column(c, *d, t1, t2, t3, wbcc);
                if (c != kCurrent) continue;
                e().loaded = n == s_.CURRENT_RECORD;
                e().added_items_unread = !wbcc_read;
                // The exam day of the visit being entered.
                if (unless_held(kens::FILE_NAME, [&] { return read_or_blank(kens_f, n, k); })) {
                    e().MEAL_TIMING = k.get(kens::MEAL_TIMING);
                    e().KENS_TEXT_15 = k.get(kens::KENS_TEXT_15);
                }
            }
            if (refused) std::rethrow_exception(refused);
        });
    } catch (const RuntimeError& error) {
        // Held elsewhere for longer than the retry lasts: the form shows no visit and cannot register.
        if (error.code() == err::access_refused) clear_visit_state();
        throw;
    }
}

void EntryForm::fill_column(int c, const Record& data, const Record& t1, const Record& t2, const Record& t3,
                            const std::vector<std::string>& wbcc) {
    EntryState& st = e();
    const auto col = static_cast<std::size_t>(c);
    for (int k = 1; k <= kAddedItems; ++k) {
        const std::string& stored = wbcc[static_cast<std::size_t>(wbcc::ADDED_ITEM_BASE + k - 1)];
        // A value wider than the column is kept whole, never cut from the left.
        const std::string value = wbcc::added_item_value(stored);
        st.EXTRA_ITEM[static_cast<std::size_t>(k)][col] = sjis_width(value) > 10 ? value : right_align(value, 10);
    }
    load_visit_column(st, c, data, t1, t2, t3);
    for (std::size_t s = 1; s <= static_cast<std::size_t>(kCommentSlots); ++s) {
        field_bytes::get(t1.bytes(), companion::COMMENT_LINE, s, st.COMMENT_SLOTS_A[s]);
        field_bytes::get(t2.bytes(), companion::COMMENT_LINE, s, st.COMMENT_SLOTS_B[s]);
        st.VISIT_COMMENTS[col][s] = st.COMMENT_SLOTS_A[s];
    }
    if (const std::string id = t1.get(tuketa::CHART_ID); !id.empty()) st.EXAMINEE_ID = id;
    if (const std::string year = t2.get(tuketa_2::BIRTH_YEAR_WESTERN); !year.empty()) st.BIRTH_YEAR_WESTERN = year;
    if (c == kCurrent) {
        st.loaded_reported_b4 = t1.get(tuketa::REPORTED_B4);
        st.loaded_reported_a4 = t2.get(tuketa_2::REPORTED_A4);
    }
}

void EntryForm::show_exam_day() {
    EntryState& st = e();
    Control& meals = ctl("COMBO17");
    const std::optional<std::size_t> index =
        code_entry(st.MEAL_TIMING, static_cast<std::size_t>(std::max(meals.item_count(), 0)));
    meals.set_list_index(index ? static_cast<int>(*index) : -1);
    st.MEAL_TIMING = trimmed(st.MEAL_TIMING);
    place_meal_timing_line(st, meals.list_index() >= 0 ? meals.item(meals.list_index()) : std::string());
}

// The comment lines that the codes and values of the visit being entered give: its HCV judgement and
// grounds, and its grip strengths.
void EntryForm::place_result_lines() {
    EntryState& st = e();
    const auto& r = st.RESULTS[kCurrent];
    place_hcv_lines(st, r[221], r[222]);
    place_grip_lines(st, r[283], r[284]);
}

}  // namespace qv::labedit
