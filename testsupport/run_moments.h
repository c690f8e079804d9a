#pragma once
// The moments of a print run for a user call made meanwhile: between two visits, where the run lets events
// run, and those where it lets none run: while the printer delivers the document (flushed and synced, up to
// seconds on a busy disk), and while a mark waits for a record that another workstation holds.
#include "runtime/recording_printer.h"
#include "runtime/test_driver.h"
#include "testsupport/held_record.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace qv::testsupport {

enum class RunMoment { BetweenVisits, Delivery, MarkWait };

// The record that a run marks: the mark waits for it when another workstation holds it.
struct MarkedRecord {
    std::filesystem::path file;
    long record;
    std::size_t record_length;
};

// Makes `user_call` (true when the window took it) at `moment` of the next run that `printer` delivers;
// `taken` gets its answer once the front has delivered it. For MarkWait, `marked` is held from the delivery
// on and given up at the mark's first wait, when the call is made.
inline void act_during_run(TestDriver& d, RecordingPrinter& printer, RunMoment moment, const MarkedRecord& marked,
                           std::function<bool()> user_call, std::optional<bool>& taken) {
    auto call = [user_call = std::move(user_call), &taken] { taken = user_call(); };
    if (moment == RunMoment::BetweenVisits) {
        // The events run before each visit: the call is made at the first run after a visit's page.
        d.platform().clock.set_on_pending([&printer, call, made = false](int) mutable {
            const auto& documents = printer.documents();
            if (made || documents.empty() || documents.back().pages.empty() || documents.back().ended) return;
            made = true;
            call();
        });
        return;
    }
    printer.while_delivering([&d, moment, marked, call] {
        if (moment == RunMoment::Delivery) return d.act_while_busy(call);
        auto held = std::make_shared<std::unique_ptr<HeldRecord>>(
            std::make_unique<HeldRecord>(marked.file, marked.record, marked.record_length));
        d.platform().clock.set_on_sleep([&d, held, call](int) {
            if (!*held) return;
            d.act_while_busy(call);
            held->reset();
        });
    });
}

}  // namespace qv::testsupport
