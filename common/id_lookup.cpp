/*
 * Resolves an examinee number in steps, each run only when the one before succeeded: IDNO bounds
 * the number, RECO gives its head record, and DATA's head record gives the chain. A record still
 * held ends the lookup by exception, so it is never mistaken for an unknown number.
 */
#include "common/id_lookup.h"

#include "common/held_reads.h"
#include "common/layouts_index.h"
#include "common/layouts_visit.h"
#include "common/numbers.h"
#include "common/record_file.h"
#include "common/visit_file_reader.h"
#include "common/visit_reader.h"

namespace qv {

long read_highest_issued_id(const std::filesystem::path& data_folder, const BusyRetry& retry) {
    const std::optional<RecordFile> idno_file = open_existing(data_folder / idno::FILE_NAME, idno::RECORD_LENGTH);
    return idno_file ? highest_issued_id(*idno_file, retry) : 0;
}

std::optional<std::vector<long>> visits_of_examinee(const std::filesystem::path& data_folder, long number,
                                                    const BusyRetry& retry) {
    // A number below 1 and an issued number without a head record name no examinee: refused like an
    // unknown number rather than asking the record files for record 0.
    if (number < 1 || number > read_highest_issued_id(data_folder, retry)) return std::nullopt;
    // Keeps references to both arguments, so it must not outlive this call.
    const HeldRecordReads reads(data_folder, retry);
    const reco::Position at = reco::position(number);
    // Stays 0 when RECO is missing or the record is not found, which the check below turns into no
    // examinee.
    long head = 0;
    {
        const std::optional<RecordFile> reco_file = open_existing(data_folder / reco::FILE_NAME, reco::RECORD_LENGTH);
        VisitFileReader reader(reco_file, reco::LAYOUT, 1);
        if (const auto record = reads(reco::LAYOUT, [&] { return reader.find(at.record); }))
            head = stored_integer(record->cp932(reco::VISIT_RECNO, at.slot));
    }
    if (head < 1) return std::nullopt;
    std::vector<long> chain;
    const std::optional<RecordFile> data = open_existing(data_folder / data_file::FILE_NAME, data_file::RECORD_LENGTH);
    VisitFileReader reader(data, data_file::LAYOUT, 1);
    // One read is enough: the whole chain comes from the head record, and the visits it lists are
    // not read here.
    if (const auto record = reads(data_file::LAYOUT, [&] { return reader.find(head); }))
        chain = visit_chain(*record, ChainStop::FirstZero);
    return chain;
}

}  // namespace qv
